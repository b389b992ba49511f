#include "toolkit/sdl/SdlBackend.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "toolkit/Form.h"
#include "toolkit/PlatformBackend.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/sdl/Cp1253.h"
#include "toolkit/sdl/IconImages.h"
#include "toolkit/sdl/LabelFont.h"
#include "toolkit/sdl/MessageBox.h"
#include "toolkit/sdl/SdlError.h"
#include "toolkit/sdl/SdlPicture.h"
#include "toolkit/sdl/VideoDriver.h"
#include "toolkit/sdl/WindowPlacement.h"
#include "toolkit/sdl/X11Window.h"

namespace toolkit::sdl {

namespace {

constexpr int windowIconSize = 32;

Uint32 windowFlags(BorderStyle border)
{
    // Without a resizable flag SDL fixes the size hints, so the window
    // manager offers no resizing.
    switch (border) {
    case BorderStyle::None: return SDL_WINDOW_BORDERLESS;
    case BorderStyle::FixedSingle: return 0;
    case BorderStyle::Sizable: return SDL_WINDOW_RESIZABLE;
    }
    return 0;
}

SDL_Rect toSdl(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

void translate(const SDL_Event& event, std::vector<RawEvent>& events)
{
    switch (event.type) {
    case SDL_QUIT:
        events.push_back({RawEvent::Kind::CloseRequest});
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            events.push_back({RawEvent::Kind::CloseRequest});
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            events.push_back({RawEvent::Kind::Expose});
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        events.push_back({RawEvent::Kind::MouseMove, event.motion.x, event.motion.y});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? RawEvent::Kind::MouseDown : RawEvent::Kind::MouseUp,
                              event.button.x, event.button.y});
        break;
    default:
        break;
    }
}

}  // namespace

SdlBackend::~SdlBackend()
{
    captions_.clear();
    cursors_.clear();
    window_.reset();
    if (started_) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

void SdlBackend::start()
{
    if (started_)
        return;
    // A display that could not be opened once is not tried again.
    startFailed_ = true;
    chooseVideoDrivers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const char* display = std::getenv("DISPLAY");
        std::string where = display && *display ? std::string("DISPLAY=") + display : "DISPLAY is not set";
        throw std::runtime_error("cannot open a display (" + where + "): " + SDL_GetError());
    }
    if (std::optional<std::string> why = checkVideoDriver()) {
        SDL_Quit();
        throw std::runtime_error("cannot show the card: " + *why);
    }
    ignoreVanishedWindowErrors();
    if (TTF_Init() != 0) {
        std::string reason = TTF_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot start the font renderer: " + reason);
    }
    startFailed_ = false;
    started_ = true;
}

std::unique_ptr<Picture> SdlBackend::loadPicture(Bytes jpeg)
{
    return std::make_unique<SdlPicture>(jpeg);
}

std::optional<ClientSize> SdlBackend::clientSize() const
{
    if (!window_)
        return std::nullopt;
    ClientSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

std::optional<FrameExtents> SdlBackend::frame() const
{
    // The window manager reports its frame only once it has framed the
    // window, and a window without a manager has none.
    FrameExtents frame;
    if (!window_ ||
        SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0))
        return std::nullopt;
    return frame;
}

void SdlBackend::openWindow(const Form& form)
{
    start();
    // Fonts are looked up before anything shows, so a missing one is
    // reported without a window flashing up first.
    for (const auto& label : form.labels())
        captions_[label.get()] = {openLabelFont(label->font()), cp1253ToUtf8(label->description().captionCp1253), {},
                                  nullptr};

    const FormDescription& description = form.description();
    ClientSize size = form.storedClientSize();
    fixedSize_ = description.borderStyle == BorderStyle::Sizable ? std::nullopt : std::optional(size);
    std::string title = cp1253ToUtf8(description.captionCp1253);
    SDL_Rect screen{};
    SDL_Rect usable{};
    SDL_GetDisplayBounds(0, &screen);
    SDL_GetDisplayUsableBounds(0, &usable);
    PixelRect place =
        placeWindow({screen.x, screen.y, screen.w, screen.h}, {usable.x, usable.y, usable.w, usable.h}, size);
    // Created hidden so that the icon is in place before the window maps.
    window_.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, size.width, size.height,
                                   SDL_WINDOW_HIDDEN | windowFlags(description.borderStyle)));
    if (!window_)
        raiseSdlError(ErrorCode::OutOfMemory, "cannot create the window: ");
    if (!description.icon.empty())
        SDL_SetWindowIcon(window_.get(), iconSurface(description.icon, windowIconSize).get());
    // Where SDL draws through OpenGL it makes the window anew for that, so
    // the surface is made before the window maps, and the title set after.
    surface();
    setLegacyTitle(window_.get(), title);
}

void SdlBackend::keepFixedSize()
{
    // The size hints fix the window's size, but a window manager may
    // maximise it or make it full screen all the same, and without one
    // any client may resize it. Each time it goes back at once, before
    // anything is drawn at (and allocated for) the size that was asked.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    if (!fixedSize_ || (width == fixedSize_->width && height == fixedSize_->height))
        return;
    leaveEnlargedStates(window_.get());
    SDL_SetWindowSize(window_.get(), fixedSize_->width, fixedSize_->height);
}

void SdlBackend::showWindow()
{
    SDL_ShowWindow(window_.get());
}

std::vector<RawEvent> SdlBackend::waitForEvents(std::optional<Clock::time_point> deadline)
{
    SDL_Event event;
    std::optional<long> wait = waitMilliseconds(deadline);
    bool got = !wait      ? SDL_WaitEvent(&event) == 1
               : *wait > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(*wait)) == 1
                           : SDL_PollEvent(&event) == 1;
    std::vector<RawEvent> events;
    while (got) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            keepFixedSize();
        translate(event, events);
        got = SDL_PollEvent(&event) == 1;
    }
    return events;
}

void SdlBackend::setCursor(Bytes cursorFile)
{
    SDL_Cursor* cursor = nullptr;
    if (!cursorFile.empty()) {
        auto made = cursors_.find(cursorFile.data());
        if (made == cursors_.end())
            made = cursors_.emplace(cursorFile.data(), colorCursor(cursorFile)).first;
        cursor = made->second.get();
    }
    // Where the video driver has no colour cursors the arrow stays.
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
}

SDL_Surface* SdlBackend::surface() const
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface)
        raiseSdlError(ErrorCode::OutOfMemory);
    return surface;
}

void SdlBackend::blit(SDL_Surface* source, const PixelRect& clip, int x, int y) const
{
    SDL_Surface* target = surface();
    SDL_Rect sdlClip = toSdl(clip);
    SDL_SetClipRect(target, &sdlClip);
    SDL_Rect place{x, y, 0, 0};
    int result = SDL_BlitSurface(source, nullptr, target, &place);
    SDL_SetClipRect(target, nullptr);
    if (result != 0)
        raiseSdlError(ErrorCode::OutOfMemory);
}

void SdlBackend::fill(const PixelRect& clip, Rgb colour)
{
    SDL_Surface* target = surface();
    SDL_Rect rect = toSdl(clip);
    SDL_FillRect(target, &rect, SDL_MapRGB(target->format, colour.red, colour.green, colour.blue));
}

void SdlBackend::drawPicture(const PixelRect& clip, const Picture& picture, int x, int y)
{
    // Every picture this back end hands out is an SdlPicture.
    blit(static_cast<const SdlPicture&>(picture).surfaceFor(*surface()->format), clip, x, y);
}

void SdlBackend::drawLabel(const PixelRect& clip, const Label& label, Rgb colour)
{
    Caption& caption = captions_.at(&label);
    if (caption.utf8.empty())
        return;
    if (!caption.rendered || caption.colour != colour) {
        // Blended text keeps its coverage in alpha, so it is drawn
        // transparently over whatever lies below the label.
        caption.rendered.reset(TTF_RenderUTF8_Blended(caption.font.get(), caption.utf8.c_str(),
                                                      {colour.red, colour.green, colour.blue, 255}));
        if (!caption.rendered)
            raiseSdlError(ErrorCode::OutOfMemory);
        caption.colour = colour;
    }
    PixelRect box = label.pixelRect();
    blit(caption.rendered.get(), intersection(clip, box), box.x, box.y);
}

void SdlBackend::present(const std::vector<PixelRect>& areas)
{
    std::vector<SDL_Rect> rects;
    for (const PixelRect& area : areas)
        rects.push_back(toSdl(area));
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

void SdlBackend::showErrorBox(const std::string& message)
{
    // Without a display the line on stderr is all there is.
    if (startFailed_)
        return;
    start();
    showMessageBox(message, window_.get());
}

}  // namespace toolkit::sdl

namespace toolkit {

std::unique_ptr<Backend> makePlatformBackend()
{
    // SDL never sets a locale, and Xlib needs a UTF-8 one to give the
    // window its Greek title as _NET_WM_NAME.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // The desktop groups the card's windows, and its launcher entry finds
    // them, by this class.
    setenv("SDL_VIDEO_X11_WMCLASS", "lumaret", 1);
    SDL_SetHint(SDL_HINT_APP_NAME, "LUMARET");
    // A greeting card is no game: it keeps the screen saver and the
    // compositor as they are.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The card handles no signal of its own: an interrupt or a termination
    // ends it at once, even while an error message is waiting.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<sdl::SdlBackend>();
}

}  // namespace toolkit
