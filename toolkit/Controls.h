#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/FontRecord.h"
#include "toolkit/FormDescription.h"
#include "toolkit/Geometry.h"
#include "toolkit/Int16.h"
#include "toolkit/Picture.h"

namespace toolkit {

class Form;

// Left, Top, Width and Height are 32-bit floats in the form's user scale.
// Values set are kept as given, so they read back unchanged.
class PictureBox {
public:
    PictureBox(Form& form, const PictureBoxDescription& description, std::unique_ptr<Picture> picture);

    const std::string& Name() const { return name_; }
    std::optional<Int16> Index() const { return index_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    bool Visible() const { return visible_; }

    void setVisible(bool visible);
    // Moves the box and keeps its size.
    void Move(float left, float top);

    const Picture& picture() const { return *picture_; }
    PixelRect pixelRect() const;

private:
    Form& form_;
    std::string name_;
    std::optional<Int16> index_;
    std::unique_ptr<Picture> picture_;
    float left_;
    float top_;
    float width_;
    float height_;
    bool visible_;
};

class Label {
public:
    Label(Form& form, const LabelDescription& description);

    const std::string& Name() const { return description_.name; }
    const LabelDescription& description() const { return description_; }
    const FontRecord& font() const { return font_; }

    // The box in pixels; a label's place is never changed at run time.
    PixelRect pixelRect() const;

    std::function<void()> onClick;
    void raiseClick();

private:
    LabelDescription description_;
    FontRecord font_;
};

class Timer {
public:
    explicit Timer(const TimerDescription& description);

    const std::string& Name() const { return name_; }
    long Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }

    std::function<void()> onTimer;
    void raiseTimer();

private:
    std::string name_;
    long interval_;
    bool enabled_;
};

// The elements of a control array, reached by their Index.
template <class T>
class ControlArray {
public:
    Int16 Count() const { return Int16(static_cast<long>(items_.size())); }

    T& Item(Int16 index) const
    {
        for (T* item : items_)
            if (item->Index() == index)
                return *item;
        raiseError(ErrorCode::ControlArrayElementMissing, "index " + std::to_string(index.value()));
    }

    void add(T& item) { items_.push_back(&item); }

private:
    std::vector<T*> items_;
};

}  // namespace toolkit
