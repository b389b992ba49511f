#pragma once

#include "toolkit/Form.h"
#include "window/Form1Description.h"
#include "window/Module1.h"

// The greeting window: its handlers drive the slideshow in Module1.
class Form1 : public toolkit::Form {
public:
    Form1(toolkit::Backend& backend, Module1& module,
          const toolkit::FormDescription& description = form1Description());

    toolkit::ControlArray<toolkit::PictureBox>& picball;

    void Timer1_Timer();
    void Label2_Click();

protected:
    void Form_Load() override;

private:
    Module1& module1_;
};
