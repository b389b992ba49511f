#pragma once

namespace toolkit {

// A picture owned by its control. Each back end derives its own
// kind holding the platform's pixels; the toolkit needs only the size.
class Picture {
public:
    virtual ~Picture() = default;

    int width() const { return width_; }
    int height() const { return height_; }

    // Called when the picture's control is hidden: a back end that decodes
    // pictures when they are first drawn may give the pixels back until the
    // picture is drawn again.
    virtual void releasePixels() const {}

protected:
    Picture(int width, int height) : width_(width), height_(height) {}

private:
    int width_;
    int height_;
};

}  // namespace toolkit
