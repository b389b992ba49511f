#include "toolkit/headless/HeadlessBackend.h"

#include "toolkit/Form.h"
#include "toolkit/JpegInfo.h"
#include "toolkit/TimerScheduler.h"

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

ClientSize HeadlessBackend::clientSize(const Form& form) const
{
    return clientSize_ ? *clientSize_ : form.storedClientSize();
}

void HeadlessBackend::run(Form& form)
{
    shown_ = true;
    TimerScheduler scheduler;
    TimerScheduler::Clock::time_point now{};
    for (const auto& timer : form.timers())
        scheduler.add(*timer, now);
    for (int period = 0; period < runPeriods_; ++period) {
        auto deadline = scheduler.nextDeadline();
        if (!deadline)
            break;
        now = *deadline;
        scheduler.fireDue(now);
        form.takeDamage();
    }
}

}  // namespace toolkit::headless
