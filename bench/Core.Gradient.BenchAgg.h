#pragma once
// The peer of the gradient benchmarks: AGG's span_gradient with a gradient_lut of 1024 colours
// into a pixfmt_bgra32_plain buffer of width x height (or side x side), rasterised whole.

#include <agg_gradient_lut.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_u.h>
#include <agg_span_allocator.h>
#include <agg_span_gradient.h>
#include <agg_span_interpolator_linear.h>
#include <agg_trans_affine.h>

#include <cstdint>
#include <vector>

using TAggLut = agg::gradient_lut<agg::color_interpolator<agg::rgba8>, 1024>;

// AGG's spans keep non-const references to the transform, the shape and the lut.
template <class Function>
void AggFill(std::vector<uint8_t>& pixels, int32_t width, int32_t height, Function function, TAggLut& lut,
             agg::trans_affine mtx, double d2) {
  agg::rendering_buffer rbuf(pixels.data(), width, height, width * 4);
  agg::pixfmt_bgra32_plain pixf(rbuf);
  agg::renderer_base<agg::pixfmt_bgra32_plain> rb(pixf);
  using TInterpolator = agg::span_interpolator_linear<>;
  TInterpolator interpolator(mtx);
  agg::span_gradient<agg::rgba8, TInterpolator, Function, TAggLut> span(interpolator, function, lut, 0, d2);
  agg::span_allocator<agg::rgba8> allocator;
  agg::rasterizer_scanline_aa<> ras;
  agg::scanline_u8 sl;
  ras.move_to_d(0, 0);
  ras.line_to_d(width, 0);
  ras.line_to_d(width, height);
  ras.line_to_d(0, height);
  agg::render_scanlines_aa(ras, sl, rb, allocator, span);
}

template <class Function>
void AggFill(std::vector<uint8_t>& pixels, int32_t side, Function function, TAggLut& lut, agg::trans_affine mtx,
             double d2) {
  AggFill(pixels, side, side, function, lut, mtx, d2);
}
