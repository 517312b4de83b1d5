#pragma once
// A grey pixel format on AGG's pixel-format concept for the engine's 16-bit range, where
// full intensity is 32768 (AGG's own 16-bit grey runs to 65535). Colours arrive as 8-bit
// grey with alpha and are widened through the engine's channel table.

#include <agg_basics.h>
#include <agg_color_gray.h>
#include <agg_rendering_buffer.h>

#include <cstdint>

class TVectorPixelFormatGray16 {
public:
  using color_type = agg::gray8;
  using row_data = agg::rendering_buffer::row_data;
  using cover_type = agg::cover_type;

  explicit TVectorPixelFormatGray16(agg::rendering_buffer& buffer) : FBuffer(&buffer) {}

  unsigned width() const { return FBuffer->width(); }
  unsigned height() const { return FBuffer->height(); }

  void copy_pixel(int x, int y, const color_type& c);
  void copy_hline(int x, int y, unsigned len, const color_type& c);
  void blend_pixel(int x, int y, const color_type& c, cover_type cover);
  void blend_hline(int x, int y, unsigned len, const color_type& c, cover_type cover);
  void blend_solid_hspan(int x, int y, unsigned len, const color_type& c, const cover_type* covers);

  // p + (c × (v − p)) >> 15 with c the widened product of coverage and alpha, so that full
  // coverage of an opaque colour writes the widened grey exactly.
  static uint16_t Blend(uint16_t p, uint16_t v, unsigned alpha, unsigned cover);

private:
  uint16_t* Row(int x, int y) const { return reinterpret_cast<uint16_t*>(FBuffer->row_ptr(y)) + x; }

  agg::rendering_buffer* FBuffer;
};
