/*
 * Builds a window from its stored description and answers questions about it. The constructor
 * turns each control description into a picture box, label or timer, loads pictures through the
 * back end, and files indexed picture boxes into named control arrays. Size queries use what the
 * back end reports and fall back on the stored client rectangle. Mouse input goes only to labels:
 * a press is remembered until the matching release. Changed areas collect as damage until the
 * painter takes them.
 */
#include "toolkit/Form.h"

#include <cmath>
#include <utility>

#include "toolkit/Single.h"

namespace toolkit {

namespace {

// Searches in stored order, so with duplicate names the first control wins; a miss raises
// InvalidCall.
template <class T>
T& byName(const std::vector<std::unique_ptr<T>>& controls, std::string_view name)
{
    for (const auto& control : controls)
        if (control->Name() == name)
            return *control;
    raiseError(ErrorCode::InvalidCall, "no control named " + std::string(name));
}

// Twips are the unit of a form without a scale of its own.
ScaleDescription effectiveScale(const FormDescription& description)
{
    // Any mode other than User gets the default scale: origin 0,0 and one twip per unit, so units
    // and twips coincide.
    return description.scaleMode == ScaleMode::User ? description.scale : ScaleDescription{};
}

}  // namespace

Form::Form(Backend& backend, const FormDescription& description)
    : backend_(backend), description_(description), scale_(effectiveScale(description))
{
    if (!description.picture.empty())
        background_ = backend.loadPicture(description.picture);
    for (const auto& control : description.controls) {
        if (const auto* box = std::get_if<PictureBoxDescription>(&control)) {
            pictureBoxes_.push_back(std::make_unique<PictureBox>(*this, *box, backend.loadPicture(box->picture)));
            // Only boxes with an index join a control array; a box without one is reachable only
            // through pictureBoxes().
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
    FrameExtents edges = frame();
    // Example: a 640-pixel client with 4-pixel side frames gives 648 pixels, or 9720 twips.
    long pixels = clientSize().width + edges.left + edges.right;
    return static_cast<float>(pixels * twipsPerPixel);
}

float Form::Height() const
{
    FrameExtents edges = frame();
    long pixels = clientSize().height + edges.top + edges.bottom;
    return static_cast<float>(pixels * twipsPerPixel);
}

ControlArray<PictureBox>& Form::controlArray(std::string_view name)
{
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto found = controlArrays_.find(name);
    if (found == controlArrays_.end())
        raiseError(ErrorCode::InvalidCall, "no control array named " + std::string(name));
    return found->second;
}

Label& Form::label(std::string_view name) { return byName(labels_, name); }
Timer& Form::timer(std::string_view name) { return byName(timers_, name); }

float Form::horizontalUnits(long twips) const
{
    return divSingle(static_cast<float>(twips), scale_.unitWidth);
}

float Form::verticalUnits(long twips) const
{
    return divSingle(static_cast<float>(twips), scale_.unitHeight);
}

// Drawing rounds to the nearest pixel; the units themselves stay exact.
int Form::horizontalPixels(float units) const
{
    // Example: with left 0 and a unit 15 twips wide, 10 units are 150 twips, which is 10 pixels.
    double twips = (static_cast<double>(units) - scale_.left) * scale_.unitWidth;
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

int Form::verticalPixels(float units) const
{
    double twips = (static_cast<double>(units) - scale_.top) * scale_.unitHeight;
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

ClientSize Form::storedClientSize() const
{
    // Integer division truncates, so a width of 9610 twips gives 640 pixels.
    return {static_cast<int>(description_.client.width / twipsPerPixel),
            static_cast<int>(description_.client.height / twipsPerPixel)};
}

// The stored client place is the frame at the left and the caption and
// frame at the top; a single frame is as wide at the right and the bottom
// as at the left.
FrameExtents Form::storedFrame() const
{
    if (description_.borderStyle == BorderStyle::None)
        return {};
    // Example: a client place of 60, 450 twips gives a 4-pixel frame on three sides and a 30-pixel
    // top.
    int side = static_cast<int>(description_.client.left / twipsPerPixel);
    return {side, static_cast<int>(description_.client.top / twipsPerPixel), side, side};
}

ClientSize Form::clientSize() const
{
    return backend_.clientSize().value_or(storedClientSize());
}

FrameExtents Form::frame() const
{
    return backend_.frame().value_or(storedFrame());
}

Label* Form::labelAt(int x, int y) const
{
    // Searches from the end so that the label drawn last, on top, is hit first.
    for (auto label = labels_.rbegin(); label != labels_.rend(); ++label)
        if ((*label)->pixelRect().contains(x, y))
            return label->get();
    return nullptr;
}

void Form::mouseDown(int x, int y)
{
    pressed_ = labelAt(x, y);
}

void Form::mouseUp(int x, int y)
{
    // The press is cleared whatever happens, so a release off the label cancels the click for
    // good.
    Label* pressed = std::exchange(pressed_, nullptr);
    if (pressed && labelAt(x, y) == pressed)
        pressed->raiseClick();
}

Bytes Form::cursorAt(int x, int y) const
{
    const Label* label = labelAt(x, y);
    if (label && label->description().mousePointer == customMousePointer)
        return label->description().mouseIcon;
    return {};
}

void Form::addDamage(const PixelRect& rect)
{
    // Rectangles with no area are dropped here rather than stored.
    if (!rect.empty())
        damage_.push_back(rect);
}

std::vector<PixelRect> Form::takeDamage()
{
    return std::exchange(damage_, {});
}

}  // namespace toolkit
