#pragma once

#include <cstdint>
#include <vector>

// Draws the window icon's tree (star, three tiers with garlands and baubles,
// trunk) as shapes rather than pixels, so that the desktop's larger theme
// icons show the same picture sharply at any size. The result is SIZE x SIZE
// straight RGBA, top row first.
std::vector<std::uint8_t> drawTreeIcon(int size);
