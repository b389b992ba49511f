#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/Int16.h"

// A form's stored description: data, not code. The toolkit builds the form
// and its controls from it. Places and sizes are in twips.
namespace toolkit {

using Bytes = std::span<const std::uint8_t>;

constexpr int twipsPerPixel = 15;

// A user-defined scale: the client area's top-left corner in units and the
// size of one unit in twips across and down.
struct ScaleDescription {
    float left = 0.0f;
    float top = 0.0f;
    float unitWidth = 1.0f;
    float unitHeight = 1.0f;
};

struct TwipsRect {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
};

struct PictureBoxDescription {
    std::string name;
    std::optional<Int16> index;  // set for an element of a control array
    Bytes picture;
    bool autoSize = false;
    int borderStyle = 1;
    bool visible = true;
    TwipsRect box;
    int tabIndex = 0;
    // Two further stored settings that nothing reads; kept so the
    // description stays complete.
    std::int16_t setting16 = 1;
    std::uint8_t setting8 = 0;
};

struct TimerDescription {
    std::string name;
    long interval = 0;  // milliseconds
    bool enabled = true;
};

struct LabelDescription {
    std::string name;
    std::string captionCp1253;
    std::uint32_t foreColor = 0x80000012;  // 0x00BBGGRR
    int backStyle = 1;                     // 0: transparent
    TwipsRect box;
    std::vector<std::uint8_t> font;        // persisted font record
    int mousePointer = 0;                  // 99: show mouseIcon
    Bytes mouseIcon;
    int tabIndex = 0;
};

using ControlDescription = std::variant<PictureBoxDescription, TimerDescription, LabelDescription>;

struct FormDescription {
    std::string name;
    std::string captionCp1253;
    int scaleMode = 1;  // 0: user-defined scale
    ScaleDescription scale;
    std::uint8_t settingAfterScale = 0;
    Bytes picture;
    int borderStyle = 2;  // 1: fixed single
    Bytes icon;
    std::string linkTopic;
    TwipsRect client;
    std::vector<ControlDescription> controls;  // in stored order, which is also drawing order
};

}  // namespace toolkit
