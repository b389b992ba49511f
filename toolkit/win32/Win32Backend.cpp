#include "toolkit/win32/Win32Backend.h"

#include <objbase.h>

#include <cstdio>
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

constexpr UINT_PTR wakeTimer = 1;

// A fixed single frame: caption, system menu and minimise box, no sizing
// border and no maximise box.
constexpr DWORD fixedSingleStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Colours with the top bit set name a system colour by its index.
COLORREF colourOf(std::uint32_t stored)
{
    if (stored & 0x80000000u)
        return GetSysColor(static_cast<int>(stored & 0xFFu));
    return static_cast<COLORREF>(stored & 0x00FFFFFFu);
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
    return CreateFontW(-record.pixelHeight(), 0, 0, 0, record.weight, record.italic, record.underline,
                       record.strikethrough, static_cast<DWORD>(record.charset), OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// Selects an object into a device context for one scope.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

void blit(HDC target, HDC scratch, const Picture* picture, int x, int y)
{
    const auto* gdi = dynamic_cast<const GdiPicture*>(picture);
    if (!gdi)
        return;
    Selection selected(scratch, gdi->bitmap());
    BitBlt(target, x, y, gdi->width(), gdi->height(), scratch, 0, 0, SRCCOPY);
}

}  // namespace

Win32Backend::Win32Backend()
{
    // The platform's picture loader is a COM component.
    comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

Win32Backend::~Win32Backend()
{
    if (window_)
        DestroyWindow(window_);
    releaseWindowResources();
    if (comReady_)
        CoUninitialize();
}

std::unique_ptr<Picture> Win32Backend::loadPicture(Bytes jpeg)
{
    return decodeJpeg(jpeg);
}

ClientSize Win32Backend::clientSize(const Form& form) const
{
    if (window_ && !IsIconic(window_)) {
        RECT client{};
        GetClientRect(window_, &client);
        lastClient_ = ClientSize{client.right - client.left, client.bottom - client.top};
    }
    return lastClient_ ? *lastClient_ : form.storedClientSize();
}

FrameExtents Win32Backend::frame() const
{
    if (window_ && !IsIconic(window_)) {
        RECT outer{};
        RECT client{};
        GetWindowRect(window_, &outer);
        GetClientRect(window_, &client);
        POINT origin{0, 0};
        ClientToScreen(window_, &origin);
        lastFrame_ = {origin.x - outer.left, origin.y - outer.top, outer.right - (origin.x + client.right),
                      outer.bottom - (origin.y + client.bottom)};
    }
    return lastFrame_;
}

void Win32Backend::createWindow(Form& form)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const FormDescription& description = form.description();
    if (!description.icon.empty()) {
        bigIcon_ = iconFromFile(description.icon, GetSystemMetrics(SM_CXICON));
        smallIcon_ = iconFromFile(description.icon, GetSystemMetrics(SM_CXSMICON));
    }
    for (const auto& label : form.labels()) {
        LabelLook look;
        look.label = label.get();
        look.caption = wideFromCp1253(label->description().captionCp1253);
        look.font = createLabelFont(label->font());
        if (label->description().mousePointer == 99 && !label->description().mouseIcon.empty())
            look.cursor = cursorFromFile(label->description().mouseIcon);
        labels_.push_back(std::move(look));
    }

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Win32Backend::windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = bigIcon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = windowClassName;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        raiseError(ErrorCode::InvalidCall, "cannot register the window class");

    ClientSize client = form.storedClientSize();
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRect(&outer, fixedSingleStyle, FALSE);
    std::wstring caption = wideFromCp1253(description.captionCp1253);
    form_ = &form;
    HWND created = CreateWindowExW(0, windowClassName, caption.c_str(), fixedSingleStyle, CW_USEDEFAULT,
                                   CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                   nullptr, instance, this);
    if (!created)
        raiseError(ErrorCode::InvalidCall, "cannot create the window");
}

void Win32Backend::releaseWindowResources()
{
    for (LabelLook& look : labels_) {
        if (look.font)
            DeleteObject(look.font);
        if (look.cursor)
            DestroyCursor(look.cursor);
    }
    labels_.clear();
    pressed_ = nullptr;
    for (HICON* icon : {&bigIcon_, &smallIcon_})
        if (*icon)
            DestroyIcon(std::exchange(*icon, nullptr));
}

void Win32Backend::run(Form& form)
{
    createWindow(form);
    // Load's own changes are part of the first picture.
    form.takeDamage();
    // The window system raises a period below 10 ms to 10 ms and may round
    // it up to its clock's tick, so a 1 ms timer would tick 100 or 64 times
    // a second depending on the system; its timer only wakes the scheduler,
    // which keeps every form timer at the card's own pace.
    for (const auto& timer : form.timers())
        scheduler_.add(*timer, TimerScheduler::Clock::now());
    if (scheduler_.nextDeadline())
        SetTimer(window_, wakeTimer, USER_TIMER_MINIMUM, nullptr);
    ShowWindow(window_, SW_SHOWDEFAULT);
    UpdateWindow(window_);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    // After an exception the window no longer handles its own destruction,
    // so the handle is forgotten here.
    if (window_)
        DestroyWindow(std::exchange(window_, nullptr));
    releaseWindowResources();
    scheduler_ = TimerScheduler{};
    form_ = nullptr;
    if (pending_)
        std::rethrow_exception(std::exchange(pending_, nullptr));
}

void Win32Backend::reportError(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::wstring text = wideFromUtf8(message);
    MessageBoxW(nullptr, text.c_str(), L"LUMARET", MB_OK | MB_ICONERROR);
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
        // Nothing more is handled: the loop ends and run() rethrows this.
        self->pending_ = std::current_exception();
        PostQuitMessage(0);
        return 0;
    }
}

LRESULT Win32Backend::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        paint();
        return 0;
    case WM_TIMER:
        onTimer(wParam);
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            POINT point{};
            GetCursorPos(&point);
            ScreenToClient(window_, &point);
            if (setCursorAt(point))
                return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
        pressed_ = labelAt(signedWord(lParam, 0), signedWord(lParam, 16));
        if (pressed_)
            SetCapture(window_);
        return 0;
    case WM_LBUTTONUP:
        onButtonUp(signedWord(lParam, 0), signedWord(lParam, 16));
        return 0;
    case WM_CAPTURECHANGED:
        pressed_ = nullptr;
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        HWND window = std::exchange(window_, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Win32Backend::onTimer(WPARAM id)
{
    if (id != wakeTimer)
        return;
    scheduler_.fireDue(TimerScheduler::Clock::now());
    invalidateDamage();
}

void Win32Backend::onButtonUp(int x, int y)
{
    const LabelLook* pressed = std::exchange(pressed_, nullptr);
    if (!pressed)
        return;
    // Releasing the capture sends WM_CAPTURECHANGED, which clears pressed_;
    // the label was taken out of it first.
    ReleaseCapture();
    if (labelAt(x, y) == pressed)
        pressed->label->raiseClick();
}

void Win32Backend::invalidateDamage()
{
    for (const PixelRect& rect : form_->takeDamage()) {
        RECT area{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
        InvalidateRect(window_, &area, FALSE);
    }
}

const Win32Backend::LabelLook* Win32Backend::labelAt(int x, int y) const
{
    // Labels are drawn last, so the topmost is the last one containing the
    // point.
    for (auto look = labels_.rbegin(); look != labels_.rend(); ++look)
        if (look->label->pixelRect().contains(x, y))
            return &*look;
    return nullptr;
}

bool Win32Backend::setCursorAt(POINT clientPoint) const
{
    const LabelLook* look = labelAt(clientPoint.x, clientPoint.y);
    if (!look || !look->cursor)
        return false;
    SetCursor(look->cursor);
    return true;
}

void Win32Backend::paint()
{
    PAINTSTRUCT paintInfo{};
    HDC screen = BeginPaint(window_, &paintInfo);
    RECT client{};
    GetClientRect(window_, &client);
    const int width = client.right;
    const int height = client.bottom;
    if (width > 0 && height > 0) {
        // Everything is composed off screen first so that a moving picture
        // never flickers over the background.
        HDC buffer = CreateCompatibleDC(screen);
        HBITMAP bufferBitmap = CreateCompatibleBitmap(screen, width, height);
        HDC scratch = CreateCompatibleDC(screen);
        {
            Selection target(buffer, bufferBitmap);
            FillRect(buffer, &client, GetSysColorBrush(COLOR_BTNFACE));
            blit(buffer, scratch, form_->background(), 0, 0);
            for (const auto& box : form_->pictureBoxes()) {
                if (!box->Visible())
                    continue;
                PixelRect place = box->pixelRect();
                blit(buffer, scratch, &box->picture(), place.x, place.y);
            }
            for (const LabelLook& look : labels_)
                drawLabel(buffer, look);
            const RECT& dirty = paintInfo.rcPaint;
            BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, buffer,
                   dirty.left, dirty.top, SRCCOPY);
        }
        DeleteDC(scratch);
        DeleteObject(bufferBitmap);
        DeleteDC(buffer);
    }
    EndPaint(window_, &paintInfo);
}

void Win32Backend::drawLabel(HDC dc, const LabelLook& look) const
{
    const LabelDescription& description = look.label->description();
    PixelRect place = look.label->pixelRect();
    RECT box{place.x, place.y, place.x + place.width, place.y + place.height};
    if (description.backStyle != 0)
        FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    Selection font(dc, look.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colourOf(description.foreColor));
    // DrawText clips to the box; the caption carries no access-key marker.
    DrawTextW(dc, look.caption.c_str(), static_cast<int>(look.caption.size()), &box,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace toolkit::win32

namespace toolkit {

std::unique_ptr<Backend> makePlatformBackend()
{
    return std::make_unique<win32::Win32Backend>();
}

}  // namespace toolkit
