#pragma once

#include <memory>

#include "toolkit/Form.h"
#include "window/Form1Description.h"
#include "window/Module1.h"

// The greeting window: its handlers drive the slideshow in Module1.
class Form1 : public toolkit::Form {
public:
    // The program's own window, with a Module1 of its own for the run.
    explicit Form1(toolkit::Backend& backend);
    Form1(toolkit::Backend& backend, Module1& module,
          const toolkit::FormDescription& description = form1Description());

    toolkit::ControlArray<toolkit::PictureBox>& picball;

    void Timer1_Timer();
    void Label2_Click();

protected:
    void Form_Load() override;

private:
    Form1(toolkit::Backend& backend, std::unique_ptr<Module1> module);

    std::unique_ptr<Module1> ownModule_;
    Module1& module1_;
};
