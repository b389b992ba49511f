#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/FormDescription.h"

namespace testing_support {

// The smallest file the headless back end accepts as a JPEG of a given
// size: start of image, a baseline frame header, end of image.
inline std::vector<std::uint8_t> fakeJpeg(int width, int height)
{
    return {0xFF, 0xD8,
            0xFF, 0xC0, 0x00, 0x11, 0x08,
            static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width),
            0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01,
            0xFF, 0xD9};
}

struct PictureSize {
    int width;
    int height;
};

// A form like Form1 (same scale and client area) whose control array
// picball holds one hidden, auto-sized element per given picture size,
// indexed from firstIndex on. The description keeps the picture bytes.
class SyntheticForm {
public:
    explicit SyntheticForm(const std::vector<PictureSize>& pictures, int firstIndex = 0)
    {
        for (const PictureSize& size : pictures)
            files_.push_back(fakeJpeg(size.width, size.height));
        description.name = "Synthetic";
        description.scaleMode = toolkit::ScaleMode::User;
        description.scale = {0.0f, 0.0f, 0.99375f, 1.0f};
        description.client = {45, 330, 15105, 10725};
        for (std::size_t i = 0; i < files_.size(); ++i) {
            toolkit::PictureBoxDescription box;
            box.name = "picball";
            box.index = toolkit::Int16(firstIndex + static_cast<long>(i));
            box.picture = files_[i];
            box.autoSize = true;
            box.visible = false;
            box.box = {-1500, -1500, pictures[i].width * 15L, pictures[i].height * 15L};
            description.controls.push_back(box);
        }
        description.controls.push_back(toolkit::TimerDescription{"Timer1", 1, true});
    }

    SyntheticForm(const SyntheticForm&) = delete;

    toolkit::FormDescription description;

private:
    std::vector<std::vector<std::uint8_t>> files_;
};

}  // namespace testing_support
