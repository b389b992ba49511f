/*
 * Implements the headless back end. Pictures are sized from the JPEG header alone, and injected
 * events are kept sorted by arrival time. waitForEvents moves a manual clock straight to the next
 * event or deadline. Every drawing call is appended to a record that a test can read.
 */
#include "toolkit/headless/HeadlessBackend.h"

#include <algorithm>

#include "toolkit/JpegInfo.h"

namespace toolkit::headless {

namespace {

class MeasuredPicture : public Picture {
public:
    explicit MeasuredPicture(JpegSize size) : Picture(size.width, size.height) {}
};

}  // namespace

std::unique_ptr<Picture> HeadlessBackend::loadPicture(Bytes jpeg)
{
    return std::make_unique<MeasuredPicture>(readJpegSize(jpeg));
}

void HeadlessBackend::inject(Clock::duration at, RawEvent event)
{
    Pending pending{Clock::time_point{} + at, event};
    // upper_bound puts an event after any already queued for the same time, so events with equal
    // times arrive in the order they were injected.
    auto later = std::upper_bound(pending_.begin(), pending_.end(), pending.at,
                                  [](Clock::time_point at, const Pending& p) { return at < p.at; });
    pending_.insert(later, pending);
}

std::vector<RawEvent> HeadlessBackend::waitForEvents(std::optional<Clock::time_point> deadline)
{
    std::vector<RawEvent> arrived;
    // An event at or before the deadline takes priority. The clock jumps to it, never backwards,
    // and every event due by then is delivered together.
    if (!pending_.empty() && (!deadline || pending_.front().at <= *deadline)) {
        now_ = std::max(now_, pending_.front().at);
        while (!pending_.empty() && pending_.front().at <= now_) {
            arrived.push_back(pending_.front().event);
            pending_.pop_front();
        }
        return arrived;
    }
    // With nothing left that could ever happen, or the set periods over,
    // the window is closed.
    if (!deadline || (runPeriods_ && periodsPassed_ >= *runPeriods_))
        return {RawEvent{RawEvent::Kind::CloseRequest}};
    // Otherwise the clock jumps to the deadline. The empty list tells the caller that a timer
    // period has passed.
    now_ = std::max(now_, *deadline);
    ++periodsPassed_;
    return arrived;
}

void HeadlessBackend::fill(const PixelRect& clip, Rgb colour)
{
    drawCalls_.push_back({.kind = DrawCall::Kind::Fill, .clip = clip, .colour = colour});
}

void HeadlessBackend::drawPicture(const PixelRect& clip, const Picture& picture, int x, int y)
{
    drawCalls_.push_back({.kind = DrawCall::Kind::Picture, .clip = clip, .picture = &picture, .x = x, .y = y});
}

void HeadlessBackend::drawLabel(const PixelRect& clip, const Label& label, Rgb colour)
{
    drawCalls_.push_back({.kind = DrawCall::Kind::Label, .clip = clip, .colour = colour, .label = &label});
}

void HeadlessBackend::present(const std::vector<PixelRect>& areas)
{
    drawCalls_.push_back({.kind = DrawCall::Kind::Present, .areas = areas});
}

}  // namespace toolkit::headless
