#pragma once

#include <memory>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/sdl/FormPainter.h"
#include "toolkit/sdl/SdlHandles.h"

namespace toolkit {
class Label;
}

namespace toolkit::sdl {

// The Linux back end: one SDL window drawn in software into its window
// surface, updated only where something changed.
class SdlBackend : public Backend {
public:
    // Call only after SDL's video subsystem and SDL_ttf have started; the
    // back end shuts them down when it goes.
    SdlBackend() = default;
    ~SdlBackend() override;

    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::unique_ptr<Picture> loadPicture(Bytes jpeg) override;
    ClientSize clientSize(const Form& form) const override;
    FrameExtents frame() const override;
    void run(Form& form) override;
    void reportError(const std::string& message) override;

private:
    void showWindow(const Form& form);
    void handle(const SDL_Event& event, Form& form, bool& closed);
    void repaint(const std::vector<PixelRect>& areas);
    void repaintAll();
    Label* labelAt(const Form& form, int x, int y) const;
    void updateCursor(const Form& form, int x, int y);

    WindowHandle window_;
    std::unique_ptr<FormPainter> painter_;
    // One per label, parallel to the form's labels; null where the label
    // keeps the normal cursor.
    std::vector<CursorHandle> labelCursors_;
    SDL_Cursor* shownCursor_ = nullptr;
    Label* pressed_ = nullptr;
};

}  // namespace toolkit::sdl
