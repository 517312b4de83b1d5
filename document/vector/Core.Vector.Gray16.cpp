#include "document/vector/Core.Vector.Gray16.h"

#include "engine/composite/ZTK.ColorConversion.h"

uint16_t TVectorPixelFormatGray16::Blend(uint16_t p, uint16_t v, unsigned alpha, unsigned cover) {
  const int32_t c = Channel8To16[((cover + 1) * alpha) >> 8];
  return uint16_t(p + ((c * (int32_t(v) - int32_t(p))) >> 15));
}

void TVectorPixelFormatGray16::copy_pixel(int x, int y, const color_type& c) { *Row(x, y) = Channel8To16[c.v]; }

void TVectorPixelFormatGray16::copy_hline(int x, int y, unsigned len, const color_type& c) {
  const uint16_t v = Channel8To16[c.v];
  uint16_t* p = Row(x, y);
  for (unsigned i = 0; i < len; ++i)
    p[i] = v;
}

void TVectorPixelFormatGray16::blend_pixel(int x, int y, const color_type& c, cover_type cover) {
  if (c.a == 0)
    return;
  uint16_t* p = Row(x, y);
  *p = c.a == 255 && cover == agg::cover_mask ? Channel8To16[c.v] : Blend(*p, Channel8To16[c.v], c.a, cover);
}

void TVectorPixelFormatGray16::blend_hline(int x, int y, unsigned len, const color_type& c, cover_type cover) {
  if (c.a == 0)
    return;
  if (c.a == 255 && cover == agg::cover_mask) {
    copy_hline(x, y, len, c);
    return;
  }
  const uint16_t v = Channel8To16[c.v];
  uint16_t* p = Row(x, y);
  for (unsigned i = 0; i < len; ++i)
    p[i] = Blend(p[i], v, c.a, cover);
}

void TVectorPixelFormatGray16::blend_solid_hspan(int x, int y, unsigned len, const color_type& c,
                                                 const cover_type* covers) {
  if (c.a == 0)
    return;
  const uint16_t v = Channel8To16[c.v];
  uint16_t* p = Row(x, y);
  for (unsigned i = 0; i < len; ++i) {
    const unsigned cover = covers[i];
    if (c.a == 255 && cover == agg::cover_mask)
      p[i] = v;
    else if (cover != 0)
      p[i] = Blend(p[i], v, c.a, cover);
  }
}
