#include "window/Form1Description.h"

#include <array>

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

struct PicballPlace {
    long left;
    long top;
    long width;
    long height;
    int tabIndex;
};

// Design place and stored size of every picball element, by index.
constexpr std::array<PicballPlace, 18> picballPlaces = {{
    {-5880, -7680, 6360, 8115, 8},
    {-6600, -8760, 6870, 9045, 15},
    {-6480, -9360, 6840, 9675, 16},
    {-4920, -7080, 5340, 7485, 17},
    {-10320, -6720, 10815, 7350, 18},
    {-8400, 720, 7590, 9555, 1},
    {-8160, 240, 7500, 9585, 0},
    {-8880, 720, 7500, 9585, 5},
    {-7200, -9240, 7590, 9555, 14},
    {-5760, 360, 5700, 8895, 3},
    {-6960, 0, 5610, 8835, 4},
    {-11040, -8400, 11325, 8760, 13},
    {-6840, 720, 6240, 8535, 2},
    {-11880, -8400, 12435, 9150, 12},
    {-5760, -7920, 6480, 8355, 10},
    {-6840, -7560, 7170, 7815, 9},
    {-6000, -7800, 6420, 8115, 7},
    {-6240, -8280, 6750, 8925, 11},
}};

PictureBoxDescription picball(int index)
{
    const PicballPlace& place = picballPlaces[static_cast<std::size_t>(index)];
    PictureBoxDescription box;
    box.name = "picball";
    box.index = Int16(index);
    box.picture = assets::picture(index);
    box.autoSize = true;
    box.borderStyle = 0;
    box.visible = false;
    box.box = {place.left, place.top, place.width, place.height};
    box.tabIndex = place.tabIndex;
    box.setting16 = 1;
    box.setting8 = 0;
    return box;
}

LabelDescription label2()
{
    LabelDescription label;
    label.name = "Label2";
    label.captionCp1253 = label2Caption;
    label.foreColor = 0x000000FF;
    label.backStyle = 0;
    label.box = {13320, 9720, 1095, 255};
    // Version 1, Greek character set 161, no style flags, weight 700,
    // 8.25 pt as 82500 ten-thousandths, then the 5-byte name "Arial".
    label.font = {0x01, 0xA1, 0x00, 0x00, 0xBC, 0x02, 0x44, 0x42, 0x01, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l'};
    label.mousePointer = 99;
    label.mouseIcon = assets::exitCursor();
    label.tabIndex = 6;
    return label;
}

FormDescription makeForm1()
{
    FormDescription form;
    form.name = "Form1";
    form.captionCp1253 = form1Caption;
    form.scaleMode = 0;
    // One unit is 0.99375 twips across and 1 twip down, so the stored client
    // width of 15105 twips measures 15200 units.
    form.scale = {0.0f, 0.0f, 0.99375f, 1.0f};
    form.settingAfterScale = 0;
    form.picture = assets::background();
    form.borderStyle = 1;
    form.icon = assets::icon();
    form.linkTopic = "Form1";
    form.client = {45, 330, 15105, 10725};

    // Stored in descending tab order, with the timer between elements 16
    // and 7 and the label last.
    for (int index : {4, 3, 2, 1, 8, 11, 13, 17, 14, 15, 0, 16})
        form.controls.push_back(picball(index));
    form.controls.push_back(TimerDescription{"Timer1", 1, true});
    for (int index : {7, 10, 9, 12, 5, 6})
        form.controls.push_back(picball(index));
    form.controls.push_back(label2());
    return form;
}

}  // namespace

const FormDescription& form1Description()
{
    static const FormDescription description = makeForm1();
    return description;
}
