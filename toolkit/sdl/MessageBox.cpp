#include "toolkit/sdl/MessageBox.h"

#include <csignal>

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace toolkit::sdl {

namespace {

volatile bool boxShowing = false;
pid_t cardPid = 0;

// Runs in every child forked while the box is being shown, which is the
// box's own process.
void tieChildToCard()
{
    if (!boxShowing)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The card may have ended between the fork and the line above.
    if (getppid() != cardPid)
        _exit(1);
}

}  // namespace

void showMessageBox(const std::string& message, SDL_Window* parent)
{
    static const bool tied = pthread_atfork(nullptr, nullptr, tieChildToCard) == 0;
    cardPid = getpid();
    boxShowing = tied;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "LUMARET", message.c_str(), parent);
    boxShowing = false;
}

}  // namespace toolkit::sdl
