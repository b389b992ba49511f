#pragma once

#include <windows.h>

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Backend.h"

namespace toolkit::win32 {

// The Windows back end: one top-level
// window, composed in a back buffer that lives as long as the window, of
// which only the changed areas are drawn and copied to the screen.
class Win32Backend : public Backend {
public:
    Win32Backend();
    ~Win32Backend() override;

    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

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
    // What a label needs from the window system, made once per window.
    struct LabelLook {
        std::wstring caption;
        HFONT font = nullptr;
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void makeBackBuffer(ClientSize size);
    void releaseBackBuffer();
    void onSize(WPARAM kind);
    void copyToScreen();

    bool comReady_ = false;
    bool timerResolutionRaised_ = false;
    HWND window_ = nullptr;
    HDC windowDc_ = nullptr;  // the window's own, for its life
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    std::map<const Label*, LabelLook> labels_;
    std::map<const std::uint8_t*, HCURSOR> cursors_;
    HCURSOR cursor_ = nullptr;  // null: the window's arrow
    // The back buffer, selected into its own device context for its life;
    // the context's own bitmap and font go back in before it is deleted.
    HDC bufferDc_ = nullptr;
    HBITMAP buffer_ = nullptr;
    HGDIOBJ bufferDcDefault_ = nullptr;
    HGDIOBJ bufferDcFont_ = nullptr;
    ClientSize bufferSize_;
    // What the window procedure translated, until waitForEvents hands it on.
    std::vector<RawEvent> events_;
    // An exception may not unwind through the window system's frames, so
    // one raised in the window procedure waits here.
    std::exception_ptr pending_;
    // A minimised window has no meaningful size; the last real one stands in.
    mutable std::optional<ClientSize> lastClient_;
    mutable std::optional<FrameExtents> lastFrame_;
};

}  // namespace toolkit::win32
