/* A filter that drives the document, layer, selection, selection channel, guides and Exif
 * blocks through the scenario the test chose, appending every answer to the scenario's
 * results. The test opens document A (id 11, the filter's own, 200 x 100, RGB8: background,
 * pixel layer P, group G, text layer T) and document B (id 12, 50 x 40, RGB16: background and
 * a group). */
#include "tests/plugins/TestPlugin.DocScenario.h"

#include <string.h>

/* The blocks are a 4-byte version followed by pointers without padding: 4 + 4 * 8 = 36 for the
   document block and 4 + 5 * 8 = 44 for the layer block. */
_Static_assert(sizeof(TPluginDocumentBlock) == 36, "document block");
_Static_assert(sizeof(TPluginDocumentObject) == 136, "document handle");
_Static_assert(sizeof(TPluginLayerBlock) == 44, "layer block");
_Static_assert(sizeof(TPluginLayerObject) == 280, "layer handle");
_Static_assert(sizeof(TPluginSelectionChannelBlock) == 44, "channel block");
_Static_assert(sizeof(TPluginSelectionChannelObject) == 40, "channel handle");
_Static_assert(sizeof(TPluginSelectionBlock) == 60, "selection block");
_Static_assert(sizeof(TPluginGuidesBlock) == 60, "guides block");
_Static_assert(sizeof(TPluginExifBlock) == 52, "Exif block");

/* Set by PLGMain before a scenario starts; R, CopyText and Exif use it unchecked. */
static TDocScenario* S;

/* Results are known only by their position, so an added or moved call shifts all later ones. Once
   the array is full, further values are dropped and Count stays at the maximum. */
static void R(int32_t value) {
  if (S->Count < TP_DOC_MAX_RESULTS)
    S->Results[S->Count++] = value;
}

/* Cuts the text to TP_DOC_TEXT - 1 units plus the terminator; NULL becomes an empty text. */
static void CopyText(const char16_t* from) {
  size_t i = 0;
  if (from)
    for (; from[i] && i + 1 < TP_DOC_TEXT; ++i)
      S->Text[i] = from[i];
  S->Text[i] = 0;
}

/* A null text is never the same as another, not even as a second null. */
static int32_t Same16(const char16_t* a, const char16_t* b) {
  size_t i = 0;
  if (!a || !b)
    return 0;
  for (; a[i] && a[i] == b[i]; ++i) {
  }
  return a[i] == b[i];
}

static void Documents(TPluginDocumentBlock* d, TPluginLayerBlock* l) {
  TPluginRect area = {0, 0, 10, 10};
  TColorRGB8 color = {1, 2, 3};
  uint8_t bytes[4] = {0, 0, 0, 0};
  /* -5 and 1000 lie outside the open documents, yet the answers are used without a null check: Get
     must give a valid handle for any index while documents are open. */
  pPluginDocumentObject first = d->Get(-5), last = d->Get(1000), a1 = d->GetActive(), a2 = d->GetActive();
  TColorRGB8 paper = d->Get(0)->GetPaperColor(NULL);
  TPluginPoint at = {5, 5};
  uint32_t format;
  R(d->BlockVersion);
  R(first->GetSize(first).Width);
  R(last->GetSize(last).Width);
  /* Two requests for the active document are compared by pointer and then by ID, as identity lies
     in the ID and not in the handle. */
  R(a1 != a2);
  R(a1->ID == a2->ID && a1->ID == first->ID);
  R(d->GetCount());
  /* Each SetDPI is followed by GetDPI, so the results show both the answer to an out-of-range
     value and what it left behind. */
  R(first->SetDPI(first, 0));
  R(first->GetDPI(first));
  R(first->SetDPI(first, 5000));
  R(first->GetDPI(first));
  R(first->RepaintEx(first, &area, 2));
  R(first->RepaintEx(first, &area, 0));
  R(first->Repaint(first));
  R(paper.R + paper.G + paper.B);
  R(first->SetPaperColor(NULL, &color));
  /* A zero width, a width of 25001 and format 6 are tried one at a time with the other arguments
     kept ordinary; 1 is recorded when no document is made. */
  R(d->CreateNew(NULL, 0, 10, 0) == NULL);
  R(d->CreateNew(u"wide", 25001, 10, 0) == NULL);
  R(d->CreateNew(NULL, 10, 10, 6) == NULL);
  /* Formats 0 to 5 must all succeed, since the new document is used unchecked. A missing first
     layer is recorded as -9. */
  for (format = 0; format < 6; ++format) {
    pPluginDocumentObject created = d->CreateNew(NULL, 30, 20, format);
    pPluginLayerObject layer = l->Get(created, 0);
    R(created->GetColorMode(created));
    R(l->GetCount(created));
    R(layer ? layer->GetStyle(layer) : -9);
    if (format == 0)
      CopyText(created->GetFileName(created));
  }
  R(first->GetColorAt(first, at, 0, NULL));
  R(first->GetColorAt(first, at, 0, bytes));
  R(bytes[0] + bytes[1] + bytes[2] + bytes[3]);
  R(first->GetIdentID(first));
  R(first->SetModified(first, PLUGIN_TRUE));
  R(first->GetModified(first));
  R(a1->Close(a1));
  R(last->Close(last));
  /* The handle is used again after Close, so it must remain callable when its document is gone. */
  R(last->GetSize(last).Width);
  R(last->GetDPI(last));
  R(d->GetCount());
}

static void Layers(TPluginDocumentBlock* d, TPluginLayerBlock* l) {
  pPluginDocumentObject a = d->Get(0), b = d->Get(1);
  /* Indexes 0 to 3 follow the order in which the test builds document A. Index 1000 is out of
     range, and its answer too is used without a null check. */
  pPluginLayerObject bg = l->Get(a, 0), p = l->Get(a, 1), g = l->Get(a, 2), t = l->Get(a, 3), top = l->Get(a, 1000);
  pPluginLayerObject foreignGroup = l->Get(b, 1);
  TPluginPoint position;
  R(l->BlockVersion);
  R(l->GetCount(a));
  R(top->GetStyle(top));
  R(bg->GetStyle(bg));
  R(p->GetStyle(p));
  R(g->GetStyle(g));
  R(p->GetOpacity(p));
  R(p->SetOpacity(p, 128));
  R(p->GetOpacity(p));
  R(p->SetOpacity(p, 255));
  R(p->GetOpacity(p));
  R(p->GetBlendMode(p));
  R(p->SetBlendMode(p, 17));
  R(p->GetBlendMode(p));
  /* 99 and -1 are tried after the accepted mode 17; the reads in between show whether either
     changed it. */
  R(p->SetBlendMode(p, 99));
  R(p->GetBlendMode(p));
  R(p->SetBlendMode(p, -1));
  R(p->GetBlendMode(p));
  R(bg->SetOpacity(bg, 10));
  R(g->SetOpacity(g, 10));
  R(bg->SetBlendMode(bg, 2));
  R(g->SetBlendMode(g, 2));
  R(bg->GetBlendMode(bg));
  R(g->GetBlendMode(g));
  position = g->GetPosition(g);
  /* A group has no position of its own: both coordinates are expected to be the largest 32-bit
     value. */
  R(position.X == 2147483647 && position.Y == 2147483647);
  position = p->GetPosition(p);
  R(position.X);
  R(position.Y);
  /* The position still holds that of layer P, read just above. */
  R(bg->SetPosition(bg, position));
  R(bg->SetProperties(bg, 0));
  R((int32_t)bg->GetProperties(bg));
  R(t->SetTextFontStyle(t, 1));
  R(t->GetTextFontStyle(t));
  R(t->SetTextFontStyle(t, 4));
  R(t->SetTextFontSize(t, 3));
  R(t->GetTextFontSize(t));
  R(t->SetTextFontSize(t, 255));
  R(t->GetTextFontSize(t));
  R(p->GetTextAntiAlias(p));
  R(t->SetTextFontName(t, u"Nope"));
  R(t->SetTextFontName(t, u"Known Sans"));
  /* The group belongs to document B, so this tries to group across documents; the next call uses a
     group of the same document. */
  R(p->SetGrouping(p, foreignGroup));
  R(p->SetGrouping(p, g));
  /* Reads the flag right after the grouping, so it depends on the call before; the comparison
     turns the bit into 0 or 1. */
  R(((int32_t)p->GetProperties(p) & 0x20) != 0);
  R(l->CreateNew(a, NULL, 10, 10, 4) == NULL);
  R(l->CreateNew(a, NULL, 0, 10, 1) == NULL);
  R(l->CreateNew(a, NULL, 0, 0, 2) != NULL);
  R(l->GetCount(a));
  R(l->SetActive(a, bg));
  R(l->GetCount(NULL));
}

static void Selection(TPluginDocumentBlock* d, TPluginLayerBlock* l, TPluginSelectionBlock* s) {
  pPluginDocumentObject a = d->GetActive();
  pPluginLayerObject p = l->Get(a, 1), g = l->Get(a, 2);
  /* The first rectangle has equal left and right edges, so it is empty despite a height of 40. The
     second is 100 wide and 50 high, at (10, 20). */
  TPluginRect empty = {10, 10, 10, 50}, rect = {10, 20, 110, 70}, bounds;
  TPluginSize size;
  TPluginPoint at, nowhere = {1, 1};
  R(s->BlockVersion);
  R(s->IsPresent(a));
  size = s->GetSize(a);
  R(size.Width + size.Height);
  bounds = s->GetBounds(p);
  R(bounds.X1), R(bounds.Y1), R(bounds.X2), R(bounds.Y2);
  R(s->CreateNew(a, &empty, 255));
  R(s->IsPresent(a));
  R(s->CreateNew(a, &rect, 255));
  R(s->IsPresent(a));
  size = s->GetSize(a);
  R(size.Width), R(size.Height);
  at = s->GetPosition(a);
  R(at.X), R(at.Y);
  bounds = s->GetBounds(g);
  /* The OR of the four edges is 0 only if every one of them is 0. */
  R(bounds.X1 | bounds.Y1 | bounds.X2 | bounds.Y2);
  R(s->SetPosition(a, nowhere));
  R(s->Remove());
}

static void Channels(TPluginDocumentBlock* d, TPluginSelectionChannelBlock* c) {
  pPluginDocumentObject a = d->GetActive();
  pPluginSelectionChannelObject first = c->Get(a, -3), second = c->Get(a, 99), created, g1, g2;
  TPluginPoint at = {5, 7};
  R(c->BlockVersion);
  R(Same16(first->GetName(first), u"First"));
  R(Same16(second->GetName(second), u"Second"));
  R(c->GetCount(NULL));
  R(first->GetPosition(NULL).X);
  R(c->GetCount(a));
  /* No name is given, so the host chooses one; CopyText keeps it for the test to compare. */
  created = c->CreateNew(a, NULL, 30, 20);
  CopyText(created ? created->GetName(created) : NULL);
  R(c->GetCount(a));
  g1 = c->GetActive(a);
  g2 = c->GetActive(a);
  /* Two handles to the active channel must be different objects with the same ID, which also shows
     that the new channel became active. */
  R(g1 != g2 && g1->ID == created->ID && g2->ID == created->ID);
  R(created->SetPosition(created, at));
  R(created->GetPosition(created).X), R(created->GetPosition(created).Y);
  R(c->CreateNew(a, u"", 0, 20) == NULL);
  /* Counted again to show whether the call with a width of 0 left a channel behind. */
  R(c->GetCount(a));
  R(c->SetActive(a, first));
  R(c->GetActive(a)->ID == first->ID);
  R(first->SetName(first, NULL));
  R(first->SetName(first, u"Renamed"));
}

static void Guides(TPluginDocumentBlock* d, TPluginGuidesBlock* g) {
  pPluginDocumentObject a = d->GetActive();
  int32_t count;
  R(g->BlockVersion);
  R(g->CreateNew(a, 1, 100));
  /* Kept for the calls below: the guide just made is expected at count - 1, and count itself is
     the first index out of range. */
  count = g->GetCount(a);
  R(count);
  R(g->GetOrientation(a, count - 1));
  R(g->GetPosition(a, count - 1));
  R(g->CreateNew(a, 2, 5));
  R(g->SetOrientation(a, 0, 2));
  R(g->GetCount(a));
  R(g->GetPosition(a, count));
  R(g->SetPosition(a, -1, 3));
  R(g->SetOrientation(a, 0, 0));
  R(g->GetOrientation(a, 0));
  R(g->RemoveAll(a));
  R(g->GetCount(a));
  /* Repeated with no guides left, to record what it answers then. */
  R(g->RemoveAll(a));
  R(g->CreateNew(a, 0, -2));
  R(g->GetPosition(a, 0));
  R(g->GetCount(NULL));
}

static void Exif(TPluginDocumentBlock* d, TPluginExifBlock* e) {
  pPluginDocumentObject a = d->Get(0), b = d->Get(1);
  /* Static because two buffers of 64 KB each would take 128 KB of the stack. */
  static uint8_t data[65536], shortBuffer[65536];
  int32_t size = (int32_t)sizeof(data), shortSize;
  R(e->BlockVersion);
  R(e->HasExif(NULL));
  R(e->HasExif(a));
  R(e->DeleteExif(b));
  R(e->HasExif(b));
  R(e->DeleteExif(b));
  /* The size goes in as the buffer's capacity and comes back as the length of the data, which the
     calls below rely on. */
  R(e->GetExif(a, data, &size));
  /* The data begins with a TIFF header: "II" or "MM", then the number 42 in two bytes. One of
     these is 42 and the other 0 in either byte order, so their sum works for both. */
  R(size > 8 && (data[0] == 'I' || data[0] == 'M') && data[2] + data[3] == 42);
  /* One byte too few. The buffer is filled with 0xA5 beforehand, so finding it unchanged at the
     first byte and at size - 2, the last one offered, shows that nothing was written there. */
  shortSize = size - 1;
  memset(shortBuffer, 0xA5, sizeof(shortBuffer));
  R(e->GetExif(a, shortBuffer, &shortSize));
  R(shortSize == size - 1 && shortBuffer[0] == 0xA5 && shortBuffer[size - 2] == 0xA5);
  R(e->SetExif(b, data, 0));
  R(e->HasExif(b));
  R(e->SetExif(b, data, size));
  R(e->HasExif(b));
  /* A missing, an empty and a text file are tried in turn; the last line then records whether
     document A still has Exif data. */
  R(e->LoadExifFromFile(a, S->MissingFile));
  R(e->LoadExifFromFile(a, S->EmptyFile));
  R(e->LoadExifFromFile(a, S->TextFile));
  R(e->HasExif(a));
}

static int32_t Register(TPluginMainBlock* main) {
  return main->RegisterBlock->RegisterFilter("tpd.filter", u"Test", u"Document filter", 0x1FF);
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  TPluginDocumentBlock* d;
  TPluginLayerBlock* l;
  (void)Name;
  if (Selector == PLUGIN_SELECTOR_REGISTER)
    return Register(MainBlock);
  S = (TDocScenario*)MainBlock->GetBlock(TP_DOC_SCENARIO_BLOCK);
  /* Without a scenario there is nothing to drive, so the filter answers success and does nothing. */
  if (!S || (Selector != PLUGIN_SELECTOR_RUN && Selector != PLUGIN_SELECTOR_RUN_SILENT))
    return PLUGIN_OK;
  d = (TPluginDocumentBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_DOCUMENT);
  l = (TPluginLayerBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_LAYER);
  switch (S->Kind) {
    case TP_DOC_DOCUMENTS:
      Documents(d, l);
      break;
    case TP_DOC_LAYERS:
      Layers(d, l);
      break;
    case TP_DOC_SELECTION:
      Selection(d, l, (TPluginSelectionBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_SELECTION));
      break;
    case TP_DOC_CHANNELS:
      Channels(d, (TPluginSelectionChannelBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_SELECTION_CHANNEL));
      break;
    case TP_DOC_GUIDES:
      Guides(d, (TPluginGuidesBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_GUIDES));
      break;
    case TP_DOC_EXIF:
      Exif(d, (TPluginExifBlock*)MainBlock->GetBlock(PLUGIN_BLOCK_EXIF));
      break;
    default:
      return PLUGIN_INVALID;
  }
  return PLUGIN_OK;
}
