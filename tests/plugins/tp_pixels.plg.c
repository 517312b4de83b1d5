/* A filter that drives the pixel blocks through the plug-in interface itself, so that records
 * passed and returned by value (areas, sizes, colours) cross it as a plug-in compiled apart
 * passes them. Every answer goes to the scenario's results. */
#include "tests/plugins/TestPlugin.PixelScenario.h"

#include <string.h>

_Static_assert(sizeof(TPluginDataAccessBlock) == 44, "data access block");
_Static_assert(sizeof(TPluginDataObject) == 88, "data object");
_Static_assert(sizeof(TPluginPixelFetcherBlock) == 12, "fetcher block");
_Static_assert(sizeof(TPluginPixelFetcherObject) == 40, "fetcher");
_Static_assert(sizeof(TPluginAreaIteratorBlock) == 44, "area iterator block");
_Static_assert(sizeof(TPluginConvertBlock) == 116, "convert block");
_Static_assert(sizeof(TPluginMemoryBlock) == 44, "memory block");

/* PLGMain sets this on each call other than registration and returns at once when it is NULL, so
   the functions below use it unchecked. */
static TPixelScenario* S;

/* A result is known only by its position. Adding, removing or reordering a call shifts all later
   results, and whoever reads them must follow. Values beyond the limit are dropped. */
static void R(int32_t value) {
  if (S->Count < TP_PIXEL_MAX_RESULTS)
    S->Results[S->Count++] = value;
}

/* Clips as the iterator hands them: X1, Y1, X2, Y2 and C of each, at most six. */
typedef struct TClips {
  int32_t Count;
  int32_t Values[6][5];
} TClips;

static void RecordClip(TPluginRect r, uint8_t* b, int32_t c, void* d) {
  TClips* clips = (TClips*)d;
  (void)b;
  if (clips->Count < 6) {
    int32_t* v = clips->Values[clips->Count];
    v[0] = r.X1;
    v[1] = r.Y1;
    v[2] = r.X2;
    v[3] = r.Y2;
    v[4] = c;
  }
  /* The count goes on past six, so it gives the true number of clips even when only the first six
     are stored. */
  ++clips->Count;
}

static void Access(TPluginDataAccessBlock* a, pPluginLayerObject layer, pPluginDocumentObject document) {
  pPluginDataObject data = a->GetLayerData(layer, 0);
  pPluginDataObject copy = a->GetLayerData(layer, 1);
  pPluginDataObject scratch = a->CreateNewData(10, 10, PLUGIN_FORMAT_IMPASTO8);
  pPluginDataObject image = a->GetImageData(document, 8);
  /* The right edge, 5, lies left of the left edge, 10, so this area is inverted in X only. */
  TPluginRect inverted = {10, 10, 5, 20};
  /* With right and bottom edges exclusive this is the single pixel at x = 3, y = 4, which is why
     four bytes of colour are enough for it. */
  TPluginRect pixel = {3, 4, 4, 5};
  uint8_t bytes[16] = {0};
  uint8_t white[4] = {255, 255, 255, 255};
  TPluginSize size = data->GetSize(data);
  R(a->BlockVersion);
  R(size.Width);
  R(size.Height);
  R(data->GetColorFormat(data));
  R(data->GetBpp(data));
  R(a->GetLayerData(layer, 4) == NULL);
  R(a->CreateNewData(10, 10, 8) == NULL);
  R(scratch->GetArea(scratch, pixel, bytes));
  /* Three bytes are packed into one decimal number: 10, 20, 30 reads as 10020030. The largest,
     255255255, still fits 32 bits. */
  R(bytes[0] * 1000000 + bytes[1] * 1000 + bytes[2]);
  R(data->GetArea(data, inverted, bytes));
  R(data->SetArea(data, inverted, bytes));
  R(data->SetArea(data, pixel, white));
  R(copy->SetArea(copy, pixel, white));
  R(copy->GetArea(copy, pixel, bytes));
  /* The bytes were read back from the copy after white was written to it, so 1 means that the
     write took effect there. */
  R(bytes[0] == 255 && bytes[1] == 255 && bytes[2] == 255 && bytes[3] == 255);
  size = image->GetSize(image);
  R(size.Width);
  R(size.Height);
  R(image->SetRow(image, 0, bytes));
}

static void Fetch(TPluginDataAccessBlock* a, TPluginPixelFetcherBlock* f, pPluginLayerObject layer) {
  pPluginDataObject data = a->GetLayerData(layer, 0);
  pPluginPixelFetcherObject fetcher = f->CreateNew(data, PLUGIN_TRUE);
  TColorRGBA8 background = {10, 20, 30, 255};
  uint8_t inside[4], outside[4];
  R(f->BlockVersion);
  R(f->CreateNew(NULL, PLUGIN_FALSE) == NULL);
  R(fetcher->SetEdgeMode(fetcher, 2));
  R(fetcher->GetPixel(fetcher, 299, 7, inside));
  R(fetcher->GetPixel(fetcher, -1, 7, outside));
  /* The result is 1 when x = -1 reads the same colour as x = 299, as wrapping round does in a
     layer 300 pixels wide. */
  R(memcmp(inside, outside, 4) == 0);
  R(fetcher->SetEdgeMode(fetcher, 5));
  R(fetcher->SetBGColor(fetcher, background));
  /* The point lies above the top edge, so under this edge mode the answer can show the background
     set just before, 10020030 when packed. */
  R(fetcher->GetPixel(fetcher, 0, -1, outside));
  R(outside[0] * 1000000 + outside[1] * 1000 + outside[2]);
  /* Alpha has a result of its own, because a fourth group of three digits would not fit 32 bits. */
  R(outside[3]);
  R(fetcher->SetEdgeMode(fetcher, 6));
}

static void Iterate(TPluginAreaIteratorBlock* it, pPluginLayerObject layer) {
  TClips clips;
  int32_t i, k;
  /* Clips that never arrive stay zero, so the loop below records 30 values in any case and later
     results keep their positions. */
  memset(&clips, 0, sizeof(clips));
  R(it->BlockVersion);
  R(it->ProcessNoSel(layer, 0x12, RecordClip, &clips));
  R(clips.Count);
  for (i = 0; i < 6; ++i)
    for (k = 0; k < 5; ++k)
      R(clips.Values[i][k]);
  R(it->ProcessNoSel(layer, 0x2, NULL, &clips));
  R(it->ProcessNoSel(NULL, 0x2, RecordClip, &clips));
  R(it->LockUnLockData(PLUGIN_TRUE));
  R(it->GetMaxThreads() > 0);
}

static void Convert(TPluginConvertBlock* c) {
  TColorGray8 g8 = 255;
  TColorGray16 g16 = 0;
  TColorRGB8 rgb = {0, 128, 255};
  TColorRGB16 rgb16;
  /* These values lie on either side of a rounding step on the scale to 32768: 64 * 255 / 32768 is
     about 0.498 and 65 * 255 / 32768 about 0.506, so rounding to nearest gives 0 and 1. */
  uint16_t values[2] = {64, 65};
  uint8_t narrowed[2];
  R(c->BlockVersion);
  /* The target starts at 0, so a conversion that wrote nothing would show in the next result. */
  R(c->Gray8To16(&g8, &g16));
  R(g16);
  R(c->RGB8To16(&rgb, &rgb16));
  R(rgb16.G);
  R(c->Buffer16To8(values, narrowed, 2));
  R(narrowed[0]);
  R(narrowed[1]);
  R(c->Buffer8To16(&g8, &g16, 0));
}

static void Memory(TPluginMemoryBlock* m) {
  void* p = NULL;
  void* copy;
  R(m->BlockVersion);
  R(m->Alloc(&p, 0));
  R(p == NULL);
  R(m->Alloc(&p, 0xFFFFFFFFFFFFFFFFull));
  R(m->Alloc(&p, 100));
  /* Release takes the address of the pointer and may change it, so the copy keeps the old value.
     The second release then passes an address that has already been given back, and the host's
     answer is recorded. */
  copy = p;
  R(m->Release(&p));
  R(m->Release(&copy));
  R(m->Release(NULL));
  R(m->Available() > 0);
}

/* A walk on every worker whose callback asks the host for the pointer position, which the
 * host answers on the main thread: the filter completes only when the main thread serves the
 * workers while it runs the walk. */
typedef struct TAsking {
  TPluginHostBlock* Host;
  int32_t Calls;
} TAsking;

static void AskClip(TPluginRect r, uint8_t* b, int32_t c, void* d) {
  /* The walk is started with the thread record flag, so the callback gets a record for the thread,
     and the pointer given to ProcessNoSel is in its Data. */
  const TPluginIteratorThread* record = (const TPluginIteratorThread*)d;
  TAsking* asking = (TAsking*)record->Data;
  (void)r;
  (void)b;
  (void)c;
  asking->Host->GetCursorPos();
  /* Workers share one TAsking, so the increment must be atomic. Relaxed order is enough, as the
     counter guards no other data. */
  __atomic_add_fetch(&asking->Calls, 1, __ATOMIC_RELAXED);
}

static void AskTheMainThread(TPluginMainBlock* main, pPluginLayerObject layer) {
  TPluginAreaIteratorBlock* it = (TPluginAreaIteratorBlock*)main->GetBlock(PLUGIN_BLOCK_AREA_ITERATOR);
  /* This lives on the stack and the workers use it, so the walk must be over before this function
     returns. */
  TAsking asking = {main->HostBlock, 0};
  R(it->ProcessNoSel(layer, PLUGIN_ITERATE_PARALLEL | PLUGIN_ITERATE_COLOR | PLUGIN_ITERATE_NO_WRITE |
                                PLUGIN_ITERATE_THREAD_RECORD,
                     AskClip, &asking));
  R(asking.Calls);
}

static int32_t Register(TPluginMainBlock* main) {
  if (main->RegisterBlock->RegisterFilter("tpx.ui", u"Test", u"Asking the main thread", 0x1FF) != PLUGIN_OK)
    return PLUGIN_ERROR;
  return main->RegisterBlock->RegisterFilter("tpx.pixels", u"Test", u"Pixel blocks", 0x1FF);
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  TPluginDocumentBlock* d;
  TPluginLayerBlock* l;
  TPluginDataAccessBlock* a;
  pPluginDocumentObject document;
  pPluginLayerObject layer;
  if (Selector == PLUGIN_SELECTOR_REGISTER)
    return Register(MainBlock);
  /* The scenario is fetched anew for each call, before the first result can be recorded. */
  S = (TPixelScenario*)MainBlock->GetBlock(TP_PIXEL_SCENARIO_BLOCK);
  if (!S || (Selector != PLUGIN_SELECTOR_RUN && Selector != PLUGIN_SELECTOR_RUN_SILENT))
    return PLUGIN_OK;
  d = (TPluginDocumentBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_DOCUMENT);
  l = (TPluginLayerBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_LAYER);
  a = (TPluginDataAccessBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_DATA_ACCESS);
  document = d->GetActive();
  layer = l->GetActive(document);
  /* This filter records only its own two results. Any other name, or none, runs the whole pixel
     sequence below. */
  if (Name && strcmp(Name, "tpx.ui") == 0) {
    AskTheMainThread(MainBlock, layer);
    return PLUGIN_OK;
  }
  /* The order of these calls sets the order of the results, since they all append to the same
     list. */
  Access(a, layer, document);
  Fetch(a, (TPluginPixelFetcherBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_PIXEL_FETCHER), layer);
  Iterate((TPluginAreaIteratorBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_AREA_ITERATOR), layer);
  Convert((TPluginConvertBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_CONVERT));
  Memory((TPluginMemoryBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_MEMORY));
  return PLUGIN_OK;
}
