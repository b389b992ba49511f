// Counts what a program shows from outside it, for bench/wine_load.sh: the
// X server's DAMAGE extension reports every change of the screen's contents,
// and this prints the monotonic time of each report, one per line, for the
// given number of seconds. Nothing else draws on the benchmark's display, and
// the card changes the screen once per tick while a picture is in view, so
// reports that come close together (one paint drawn in several requests)
// belong to one tick.
// Usage: lumaret-framecounter SECONDS   (on $DISPLAY)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

double now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SECONDS\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    // Damage on the root window covers every window drawn on the screen.
    Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    XFlush(display);

    const double end = now() + std::atof(argv[1]);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (double time = now(); time < end; time = now()) {
        if (XPending(display) == 0) {
            poll(&connection, 1, static_cast<int>((end - time) * 1000) + 1);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == eventBase + XDamageNotify) {
            std::printf("%.6f\n", time);
            // Empty the damage again, so that the next change reports anew.
            XDamageSubtract(display, damage, None, None);
        }
    }
    XCloseDisplay(display);
    return 0;
}
