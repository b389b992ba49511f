/*
 * Builds the greeting window from its stored description and wires Timer1's ticks and Label2's
 * clicks to handlers. Form_Load sets the slideshow variables in Module1 and shows the first
 * picture, each tick moves it through Module1, and the label ends the program.
 */
#include "window/Form1.h"

#include "toolkit/Application.h"

Form1::Form1(toolkit::Backend& backend) : Form1(backend, std::make_unique<Module1>())
{
}

Form1::Form1(toolkit::Backend& backend, std::unique_ptr<Module1> module)
    : Form1(backend, *module, form1Description())
{
    // Moving the pointer leaves the module in place, so module1_, bound to *module by the
    // delegated constructor, stays valid while ownModule_ keeps it alive.
    ownModule_ = std::move(module);
}

Form1::Form1(toolkit::Backend& backend, Module1& module, const toolkit::FormDescription& description)
    : Form(backend, description), picball(controlArray("picball")), module1_(module)
{
    for (const auto& timer : timers())
        if (timer->Name() == "Timer1")
            timer->onTimer = [this] { Timer1_Timer(); };
    for (const auto& label : labels())
        if (label->Name() == "Label2")
            label->onClick = [this] { Label2_Click(); };
}

void Form1::Form_Load()
{
    Module1& m = module1_;
    m.LoadTables();
    // Indices run from 0 to Count() - 1, so the switch wraps after the last.
    m.lastBall = picball.Count() - 1;
    m.ballIndex = 0;
    m.ballStep = 15;

    // From here to the end of Load a failing step is skipped silently.
    toolkit::ResumeNext onErrorResumeNext;
    onErrorResumeNext([&] { picball.Item(m.ballIndex).setVisible(true); });
    onErrorResumeNext([&] { m.ballState = Module1::MovingUpLeft; });
}

void Form1::Timer1_Timer()
{
    module1_.MoveBall(*this, module1_.ballIndex);
}

void Form1::Label2_Click()
{
    toolkit::End();
}
