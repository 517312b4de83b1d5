/* The program's own filter library, loaded from beside the program at every start: Invert,
 * Box Blur and Desaturate on the active layer of the active document. Each shows a different
 * way to reach the pixels: the area iterator, pixel fetchers and rows of a data object. */
#include "plugins/velmira_plugin.h"

#include <stddef.h>
#include <string.h>

#define FILTER_INVERT "filter.invert"
#define FILTER_BOX_BLUR "filter.boxblur"
#define FILTER_DESATURATE "filter.desaturate"

/* Colour channels of 8 and 16 bits; alpha and impasto depth are left alone. */
#define FULL8 255u
#define FULL16 32768u

static int32_t SameName(const char* a, const char* b) {
  if (!a || !b)
    return 0;
  while (*a && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

static int32_t Register(TPluginMainBlock* main) {
  TPluginRegisterBlock* reg = main->RegisterBlock;
  /* RGB8, RGBA8, RGB16 and RGBA16 layers. */
  const uint32_t modes = 0x33;
  if (reg->RegisterFilter(FILTER_INVERT, u"Adjust", u"Invert", modes) != PLUGIN_OK ||
      reg->RegisterFilter(FILTER_BOX_BLUR, u"Blur", u"Box Blur", modes) != PLUGIN_OK ||
      reg->RegisterFilter(FILTER_DESATURATE, u"Adjust", u"Desaturate", modes) != PLUGIN_OK)
    return PLUGIN_ERROR;
  return PLUGIN_OK;
}

static pPluginLayerObject ActiveLayer(TPluginMainBlock* main) {
  TPluginDocumentBlock* documents = (TPluginDocumentBlock*)main->GetBlock(PLUGIN_BLOCK_DOCUMENT);
  TPluginLayerBlock* layers = (TPluginLayerBlock*)main->GetBlock(PLUGIN_BLOCK_LAYER);
  pPluginDocumentObject document = documents ? documents->GetActive() : NULL;
  return document && layers ? layers->GetActive(document) : NULL;
}

static uint16_t Load16(const uint8_t* p) {
  uint16_t v;
  memcpy(&v, p, 2);
  return v;
}

static void Store16(uint8_t* p, uint16_t v) {
  memcpy(p, &v, 2);
}

/* ---- Invert: the area iterator, clip by clip on every worker ------------------------- */

/* C: 2 RGB8, 3 RGBA8, 6 RGB16, 7 RGBA16. Each colour channel v becomes full - v. */
static void InvertClip(TPluginRect r, uint8_t* b, int32_t c, void* d) {
  const size_t pixels = (size_t)(r.X2 - r.X1) * (size_t)(r.Y2 - r.Y1);
  const int wide = c == 6 || c == 7;
  const size_t bpp = c == 2 ? 3 : c == 3 ? 4 : c == 6 ? 6 : 8;
  size_t i, k;
  (void)d;
  if (c != 2 && c != 3 && c != 6 && c != 7)
    return;
  for (i = 0; i < pixels; ++i, b += bpp)
    for (k = 0; k < 3; ++k)
      if (wide) {
        const uint16_t v = Load16(b + 2 * k);
        Store16(b + 2 * k, (uint16_t)(v >= FULL16 ? 0 : FULL16 - v));
      } else {
        b[k] = (uint8_t)(FULL8 - b[k]);
      }
}

static int32_t Invert(TPluginMainBlock* main) {
  TPluginAreaIteratorBlock* iterator = (TPluginAreaIteratorBlock*)main->GetBlock(PLUGIN_BLOCK_AREA_ITERATOR);
  pPluginLayerObject layer = ActiveLayer(main);
  if (!iterator || !layer)
    return PLUGIN_INVALID;
  return iterator->ProcessWithSel(layer, PLUGIN_ITERATE_PARALLEL | PLUGIN_ITERATE_COLOR, InvertClip, NULL);
}

/* ---- Box Blur: fetchers reading the layer as it was, writing the layer ---------------- */

static int32_t BoxBlur(TPluginMainBlock* main) {
  TPluginDataAccessBlock* access = (TPluginDataAccessBlock*)main->GetBlock(PLUGIN_BLOCK_DATA_ACCESS);
  TPluginPixelFetcherBlock* fetchers = (TPluginPixelFetcherBlock*)main->GetBlock(PLUGIN_BLOCK_PIXEL_FETCHER);
  pPluginLayerObject layer = ActiveLayer(main);
  pPluginDataObject before, target;
  pPluginPixelFetcherObject reader, writer;
  TPluginSize size;
  int32_t x, y, dx, dy, k, channels, wide, bpp;
  uint8_t pixel[8], sample[8];
  if (!access || !fetchers || !layer)
    return PLUGIN_INVALID;
  /* The undo copy is the layer before this filter's first write: the blur reads only it. */
  before = access->GetLayerData(layer, 1);
  target = access->GetLayerData(layer, 0);
  if (!before || !target)
    return PLUGIN_INVALID;
  reader = fetchers->CreateNew(before, PLUGIN_TRUE);
  writer = fetchers->CreateNew(target, PLUGIN_FALSE);
  if (!reader || !writer || reader->SetEdgeMode(reader, 3) != PLUGIN_OK)
    return PLUGIN_ERROR;
  size = target->GetSize(target);
  bpp = target->GetBpp(target);
  wide = target->GetColorFormat(target) >= PLUGIN_FORMAT_GRAY16;
  channels = wide ? bpp / 2 : bpp;
  for (y = 0; y < size.Height; ++y)
    for (x = 0; x < size.Width; ++x) {
      uint32_t sums[4] = {0, 0, 0, 0};
      for (dy = -1; dy <= 1; ++dy)
        for (dx = -1; dx <= 1; ++dx) {
          if (reader->GetPixel(reader, x + dx, y + dy, sample) != PLUGIN_OK)
            return PLUGIN_ERROR;
          for (k = 0; k < channels; ++k)
            sums[k] += wide ? Load16(sample + 2 * k) : sample[k];
        }
      for (k = 0; k < channels; ++k) {
        const uint32_t mean = (sums[k] + 4) / 9;
        if (wide)
          Store16(pixel + 2 * k, (uint16_t)mean);
        else
          pixel[k] = (uint8_t)mean;
      }
      if (writer->SetPixel(writer, x, y, pixel) != PLUGIN_OK)
        return PLUGIN_ERROR;
    }
  return PLUGIN_OK;
}

/* ---- Desaturate: whole rows of a data object ----------------------------------------- */

/* Rec. 601 luma in fixed point: (299 R + 587 G + 114 B) / 1000, rounded. */
static uint32_t Luma(uint32_t b, uint32_t g, uint32_t r) {
  return (299 * r + 587 * g + 114 * b + 500) / 1000;
}

static int32_t Desaturate(TPluginMainBlock* main) {
  TPluginDataAccessBlock* access = (TPluginDataAccessBlock*)main->GetBlock(PLUGIN_BLOCK_DATA_ACCESS);
  TPluginMemoryBlock* memory = (TPluginMemoryBlock*)main->GetBlock(PLUGIN_BLOCK_MEMORY);
  pPluginLayerObject layer = ActiveLayer(main);
  pPluginDataObject data;
  TPluginSize size;
  int32_t x, y, bpp, wide, result = PLUGIN_OK;
  uint8_t* row = NULL;
  if (!access || !memory || !layer)
    return PLUGIN_INVALID;
  data = access->GetLayerData(layer, 0);
  if (!data)
    return PLUGIN_INVALID;
  size = data->GetSize(data);
  bpp = data->GetBpp(data);
  wide = data->GetColorFormat(data) >= PLUGIN_FORMAT_GRAY16;
  if (bpp < 3 || memory->Alloc((void**)&row, (uint64_t)size.Width * (uint64_t)bpp) != PLUGIN_OK)
    return PLUGIN_ERROR;
  for (y = 0; y < size.Height && result == PLUGIN_OK; ++y) {
    result = data->GetRow(data, y, row);
    for (x = 0; x < size.Width && result == PLUGIN_OK; ++x) {
      uint8_t* p = row + (size_t)x * (size_t)bpp;
      if (wide) {
        const uint16_t v = (uint16_t)Luma(Load16(p), Load16(p + 2), Load16(p + 4));
        Store16(p, v);
        Store16(p + 2, v);
        Store16(p + 4, v);
      } else {
        p[0] = p[1] = p[2] = (uint8_t)Luma(p[0], p[1], p[2]);
      }
    }
    if (result == PLUGIN_OK)
      result = data->SetRow(data, y, row);
  }
  memory->Release((void**)&row);
  return result;
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  if (Selector == PLUGIN_SELECTOR_REGISTER)
    return Register(MainBlock);
  if (Selector != PLUGIN_SELECTOR_RUN && Selector != PLUGIN_SELECTOR_RUN_SILENT)
    return PLUGIN_NOT_AVAILABLE;
  if (SameName(Name, FILTER_INVERT))
    return Invert(MainBlock);
  if (SameName(Name, FILTER_BOX_BLUR))
    return BoxBlur(MainBlock);
  if (SameName(Name, FILTER_DESATURATE))
    return Desaturate(MainBlock);
  return PLUGIN_NOT_AVAILABLE;
}
