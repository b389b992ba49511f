#include "toolkit/sdl/SdlBackend.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "toolkit/Form.h"
#include "toolkit/PlatformBackend.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/TimerScheduler.h"
#include "toolkit/sdl/Cp1253.h"
#include "toolkit/sdl/IconImages.h"
#include "toolkit/sdl/SdlPicture.h"

namespace toolkit::sdl {

namespace {

constexpr int windowIconSize = 32;

// How long to wait for events before the next timer deadline: whole
// milliseconds rounded up, so that a deadline a fraction of a millisecond
// away never turns the wait into a spin; -1 waits for an event alone.
int waitMilliseconds(std::optional<TimerScheduler::Clock::time_point> deadline)
{
    if (!deadline)
        return -1;
    auto remaining = *deadline - TimerScheduler::Clock::now();
    if (remaining <= TimerScheduler::Clock::duration::zero())
        return 0;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(remaining).count());
}

}  // namespace

SdlBackend::~SdlBackend()
{
    painter_.reset();
    labelCursors_.clear();
    window_.reset();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

std::unique_ptr<Picture> SdlBackend::loadPicture(Bytes jpeg)
{
    return std::make_unique<SdlPicture>(jpeg);
}

ClientSize SdlBackend::clientSize(const Form& form) const
{
    if (!window_)
        return form.storedClientSize();
    ClientSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

FrameExtents SdlBackend::frame() const
{
    // The window manager reports its frame only once it has framed the
    // window, and a window without a manager has none.
    FrameExtents frame;
    if (!window_ ||
        SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0))
        return classicFrame;
    return frame;
}

void SdlBackend::run(Form& form)
{
    // Fonts are looked up before anything shows, so a missing one is
    // reported without a window flashing up first.
    painter_ = std::make_unique<FormPainter>(form);
    for (const auto& label : form.labels()) {
        const LabelDescription& description = label->description();
        labelCursors_.push_back(description.mousePointer == 99 && !description.mouseIcon.empty()
                                    ? colorCursor(description.mouseIcon)
                                    : nullptr);
    }
    showWindow(form);

    TimerScheduler scheduler;
    for (const auto& timer : form.timers())
        scheduler.add(*timer, TimerScheduler::Clock::now());

    bool closed = false;
    while (!closed) {
        SDL_Event event;
        int wait = waitMilliseconds(scheduler.nextDeadline());
        bool got = wait < 0   ? SDL_WaitEvent(&event) == 1
                   : wait > 0 ? SDL_WaitEventTimeout(&event, wait) == 1
                              : SDL_PollEvent(&event) == 1;
        while (got && !closed) {
            handle(event, form, closed);
            got = SDL_PollEvent(&event);
        }
        if (closed)
            break;
        scheduler.fireDue(TimerScheduler::Clock::now());
        repaint(FormPainter::repaintAreas(form.takeDamage(), clientSize(form)));
    }
}

void SdlBackend::showWindow(const Form& form)
{
    const FormDescription& description = form.description();
    ClientSize size = form.storedClientSize();
    // Created hidden so that the icon is in place before the window maps.
    // Without a resizable flag SDL fixes the size hints, so the window
    // manager offers no resizing.
    window_.reset(SDL_CreateWindow(cp1253ToUtf8(description.captionCp1253).c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.width, size.height, SDL_WINDOW_HIDDEN));
    if (!window_)
        raiseError(ErrorCode::OutOfMemory, SDL_GetError());
    if (!description.icon.empty())
        SDL_SetWindowIcon(window_.get(), iconSurface(description.icon, windowIconSize).get());
    SDL_ShowWindow(window_.get());
    repaintAll();
}

void SdlBackend::handle(const SDL_Event& event, Form& form, bool& closed)
{
    switch (event.type) {
    case SDL_QUIT:
        closed = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            closed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            repaintAll();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        updateCursor(form, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pressed_ = labelAt(form, event.button.x, event.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        // A click is a press and a release on the same label, as on the
        // desktop the card was made for: sliding off before letting go
        // cancels it.
        if (event.button.button == SDL_BUTTON_LEFT) {
            Label* released = labelAt(form, event.button.x, event.button.y);
            Label* pressed = std::exchange(pressed_, nullptr);
            if (released && released == pressed)
                released->raiseClick();
        }
        break;
    default:
        break;
    }
}

void SdlBackend::repaint(const std::vector<PixelRect>& areas)
{
    if (areas.empty())
        return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface)
        raiseError(ErrorCode::OutOfMemory, SDL_GetError());
    std::vector<SDL_Rect> rects;
    for (const PixelRect& area : areas) {
        painter_->paint(surface, area);
        rects.push_back({area.x, area.y, area.width, area.height});
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
    painter_->releaseHiddenPictures();
}

void SdlBackend::repaintAll()
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    repaint({PixelRect{0, 0, width, height}});
}

Label* SdlBackend::labelAt(const Form& form, int x, int y) const
{
    // Labels are drawn last, so they are hit first, the topmost before the
    // others; nothing else on the form takes the mouse.
    const auto& labels = form.labels();
    for (auto label = labels.rbegin(); label != labels.rend(); ++label)
        if ((*label)->pixelRect().contains(x, y))
            return label->get();
    return nullptr;
}

void SdlBackend::updateCursor(const Form& form, int x, int y)
{
    SDL_Cursor* wanted = SDL_GetDefaultCursor();
    const auto& labels = form.labels();
    for (std::size_t i = labels.size(); i-- > 0;) {
        if (labels[i]->pixelRect().contains(x, y)) {
            if (labelCursors_[i])
                wanted = labelCursors_[i].get();
            break;
        }
    }
    if (wanted != shownCursor_) {
        SDL_SetCursor(wanted);
        shownCursor_ = wanted;
    }
}

void SdlBackend::reportError(const std::string& message)
{
    std::fprintf(stderr, "lumaret: %s\n", message.c_str());
    std::fflush(stderr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "LUMARET", message.c_str(), window_.get());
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
    // Only drivers that open a window on a desktop: without one SDL would
    // fall back to drivers that draw nowhere or take over the console.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // Through OpenGL the window surface costs half a core and about 120 MB
    // under a software renderer; plain X images cost a few percent.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A greeting card is no game: it keeps the screen saver and the
    // compositor as they are.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The card handles no signal of its own: an interrupt or a termination
    // ends it at once, even while an error message is waiting.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const char* display = std::getenv("DISPLAY");
        std::string where = display && *display ? std::string("DISPLAY=") + display : "DISPLAY is not set";
        std::fprintf(stderr, "lumaret: cannot open a display (%s): %s\n", where.c_str(), SDL_GetError());
        return nullptr;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "lumaret: cannot start the font renderer: %s\n", TTF_GetError());
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<sdl::SdlBackend>();
}

}  // namespace toolkit
