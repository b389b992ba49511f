#pragma once

// Soft edges: a layer drawn apart, blurred and composited. Three box passes
// approximate a Gaussian, on premultiplied ARGB.

#include <cairo.h>

#include <functional>

#include "tools/pictures/Paint.h"

namespace pictures {

void boxBlur(cairo_surface_t* s, int r);

// Draws into a layer of the canvas' size, blurs it and composites it.
void blurred(cairo_t* cr, double radius, double alpha, cairo_operator_t op, const std::function<void(cairo_t*)>& draw);

// A blurred copy of a filled path, used for soft shadows.
void softShadow(cairo_t* cr, double radius, double alpha, const std::function<void(cairo_t*)>& path, Rgb c = {0, 0, 0});

}  // namespace pictures
