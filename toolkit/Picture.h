#pragma once

namespace toolkit {

// A decoded picture owned by its control. Each back end derives its own
// kind holding the platform's pixels; the toolkit needs only the size.
class Picture {
public:
    virtual ~Picture() = default;

    int width() const { return width_; }
    int height() const { return height_; }

protected:
    Picture(int width, int height) : width_(width), height_(height) {}

private:
    int width_;
    int height_;
};

}  // namespace toolkit
