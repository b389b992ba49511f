#include "toolkit/win32/Win32Backend.h"

#include <mmsystem.h>
#include <objbase.h>

#include <algorithm>
#include <utility>

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/PlatformBackend.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/win32/GdiPicture.h"
#include "toolkit/win32/IconHandles.h"
#include "toolkit/win32/WideText.h"

namespace toolkit::win32 {

namespace {

const wchar_t windowClassName[] = L"LumaretForm";

DWORD windowStyle(BorderStyle border)
{
    switch (border) {
    case BorderStyle::None: return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
    // Caption, system menu and minimise box; no sizing border and no
    // maximise box.
    case BorderStyle::FixedSingle: return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case BorderStyle::Sizable: return WS_OVERLAPPEDWINDOW;
    }
    return WS_OVERLAPPEDWINDOW;
}

COLORREF colourRef(Rgb colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

RECT toRect(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.right(), rect.bottom()};
}

int signedWord(LPARAM value, int shift)
{
    return static_cast<short>((static_cast<DWORD_PTR>(value) >> shift) & 0xFFFF);
}

HFONT createLabelFont(const FontRecord& record)
{
    std::wstring face = wideFromCp1253(record.faceName);
    // A negative height asks for the character height, as a font's point
    // size means it.
    HFONT font = CreateFontW(-record.pixelHeight(), 0, 0, 0, record.weight, record.italic, record.underline,
                             record.strikethrough, static_cast<DWORD>(record.charset), OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    if (!font)
        raiseError(ErrorCode::FontNotFound, record.faceName);
    return font;
}

}  // namespace

Win32Backend::Win32Backend()
{
    // The platform's picture loader is a COM component.
    comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

Win32Backend::~Win32Backend()
{
    releaseBackBuffer();
    if (window_)
        DestroyWindow(window_);
    for (auto& [label, look] : labels_)
        DeleteObject(look.font);
    for (auto& [file, cursor] : cursors_)
        DestroyCursor(cursor);
    for (HICON icon : {bigIcon_, smallIcon_})
        if (icon)
            DestroyIcon(icon);
    if (timerResolutionRaised_)
        timeEndPeriod(1);
    if (comReady_)
        CoUninitialize();
}

std::unique_ptr<Picture> Win32Backend::loadPicture(Bytes jpeg)
{
    return std::make_unique<GdiPicture>(jpeg);
}

std::optional<ClientSize> Win32Backend::clientSize() const
{
    if (window_ && !IsIconic(window_)) {
        RECT client{};
        GetClientRect(window_, &client);
        lastClient_ = ClientSize{client.right - client.left, client.bottom - client.top};
    }
    return lastClient_;
}

std::optional<FrameExtents> Win32Backend::frame() const
{
    if (window_ && !IsIconic(window_)) {
        RECT outer{};
        RECT client{};
        GetWindowRect(window_, &outer);
        GetClientRect(window_, &client);
        POINT origin{0, 0};
        ClientToScreen(window_, &origin);
        lastFrame_ = FrameExtents{origin.x - outer.left, origin.y - outer.top, outer.right - (origin.x + client.right),
                                  outer.bottom - (origin.y + client.bottom)};
    }
    return lastFrame_;
}

void Win32Backend::openWindow(const Form& form)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const FormDescription& description = form.description();
    if (!description.icon.empty()) {
        bigIcon_ = iconFromFile(description.icon, GetSystemMetrics(SM_CXICON));
        smallIcon_ = iconFromFile(description.icon, GetSystemMetrics(SM_CXSMICON));
    }
    for (const auto& label : form.labels())
        labels_[label.get()] = {wideFromCp1253(label->description().captionCp1253), createLabelFont(label->font())};

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // The window keeps one device context for its life, which each tick
    // draws to without asking the window system for one.
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = &Win32Backend::windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = bigIcon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = windowClassName;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        raiseError(ErrorCode::OutOfMemory, "cannot register the window class");

    DWORD style = windowStyle(description.borderStyle);
    ClientSize client = form.storedClientSize();
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRect(&outer, style, FALSE);
    std::wstring caption = wideFromCp1253(description.captionCp1253);
    HWND created = CreateWindowExW(0, windowClassName, caption.c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                                   outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance,
                                   this);
    if (!created)
        raiseError(ErrorCode::OutOfMemory, "cannot create the window");
    windowDc_ = GetDC(window_);
    makeBackBuffer(clientSize().value_or(client));

    // The loop sleeps until the next tick's deadline; at the window
    // system's default timer resolution such a wait would end up to a
    // clock tick (15.6 ms) late and halve the tick rate.
    timerResolutionRaised_ = timeBeginPeriod(1) == TIMERR_NOERROR;
}

void Win32Backend::showWindow()
{
    ShowWindow(window_, SW_SHOWDEFAULT);
    UpdateWindow(window_);
}

void Win32Backend::makeBackBuffer(ClientSize size)
{
    releaseBackBuffer();
    bufferDc_ = CreateCompatibleDC(windowDc_);
    buffer_ = CreateCompatibleBitmap(windowDc_, std::max(size.width, 1), std::max(size.height, 1));
    if (!bufferDc_ || !buffer_)
        raiseError(ErrorCode::OutOfMemory, "cannot make the window's back buffer");
    bufferDcDefault_ = SelectObject(bufferDc_, buffer_);
    bufferDcFont_ = GetCurrentObject(bufferDc_, OBJ_FONT);
    SetBkMode(bufferDc_, TRANSPARENT);
    bufferSize_ = size;
}

void Win32Backend::releaseBackBuffer()
{
    if (bufferDc_) {
        SelectObject(bufferDc_, bufferDcDefault_);
        SelectObject(bufferDc_, bufferDcFont_);
        DeleteDC(std::exchange(bufferDc_, nullptr));
    }
    if (buffer_)
        DeleteObject(std::exchange(buffer_, nullptr));
    bufferDcDefault_ = nullptr;
    bufferDcFont_ = nullptr;
}

std::vector<RawEvent> Win32Backend::waitForEvents(std::optional<Clock::time_point> deadline)
{
    // The wait comes first: it also ends at once for messages already
    // queued (MWMO_INPUTAVAILABLE), so a tick on which nothing arrived asks
    // the window system for no message it does not have.
    // Each wait is for the time left now, not at the first wait.
    auto timeLeft = [&] {
        std::optional<long> wait = waitMilliseconds(deadline);
        return wait ? static_cast<DWORD>(*wait) : INFINITE;
    };
    while (MsgWaitForMultipleObjectsEx(0, nullptr, timeLeft(), QS_ALLINPUT,
                                       MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0) {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                events_.push_back({RawEvent::Kind::CloseRequest});
                break;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (pending_)
            std::rethrow_exception(std::exchange(pending_, nullptr));
        if (!events_.empty())
            return std::exchange(events_, {});
    }
    return {};
}

void Win32Backend::setCursor(Bytes cursorFile)
{
    cursor_ = nullptr;
    if (!cursorFile.empty()) {
        auto made = cursors_.find(cursorFile.data());
        if (made == cursors_.end())
            made = cursors_.emplace(cursorFile.data(), cursorFromFile(cursorFile)).first;
        cursor_ = made->second;
    }
    SetCursor(cursor_ ? cursor_ : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
}

void Win32Backend::fill(const PixelRect& clip, Rgb colour)
{
    RECT area = toRect(clip);
    HBRUSH brush = CreateSolidBrush(colourRef(colour));
    FillRect(bufferDc_, &area, brush);
    DeleteObject(brush);
}

void Win32Backend::drawPicture(const PixelRect& clip, const Picture& picture, int x, int y)
{
    // Every picture this back end hands out is a GdiPicture.
    const auto& gdi = static_cast<const GdiPicture&>(picture);
    PixelRect part = intersection(clip, {x, y, gdi.width(), gdi.height()});
    if (part.empty())
        return;
    BitBlt(bufferDc_, part.x, part.y, part.width, part.height, gdi.deviceContext(), part.x - x, part.y - y,
           SRCCOPY);
}

void Win32Backend::drawLabel(const PixelRect& clip, const Label& label, Rgb colour)
{
    const LabelLook& look = labels_.at(&label);
    PixelRect place = label.pixelRect();
    PixelRect visible = intersection(clip, place);
    if (visible.empty() || look.caption.empty())
        return;
    // Selecting a font costs the window system a lookup of the user's font
    // settings, so it is selected only when the last label drawn had
    // another; saving and restoring the context would select it twice.
    if (GetCurrentObject(bufferDc_, OBJ_FONT) != look.font)
        SelectObject(bufferDc_, look.font);
    SetTextColor(bufferDc_, colourRef(colour));
    IntersectClipRect(bufferDc_, visible.x, visible.y, visible.right(), visible.bottom());
    RECT box = toRect(place);
    // DrawText clips to the box; the caption carries no access-key marker.
    DrawTextW(bufferDc_, look.caption.c_str(), static_cast<int>(look.caption.size()), &box,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectClipRgn(bufferDc_, nullptr);
}

void Win32Backend::present(const std::vector<PixelRect>& areas)
{
    // Copied straight to the window rather than invalidated: a paint message
    // per tick would cost an update region and a message round trip for the
    // same copy. The window system still clips to what is visible, and sends
    // WM_PAINT for what it uncovers later.
    for (const PixelRect& area : areas)
        BitBlt(windowDc_, area.x, area.y, area.width, area.height, bufferDc_, area.x, area.y, SRCCOPY);
    // Nothing of the tick waits in the thread's drawing batch until the
    // next message arrives.
    GdiFlush();
}

void Win32Backend::copyToScreen()
{
    PAINTSTRUCT paintInfo{};
    HDC screen = BeginPaint(window_, &paintInfo);
    // The update region clips the copy to what was invalidated.
    const RECT& dirty = paintInfo.rcPaint;
    if (bufferDc_)
        BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, bufferDc_,
               dirty.left, dirty.top, SRCCOPY);
    EndPaint(window_, &paintInfo);
}

void Win32Backend::onSize(WPARAM kind)
{
    if (kind == SIZE_MINIMIZED || !bufferDc_)
        return;
    std::optional<ClientSize> size = clientSize();
    if (!size || (size->width == bufferSize_.width && size->height == bufferSize_.height))
        return;
    makeBackBuffer(*size);
    events_.push_back({RawEvent::Kind::Expose});
}

void Win32Backend::showErrorBox(const std::string& message)
{
    std::wstring text = wideFromUtf8(message);
    MessageBoxW(window_, text.c_str(), L"LUMARET", MB_OK | MB_ICONERROR);
}

LRESULT CALLBACK Win32Backend::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<Win32Backend*>(creation->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || self->pending_)
        return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->handle(message, wParam, lParam);
    } catch (...) {
        self->pending_ = std::current_exception();
        return 0;
    }
}

LRESULT Win32Backend::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        copyToScreen();
        return 0;
    case WM_SIZE:
        onSize(wParam);
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && cursor_) {
            SetCursor(cursor_);
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        events_.push_back({RawEvent::Kind::MouseMove, signedWord(lParam, 0), signedWord(lParam, 16)});
        return 0;
    case WM_LBUTTONDOWN:
        // The release is seen even outside the window, so that a press
        // slid off the label is cancelled.
        SetCapture(window_);
        events_.push_back({RawEvent::Kind::MouseDown, signedWord(lParam, 0), signedWord(lParam, 16)});
        return 0;
    case WM_LBUTTONUP:
        events_.push_back({RawEvent::Kind::MouseUp, signedWord(lParam, 0), signedWord(lParam, 16)});
        if (GetCapture() == window_)
            ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        events_.push_back({RawEvent::Kind::MouseCancel});
        return 0;
    case WM_CLOSE:
    case WM_DESTROY:
        events_.push_back({RawEvent::Kind::CloseRequest});
        return 0;
    case WM_NCDESTROY: {
        HWND window = std::exchange(window_, nullptr);
        windowDc_ = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace toolkit::win32

namespace toolkit {

std::unique_ptr<Backend> makePlatformBackend()
{
    return std::make_unique<win32::Win32Backend>();
}

}  // namespace toolkit
