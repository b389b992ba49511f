#include "window/Module1.h"

#include "window/Form1.h"

#include "toolkit/Single.h"

using toolkit::addSingle;
using toolkit::subSingle;

void Module1::MoveBall(Form1& form, toolkit::Int16& ballNo)
{
    toolkit::ControlArray<toolkit::PictureBox>& picball = form.picball;
    // Every access looks the picture up anew: the index may change mid-tick.
    auto current = [&]() -> toolkit::PictureBox& { return picball.Item(ballNo); };
    // The right and bottom limits subtract a size in scale units from the
    // window's outer size in twips; they are read afresh at every test so
    // that they follow the window as it is now.
    auto rightLimit = [&] {
        float formWidth = form.Width();
        float width = current().Width();
        return subSingle(formWidth, width);
    };
    auto bottomLimit = [&] {
        float formHeight = form.Height();
        float height = current().Height();
        return subSingle(formHeight, height);
    };
    // A limit test reads the limit's two sizes first, then the position.
    auto reachesRight = [&] {
        float limit = rightLimit();
        float left = current().Left();
        return limit <= left;
    };
    auto reachesBottom = [&] {
        float limit = bottomLimit();
        float top = current().Top();
        return limit <= top;
    };
    auto move = [&](float dx, float dy) {
        float left = current().Left();
        float top = current().Top();
        current().Move(addSingle(left, dx), addSingle(top, dy));
    };
    const float step = ballStep.toSingle();

    switch (long(ballState)) {
    case MovingUpLeft:
        move(-step, -step);
        if (current().Left() <= 0.0f) {
            // A picture whose up-right step would reach the right limit at
            // once would turn back here on the next tick, and so on for
            // ever, climbing; its path ends instead.
            float limit = rightLimit();
            float left = current().Left();
            ballState = limit <= addSingle(left, step) ? SwitchingPicture : MovingUpRight;
        } else if (current().Top() <= 0.0f) {
            ballState = SwitchingPicture;
        }
        break;
    case MovingUpRight:
        move(step, -step);
        if (reachesRight())
            ballState = MovingUpLeft;
        else if (current().Top() <= 0.0f)
            ballState = MovingDownRight;
        break;
    case MovingDownRight:
        move(step, step);
        if (reachesRight())
            ballState = SwitchingPicture;
        else if (reachesBottom())
            ballState = MovingUpRight;
        break;
    case SwitchingPicture: {
        move(-step, step);
        ballState = MovingUpLeft;
        current().setVisible(false);
        ballIndex = ballIndex + 1;
        if (ballIndex > lastBall)
            ballIndex = 0;
        current().setVisible(true);
        // Park the new picture by its own size, its bottom-right corner on
        // the client area's top-left corner.
        float width = current().Width();
        float height = current().Height();
        current().Move(-width, -height);
        break;
    }
    default:
        break;
    }
}
