#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Controls.h"
#include "toolkit/FormDescription.h"

namespace toolkit {

// A top-level window built from its stored description. Creating it creates
// every control and hands every picture to the back end, which checks and
// measures it; a malformed picture raises InvalidPicture before anything
// is shown.
class Form {
public:
    Form(Backend& backend, const FormDescription& description);
    virtual ~Form() = default;

    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The window's outer size in twips, frame and caption included, as the
    // window system has it now.
    float Width() const;
    float Height() const;

    ControlArray<PictureBox>& controlArray(std::string_view name);
    Label& label(std::string_view name);
    Timer& timer(std::string_view name);

    // Raised once by the toolkit after creation and before the window shows.
    void raiseLoad() { Form_Load(); }

    // Conversions between the stored twips, the user scale and pixels.
    float horizontalUnits(long twips) const;
    float verticalUnits(long twips) const;
    int horizontalPixels(float units) const;
    int verticalPixels(float units) const;

    const FormDescription& description() const { return description_; }
    // Null for a form stored without a picture.
    const Picture* background() const { return background_.get(); }
    const std::vector<std::unique_ptr<PictureBox>>& pictureBoxes() const { return pictureBoxes_; }
    const std::vector<std::unique_ptr<Label>>& labels() const { return labels_; }
    const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }

    // The client size and frame as stored, and as the window has them now.
    ClientSize storedClientSize() const;
    FrameExtents storedFrame() const;
    ClientSize clientSize() const;
    FrameExtents frame() const;

    // Input in client pixels. Labels are drawn on top, so they take the
    // mouse first, the last stored one before the others; nothing else on
    // the form takes it. A press and a release on the same label raise its
    // Click; sliding off before letting go cancels it.
    Label* labelAt(int x, int y) const;
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void cancelPress() { pressed_ = nullptr; }
    // The cursor file to show at a point; empty for the normal arrow.
    Bytes cursorAt(int x, int y) const;

    // Areas of the client area that changed since they were last drawn.
    void addDamage(const PixelRect& rect);
    std::vector<PixelRect> takeDamage();

protected:
    virtual void Form_Load() {}

private:
    Backend& backend_;
    const FormDescription& description_;
    ScaleDescription scale_;
    std::unique_ptr<Picture> background_;
    std::vector<std::unique_ptr<PictureBox>> pictureBoxes_;
    std::vector<std::unique_ptr<Label>> labels_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::map<std::string, ControlArray<PictureBox>, std::less<>> controlArrays_;
    std::vector<PixelRect> damage_;
    Label* pressed_ = nullptr;
};

}  // namespace toolkit
