#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Colour.h"
#include "toolkit/FormDescription.h"
#include "toolkit/Geometry.h"
#include "toolkit/Picture.h"

namespace toolkit {

class Form;
class Label;

// What a back end hands to the toolkit's loop, already in the toolkit's
// terms: mouse positions in client pixels, and only the left button.
struct RawEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        // The window system took the mouse away between a press and its
        // release: the press ends without a click.
        MouseCancel,
        CloseRequest,
        // The window's contents were lost or its size changed: all of it is
        // to be drawn again.
        Expose,
    };
    Kind kind;
    int x = 0;
    int y = 0;
};

// The one narrow interface between the toolkit and a platform, like a video
// driver under a toolkit's common code. The toolkit owns the loop, input,
// paint order and errors; a back end opens the window, waits for and
// translates its events, draws what it is told and presents it. Everything
// above it is platform-free; each back end lives in its own folder.
class Backend {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Backend() = default;

    // Takes an embedded JPEG for a control: checked and measured at once,
    // its pixels decoded now or when it is first drawn, as the back end
    // prefers. A file that is not a well-formed JPEG raises InvalidPicture.
    virtual std::unique_ptr<Picture> loadPicture(Bytes jpeg) = 0;

    // The window's client size and frame as the window system has them now;
    // none before the window exists or where the window system reports
    // none, and the form's stored ones stand in.
    virtual std::optional<ClientSize> clientSize() const = 0;
    virtual std::optional<FrameExtents> frame() const = 0;

    // Creates the form's window, hidden, with its caption, icon and border,
    // at the stored client size, and readies each label's font: a font that
    // cannot be found raises FontNotFound before anything shows.
    virtual void openWindow(const Form& form) = 0;
    virtual void showWindow() = 0;

    virtual Clock::time_point now() const { return Clock::now(); }

    // Sleeps until the window system has events or the deadline (none: no
    // deadline) has come, and returns what arrived; nothing when the
    // deadline came first.
    virtual std::vector<RawEvent> waitForEvents(std::optional<Clock::time_point> deadline) = 0;

    // How long a platform wait for a deadline should last: whole
    // milliseconds rounded up, so that a deadline a fraction of a
    // millisecond away never turns the wait into a spin; none without a
    // deadline.
    static std::optional<long> waitMilliseconds(std::optional<Clock::time_point> deadline)
    {
        if (!deadline)
            return std::nullopt;
        auto remaining = *deadline - Clock::now();
        if (remaining <= Clock::duration::zero())
            return 0;
        return static_cast<long>(std::chrono::ceil<std::chrono::milliseconds>(remaining).count());
    }

    // The mouse cursor over the client area: an embedded .cur file, or the
    // normal arrow when empty.
    virtual void setCursor(Bytes cursorFile) = 0;

    // Drawing, each call confined to its clip rectangle, into a buffer that
    // present() then puts on the screen.
    virtual void fill(const PixelRect& clip, Rgb colour) = 0;
    virtual void drawPicture(const PixelRect& clip, const Picture& picture, int x, int y) = 0;
    // A label's caption in its own font and the given colour, from the
    // top-left corner of its box; never beyond the box or the clip.
    virtual void drawLabel(const PixelRect& clip, const Label& label, Rgb colour) = 0;
    virtual void present(const std::vector<PixelRect>& areas) = 0;

    // Shows a run-time error to the user and waits until it is acknowledged.
    virtual void showErrorBox(const std::string& message) = 0;
};

}  // namespace toolkit
