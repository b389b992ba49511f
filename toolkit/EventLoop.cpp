/*
 * Runs one form's window. It opens the window, schedules the timers and paints a full first
 * picture before showing it. It then loops, waiting for events or the next timer deadline. Each
 * round handles the events in order, fires the timers due at the current time and repaints
 * whatever damage the form gathered, so one repaint covers both input and timers.
 */
#include "toolkit/EventLoop.h"

#include "toolkit/Form.h"
#include "toolkit/PaintPlan.h"

namespace toolkit {

EventLoop::EventLoop(Backend& backend, Form& form) : backend_(backend), form_(form)
{
}

void EventLoop::run()
{
    backend_.openWindow(form_);
    for (const auto& timer : form_.timers())
        scheduler_.add(*timer, backend_.now());
    // The first picture is composed before the window shows, so that it
    // never shows empty.
    form_.takeDamage();
    damageWholeClient();
    repaint();
    backend_.showWindow();

    running_ = true;
    while (running_) {
        for (const RawEvent& event : backend_.waitForEvents(scheduler_.nextDeadline())) {
            handle(event);
            // After a close request, the rest of the batch, the timers and the repaint are all
            // skipped.
            if (!running_)
                return;
        }
        scheduler_.fireDue(backend_.now());
        repaint();
    }
}

void EventLoop::handle(const RawEvent& event)
{
    switch (event.kind) {
    case RawEvent::Kind::MouseMove:
        showCursorAt(event.x, event.y);
        break;
    case RawEvent::Kind::MouseDown:
        showCursorAt(event.x, event.y);
        form_.mouseDown(event.x, event.y);
        break;
    case RawEvent::Kind::MouseUp:
        showCursorAt(event.x, event.y);
        form_.mouseUp(event.x, event.y);
        break;
    case RawEvent::Kind::MouseCancel:
        form_.cancelPress();
        break;
    case RawEvent::Kind::CloseRequest:
        running_ = false;
        break;
    case RawEvent::Kind::Expose:
        damageWholeClient();
        break;
    }
}

void EventLoop::damageWholeClient()
{
    ClientSize client = form_.clientSize();
    form_.addDamage({0, 0, client.width, client.height});
}

void EventLoop::repaint()
{
    std::vector<PixelRect> areas = repaintAreas(form_.takeDamage(), form_.clientSize());
    if (!areas.empty())
        paint(backend_, planPaint(form_, areas), areas);
}

void EventLoop::showCursorAt(int x, int y)
{
    Bytes cursor = form_.cursorAt(x, y);
    // Cursors are compared by the address of their bytes, so the back end is called only when the
    // file changes. The first move always sets it, since nothing has been shown yet.
    if (shownCursor_ == cursor.data())
        return;
    backend_.setCursor(cursor);
    shownCursor_ = cursor.data();
}

}  // namespace toolkit
