#pragma once

#include <memory>
#include <optional>
#include <string>

#include "toolkit/FormDescription.h"
#include "toolkit/Picture.h"

namespace toolkit {

class Form;

// The room the window system's frame takes around the client area, in pixels.
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The frame of a classic fixed single border with a caption bar, used when
// the window system reports none.
constexpr FrameExtents classicFrame{3, 22, 3, 3};

struct ClientSize {
    int width = 0;
    int height = 0;
};

// The one narrow interface between the toolkit and a platform. Everything
// above it is platform-free; each back end lives in its own folder.
class Backend {
public:
    virtual ~Backend() = default;

    // Decodes an embedded JPEG. A picture that cannot be decoded raises
    // InvalidPicture.
    virtual std::unique_ptr<Picture> loadPicture(Bytes jpeg) = 0;

    // The window's client size and frame as they are now. Before the window
    // exists, or where the window system reports no frame, the back end
    // gives the stored client size and the classic frame.
    virtual ClientSize clientSize(const Form& form) const = 0;
    virtual FrameExtents frame() const = 0;

    // Shows the loaded form's window and runs its message loop until the
    // window is closed. Run-time errors and program end pass through.
    virtual void run(Form& form) = 0;

    // Shows a run-time error to the user; the caller then ends the program.
    virtual void reportError(const std::string& message) = 0;
};

}  // namespace toolkit
