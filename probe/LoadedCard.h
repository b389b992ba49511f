#pragma once

#include <memory>

#include "toolkit/FormDescription.h"
#include "toolkit/headless/HeadlessBackend.h"
#include "window/Form1.h"
#include "window/Form1Description.h"
#include "window/Module1.h"

// Form1 after Load on the headless back end, with its Module1 in reach:
// how the probe, the benchmarks and the tests run the card's logic without
// a display. A synthetic description must outlive the card.
struct LoadedCard {
    explicit LoadedCard(const toolkit::FormDescription& description = form1Description())
        : module(std::make_unique<Module1>()), form(std::make_unique<Form1>(backend, *module, description))
    {
        form->raiseLoad();
    }

    // The form goes first, then its module, then the back end whose
    // pictures it holds.
    toolkit::headless::HeadlessBackend backend;
    std::unique_ptr<Module1> module;
    std::unique_ptr<Form1> form;
};
