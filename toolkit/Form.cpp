#include "toolkit/Form.h"

#include <cmath>
#include <utility>

#include "toolkit/Single.h"

namespace toolkit {

namespace {

template <class T>
T& byName(const std::vector<std::unique_ptr<T>>& controls, std::string_view name)
{
    for (const auto& control : controls)
        if (control->Name() == name)
            return *control;
    raiseError(ErrorCode::InvalidCall, "no control named " + std::string(name));
}

}  // namespace

Form::Form(Backend& backend, const FormDescription& description)
    : backend_(backend), description_(description)
{
    if (!description.picture.empty())
        background_ = backend.loadPicture(description.picture);
    for (const auto& control : description.controls) {
        if (const auto* box = std::get_if<PictureBoxDescription>(&control)) {
            pictureBoxes_.push_back(std::make_unique<PictureBox>(*this, *box, backend.loadPicture(box->picture)));
            if (box->index)
                controlArrays_[box->name].add(*pictureBoxes_.back());
        } else if (const auto* label = std::get_if<LabelDescription>(&control)) {
            labels_.push_back(std::make_unique<Label>(*this, *label));
        } else if (const auto* timer = std::get_if<TimerDescription>(&control)) {
            timers_.push_back(std::make_unique<Timer>(*timer));
        }
    }
}

float Form::Width() const
{
    FrameExtents frame = backend_.frame();
    long pixels = backend_.clientSize(*this).width + frame.left + frame.right;
    return static_cast<float>(pixels * twipsPerPixel);
}

float Form::Height() const
{
    FrameExtents frame = backend_.frame();
    long pixels = backend_.clientSize(*this).height + frame.top + frame.bottom;
    return static_cast<float>(pixels * twipsPerPixel);
}

ControlArray<PictureBox>& Form::controlArray(std::string_view name)
{
    auto found = controlArrays_.find(name);
    if (found == controlArrays_.end())
        raiseError(ErrorCode::InvalidCall, "no control array named " + std::string(name));
    return found->second;
}

Label& Form::label(std::string_view name) { return byName(labels_, name); }
Timer& Form::timer(std::string_view name) { return byName(timers_, name); }

float Form::horizontalUnits(long twips) const
{
    return divSingle(static_cast<float>(twips), description_.scale.unitWidth);
}

float Form::verticalUnits(long twips) const
{
    return divSingle(static_cast<float>(twips), description_.scale.unitHeight);
}

// Drawing rounds to the nearest pixel; the units themselves stay exact.
int Form::horizontalPixels(float units) const
{
    double twips = (static_cast<double>(units) - description_.scale.left) * description_.scale.unitWidth;
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

int Form::verticalPixels(float units) const
{
    double twips = (static_cast<double>(units) - description_.scale.top) * description_.scale.unitHeight;
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

ClientSize Form::storedClientSize() const
{
    return {static_cast<int>(description_.client.width / twipsPerPixel),
            static_cast<int>(description_.client.height / twipsPerPixel)};
}

void Form::addDamage(const PixelRect& rect)
{
    if (!rect.empty())
        damage_.push_back(rect);
}

std::vector<PixelRect> Form::takeDamage()
{
    return std::exchange(damage_, {});
}

}  // namespace toolkit
