#pragma once
// AGG's straight-alpha BGRA pixel format with a faster solid span: over opaque pixels, the
// common case of a shape filled onto a layer or an image, eight pixels are blended at a time
// with the very arithmetic of AGG's plain blender, so the pixels come out the same.

#include <agg_pixfmt_rgba.h>

class TVectorPixelFormatRGBA8 : public agg::pixfmt_bgra32_plain {
public:
  using agg::pixfmt_bgra32_plain::pixfmt_bgra32_plain;

  // Hides the base's span, which renderer_base calls through this type.
  void blend_solid_hspan(int x, int y, unsigned len, const color_type& c, const agg::int8u* covers);
};
