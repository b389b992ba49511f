/*
 * Implements the three kinds of control. A picture box converts its description's twips into the
 * form's user units through the form. Whenever it shows, hides or moves, it reports the changed
 * pixel area to the form as damage, so the loop repaints it. A label keeps its description and
 * parsed font. Labels and timers call their handler only when one is set.
 */
#include "toolkit/Controls.h"

#include "toolkit/Form.h"

namespace toolkit {

PictureBox::PictureBox(Form& form, const PictureBoxDescription& description, std::unique_ptr<Picture> picture)
    : form_(form),
      name_(description.name),
      index_(description.index),
      picture_(std::move(picture)),
      left_(form.horizontalUnits(description.box.left)),
      top_(form.verticalUnits(description.box.top)),
      visible_(description.visible)
{
    // An auto-sized box takes its picture's pixel size, whatever resolution
    // the file declares.
    long widthTwips = description.autoSize ? long(picture_->width()) * twipsPerPixel : description.box.width;
    // For example, an auto-sized picture 100 pixels high gives 100 × twipsPerPixel twips before
    // conversion to user units.
    long heightTwips = description.autoSize ? long(picture_->height()) * twipsPerPixel : description.box.height;
    width_ = form.horizontalUnits(widthTwips);
    height_ = form.verticalUnits(heightTwips);
}

void PictureBox::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    form_.addDamage(pixelRect());
    // The same rectangle is damaged for showing and for hiding. Hiding then frees the decoded
    // pixels.
    if (!visible)
        picture_->releasePixels();
}

void PictureBox::Move(float left, float top)
{
    // Damage before and after the change covers both the old and the new place; a hidden box moves
    // without adding any.
    if (visible_)
        form_.addDamage(pixelRect());
    left_ = left;
    top_ = top;
    if (visible_)
        form_.addDamage(pixelRect());
}

PixelRect PictureBox::pixelRect() const
{
    // The size comes from the picture's pixels, not from width_ and height_.
    return {form_.horizontalPixels(left_), form_.verticalPixels(top_), picture_->width(), picture_->height()};
}

Label::Label(Form&, const LabelDescription& description)
    : description_(description), font_(parseFontRecord(description.font))
{
}

PixelRect Label::pixelRect() const
{
    const TwipsRect& box = description_.box;
    return {static_cast<int>(box.left / twipsPerPixel), static_cast<int>(box.top / twipsPerPixel),
            static_cast<int>(box.width / twipsPerPixel), static_cast<int>(box.height / twipsPerPixel)};
}

void Label::raiseClick()
{
    if (onClick)
        onClick();
}

Timer::Timer(const TimerDescription& description)
    : name_(description.name), interval_(description.interval), enabled_(description.enabled)
{
}

void Timer::raiseTimer()
{
    if (onTimer)
        onTimer();
}

}  // namespace toolkit
