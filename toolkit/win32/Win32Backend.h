#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/TimerScheduler.h"

namespace toolkit {
class Label;
}

namespace toolkit::win32 {

// The back end for the platform the card was made for: one top-level
// window with a fixed single frame, painted double-buffered, with its
// timers paced by the toolkit's scheduler on the window system's timer
// messages.
class Win32Backend : public Backend {
public:
    Win32Backend();
    ~Win32Backend() override;

    Win32Backend(const Win32Backend&) = delete;
    Win32Backend& operator=(const Win32Backend&) = delete;

    std::unique_ptr<Picture> loadPicture(Bytes jpeg) override;
    ClientSize clientSize(const Form& form) const override;
    FrameExtents frame() const override;
    void run(Form& form) override;
    void reportError(const std::string& message) override;

private:
    // What a label needs from the window system, made once per window.
    struct LabelLook {
        Label* label = nullptr;
        std::wstring caption;
        HFONT font = nullptr;
        HCURSOR cursor = nullptr;  // null: the window's arrow
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    void createWindow(Form& form);
    void releaseWindowResources();
    void paint();
    void drawLabel(HDC dc, const LabelLook& look) const;
    void invalidateDamage();
    const LabelLook* labelAt(int x, int y) const;
    void onTimer(WPARAM id);
    void onButtonUp(int x, int y);
    bool setCursorAt(POINT clientPoint) const;

    bool comReady_ = false;
    Form* form_ = nullptr;
    HWND window_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    std::vector<LabelLook> labels_;
    TimerScheduler scheduler_;
    const LabelLook* pressed_ = nullptr;
    // An exception may not unwind through the window system's frames, so a
    // handler's exception waits here until the message loop has ended.
    std::exception_ptr pending_;
    // A minimised window has no meaningful size; the last real one stands in.
    mutable std::optional<ClientSize> lastClient_;
    mutable FrameExtents lastFrame_ = classicFrame;
};

}  // namespace toolkit::win32
