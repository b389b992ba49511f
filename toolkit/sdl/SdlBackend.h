#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/sdl/SdlHandles.h"

namespace toolkit::sdl {

// The Linux back end: one SDL window drawn in software into its window
// surface, which keeps what was drawn, so that only changed areas are
// drawn again and put on the screen.
class SdlBackend : public Backend {
public:
    // SDL's video subsystem and SDL_ttf start when the window is opened, or
    // when an error is to be shown before then, and stop with the back end.
    SdlBackend() = default;
    ~SdlBackend() override;

    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::unique_ptr<Picture> loadPicture(Bytes jpeg) override;
    std::optional<ClientSize> clientSize() const override;
    std::optional<FrameExtents> frame() const override;
    void openWindow(const Form& form) override;
    void showWindow() override;
    std::vector<RawEvent> waitForEvents(std::optional<Clock::time_point> deadline) override;
    void setCursor(Bytes cursorFile) override;
    void fill(const PixelRect& clip, Rgb colour) override;
    void drawPicture(const PixelRect& clip, const Picture& picture, int x, int y) override;
    void drawLabel(const PixelRect& clip, const Label& label, Rgb colour) override;
    void present(const std::vector<PixelRect>& areas) override;
    void showErrorBox(const std::string& message) override;

private:
    // A label's caption, rendered in its font when first drawn and again
    // only if its colour changes.
    struct Caption {
        FontHandle font;
        std::string utf8;
        Rgb colour;
        SurfaceHandle rendered;
    };

    // Starts SDL, once; raises where no display can be opened.
    void start();
    SDL_Surface* surface() const;
    void blit(SDL_Surface* source, const PixelRect& clip, int x, int y) const;
    void keepFixedSize();

    bool started_ = false;
    bool startFailed_ = false;
    WindowHandle window_;
    // The client size the window returns to; none for a sizable border.
    std::optional<ClientSize> fixedSize_;
    std::map<const Label*, Caption> captions_;
    std::map<const std::uint8_t*, CursorHandle> cursors_;
};

}  // namespace toolkit::sdl
