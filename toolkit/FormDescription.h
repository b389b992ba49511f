#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/Colour.h"
#include "toolkit/Int16.h"

// A form's stored description: data, not code. The toolkit builds the form
// and its controls from it. Places and sizes are in twips; a setting left
// out keeps the toolkit's default given here.
namespace toolkit {

using Bytes = std::span<const std::uint8_t>;

constexpr int twipsPerPixel = 15;

enum class ScaleMode {
    User = 0,   // the units of the stored scale
    Twips = 1,
};

// A user-defined scale: the client area's top-left corner in units and the
// size of one unit in twips across and down.
struct ScaleDescription {
    float left = 0.0f;
    float top = 0.0f;
    float unitWidth = 1.0f;
    float unitHeight = 1.0f;
};

enum class BorderStyle {
    None = 0,
    FixedSingle = 1,  // the user cannot resize the window
    Sizable = 2,
};

struct TwipsRect {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
};

// Picture boxes are drawn without a frame, the only kind this toolkit has.
struct PictureBoxDescription {
    std::string name{};
    std::optional<Int16> index{};  // set for an element of a control array
    Bytes picture{};
    bool autoSize = false;
    bool visible = true;
    TwipsRect box{};
};

struct TimerDescription {
    std::string name{};
    long interval = 0;  // milliseconds
    bool enabled = true;
};

// MousePointer 99: the mouse shows the label's own cursor, MouseIcon.
constexpr int customMousePointer = 99;

struct LabelDescription {
    std::string name{};
    std::string captionCp1253{};
    std::uint32_t foreColor = buttonText;  // 0x00BBGGRR or a system colour
    std::uint32_t backColor = buttonFace;
    int backStyle = 1;  // 0: transparent, 1: its box filled with backColor
    TwipsRect box{};
    std::vector<std::uint8_t> font{};  // persisted font record
    int mousePointer = 0;
    Bytes mouseIcon{};
};

using ControlDescription = std::variant<PictureBoxDescription, TimerDescription, LabelDescription>;

struct FormDescription {
    std::string name{};
    std::string captionCp1253{};
    ScaleMode scaleMode = ScaleMode::Twips;
    ScaleDescription scale{};
    Bytes picture{};
    std::uint32_t backColor = buttonFace;  // shows where the picture does not reach
    BorderStyle borderStyle = BorderStyle::Sizable;
    Bytes icon{};
    // The client area's place in the window as it was laid out, which is the
    // room the frame took at the left and the frame and caption at the top,
    // and its size.
    TwipsRect client{};
    std::vector<ControlDescription> controls{};  // in stored order, which is also drawing order
};

}  // namespace toolkit
