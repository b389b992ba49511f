#pragma once

#include <memory>

#include "toolkit/Backend.h"

namespace toolkit {

// The back end of the platform the program was built for; each platform's
// back end defines it. Where no window can be opened (no display), opening
// one throws an exception that says so.
std::unique_ptr<Backend> makePlatformBackend();

}  // namespace toolkit
