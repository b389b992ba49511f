#include "window/Form1Description.h"

#include "assets/Assets.h"

using namespace toolkit;

namespace {

// "VELMORA     <<<  ΧΡΟΝΙΑ ΠΟΛΛΑ!!!! >>>" in the Windows Greek code page.
const char form1Caption[] =
    "VELMORA     <<<  "
    "\xD7\xD1\xCF\xCD\xC9\xC1 \xD0\xCF\xCB\xCB\xC1"
    "!!!! >>>";

// "'Εξοδος - Exit" in the Windows Greek code page.
const char label2Caption[] = "'\xC5\xEE\xEF\xE4\xEF\xF2 - Exit";

// An element of picball at its design place, with its stored size: every
// element is a borderless picture box that takes its picture's size and is
// hidden when the window is loaded.
PictureBoxDescription picball(int index, TwipsRect box)
{
    return {
        .name = "picball",
        .index = Int16(index),
        .picture = assets::picture(index),
        .autoSize = true,
        .visible = false,
        .box = box,
    };
}

FormDescription makeForm1()
{
    return {
        .name = "Form1",
        .captionCp1253 = form1Caption,
        .scaleMode = ScaleMode::User,
        // One unit is 0.99375 twips across and 1 twip down, so the stored
        // client width of 15105 twips measures 15200 units.
        .scale = {.left = 0.0f, .top = 0.0f, .unitWidth = 0.99375f, .unitHeight = 1.0f},
        .picture = assets::background(),
        .borderStyle = BorderStyle::FixedSingle,
        .icon = assets::icon(),
        .client = {.left = 45, .top = 330, .width = 15105, .height = 10725},
        // In descending tab order, with the timer between elements 16 and 7
        // and the label last.
        .controls = {
            picball(4, {-10320, -6720, 10815, 7350}),
            picball(3, {-4920, -7080, 5340, 7485}),
            picball(2, {-6480, -9360, 6840, 9675}),
            picball(1, {-6600, -8760, 6870, 9045}),
            picball(8, {-7200, -9240, 7590, 9555}),
            picball(11, {-11040, -8400, 11325, 8760}),
            picball(13, {-11880, -8400, 12435, 9150}),
            picball(17, {-6240, -8280, 6750, 8925}),
            picball(14, {-5760, -7920, 6480, 8355}),
            picball(15, {-6840, -7560, 7170, 7815}),
            picball(0, {-5880, -7680, 6360, 8115}),
            picball(16, {-6000, -7800, 6420, 8115}),
            TimerDescription{.name = "Timer1", .interval = 1},
            picball(7, {-8880, 720, 7500, 9585}),
            picball(10, {-6960, 0, 5610, 8835}),
            picball(9, {-5760, 360, 5700, 8895}),
            picball(12, {-6840, 720, 6240, 8535}),
            picball(5, {-8400, 720, 7590, 9555}),
            picball(6, {-8160, 240, 7500, 9585}),
            LabelDescription{
                .name = "Label2",
                .captionCp1253 = label2Caption,
                .foreColor = 0x000000FF,
                .backStyle = 0,
                .box = {.left = 13320, .top = 9720, .width = 1095, .height = 255},
                // Version 1, Greek character set 161, no style flags, weight
                // 700, 8.25 pt as 82500 ten-thousandths, then the 5-byte name.
                .font = {0x01, 0xA1, 0x00, 0x00, 0xBC, 0x02, 0x44, 0x42, 0x01, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l'},
                .mousePointer = customMousePointer,
                .mouseIcon = assets::exitCursor(),
            },
        },
    };
}

}  // namespace

const FormDescription& form1Description()
{
    static const FormDescription description = makeForm1();
    return description;
}
