// Preloaded into the real card by bench/card_load.sh: appends monotonic
// times to the file named by LUMARET_FRAME_LOG, one "event seconds" line each:
// "start" when the process starts, "show" when the window is shown (mapped) and "frame" for every update of
// the window surface. While a picture is in view every tick updates the
// surface once, so the frames give the tick rate and its evenness.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

namespace {

int logFile = -1;

void logNow(const char* event)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    int length = std::snprintf(line, sizeof line, "%s %lld.%09ld\n", event, static_cast<long long>(now.tv_sec), now.tv_nsec);
    if (logFile >= 0 && length > 0)
        [[maybe_unused]] auto written = write(logFile, line, static_cast<std::size_t>(length));
}

__attribute__((constructor)) void openLog()
{
    if (const char* path = std::getenv("LUMARET_FRAME_LOG"))
        logFile = open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
    logNow("start");
}

template <class Function>
Function nextSymbol(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_ShowWindow(SDL_Window* window)
{
    static auto next = nextSymbol<void (*)(SDL_Window*)>("SDL_ShowWindow");
    next(window);
    logNow("show");
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count)
{
    static auto next = nextSymbol<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    int result = next(window, rects, count);
    logNow("frame");
    return result;
}
