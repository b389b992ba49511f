#pragma once

#include <memory>

#include "toolkit/Backend.h"

namespace toolkit {

// The back end of the platform the program was built for, ready to show a
// window; each platform's back end defines it. Where no window can be
// opened (no display), it prints one line on stderr and returns null.
std::unique_ptr<Backend> makePlatformBackend();

}  // namespace toolkit
