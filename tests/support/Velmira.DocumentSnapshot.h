/*
 * Copies a document into plain values, so a state captured before an edit is unaffected by the
 * edit and can be compared with a later one. CaptureState gathers the document's fields, sends
 * each layer through CaptureLayer and reduces bitmaps to raw bytes with StateOf. Equality is
 * memberwise over the nested structs, and StateDifference turns a mismatch into text for
 * EXPECT_SAME_STATE. PaintPattern supplies repeatable, uneven content, so that shifted or lost
 * pixels show up in the comparison.
 */
#pragma once
// A document's whole state captured for bit-exact comparison (size and mode, every layer with
// its properties, group membership, text and pixels, the active layer, saved selections,
// guides and the live selection), and deterministic patterns to paint bitmaps with.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// A bitmap's size, format and every pixel; a bitmap without pixels reads as 0 x 0 without
// format, whatever format it was given.
struct TBitmapState {
  int32_t Width = 0, Height = 0;
  TZTKColorFormat Format = TZTKColorFormat::None;
  QByteArray Bytes;
  friend bool operator==(const TBitmapState&, const TBitmapState&) = default;
};

// Missing pixels give the default state, so two empty bitmaps of different formats compare equal.
inline TBitmapState StateOf(const TZTKBitmap& bitmap) {
  if (bitmap.Empty() || bitmap.Width() == 0 || bitmap.Height() == 0) return {};
  TBitmapState state{bitmap.Width(), bitmap.Height(), bitmap.ColorFormat(), {}};
  // Pixels are packed without row padding: 4 x 3 at 4 bytes per pixel takes 48 bytes. Widening the
  // first factor makes the whole product use qsizetype rather than int32_t.
  state.Bytes.resize(qsizetype(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  // The helper takes a non-const bitmap, hence the cast; only a read is done through it.
  TZTKBitmapHelper(const_cast<TZTKBitmap&>(bitmap)).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), state.Bytes.data());
  return state;
}

// CaptureLayer fills this by position, so the order of the fields matters: a field added or moved
// here needs the same change there.
struct TLayerSnapshot {
  int32_t ID = -1;
  QString Name;
  TLayerStyle Style = TLayerStyle::Pixel;
  TFloatRect Location;
  uint8_t Opacity = 0;
  bool Visible = false;
  TZTKBlendMode BlendMode = TZTKBlendMode::Blend;
  TLayerColor Color;
  uint32_t Locking = 0;
  uint32_t Options = 0;
  // The ID of the layer's group; -1 when it is not grouped.
  int32_t GroupID = -1;
  // The lines of a text layer joined, empty for other layers.
  QString Text;
  TBitmapState Pixel, Impasto;
  friend bool operator==(const TLayerSnapshot&, const TLayerSnapshot&) = default;
};

struct TSavedSelectionState {
  int32_t ID = -1;
  QString Name;
  TRect Location;
  TBitmapState Mask;
  friend bool operator==(const TSavedSelectionState&, const TSavedSelectionState&) = default;
};

// A new field joins the defaulted comparison by itself, but StateDifference must be extended by
// hand, or a failure caused by that field prints no reason.
struct TDocumentState {
  int32_t Width = 0, Height = 0, Dpi = 0;
  TZTKColorMode Mode = TZTKColorMode::None;
  std::vector<TLayerSnapshot> Layers;
  int32_t ActiveLayer = -1;
  std::vector<TSavedSelectionState> Saved;
  int32_t ActiveSaved = -1;
  std::vector<TZTKGuideItem> Guides;
  bool SelectionPresent = false;
  TFloatRect SelectionLocation;
  TBitmapState Mask;
  friend bool operator==(const TDocumentState&, const TDocumentState&) = default;
};

inline TLayerSnapshot CaptureLayer(const TPixelLayer& layer) {
  // The three empty braces at the end stand for Text, Pixel and Impasto, which are filled in
  // below.
  TLayerSnapshot state{layer.ID(), layer.Name(), layer.Style(), layer.Location(), layer.Opacity(), layer.Visible(),
                       layer.BlendMode(), layer.Color(), layer.Locking().Bits(), layer.Options().Bits(),
                       layer.Master() ? layer.Master()->ID() : -1, {}, {}, {}};
  // Both the class and the style must say text; a TTextLayer with another style keeps an empty
  // Text.
  if (const auto* text = dynamic_cast<const TTextLayer*>(&layer); text && layer.Style() == TLayerStyle::Text)
    state.Text = JoinTextLines(text->TextData());
  state.Pixel = StateOf(layer.Pixel());
  // Without impasto the default state stays, which equals that of an impasto bitmap without
  // pixels.
  if (layer.HasImpasto()) state.Impasto = StateOf(layer.Impasto());
  return state;
}

inline TDocumentState CaptureState(const TDocumentData& document) {
  TDocumentState state;
  state.Width = document.Width();
  state.Height = document.Height();
  state.Dpi = document.Dpi();
  state.Mode = document.Mode();
  // Layers are stored by index, so the same layers in another order make a different state.
  for (int32_t i = 0; i < document.Layer().Count(); ++i) state.Layers.push_back(CaptureLayer(*document.Layer().GetLayer(i)));
  state.ActiveLayer = document.Layer().ActiveIndex();
  for (int32_t i = 0; i < document.Selections().Count(); ++i) {
    const TSelectionItem& item = *document.Selections().Get(i);
    state.Saved.push_back({item.ID(), item.Name(), item.Location(), StateOf(item.Mask())});
  }
  state.ActiveSaved = document.Selections().ActiveIndex();
  for (int32_t i = 0; i < document.Grid().GuidesCount(); ++i) state.Guides.push_back(document.Grid().GetGuide(i));
  state.SelectionPresent = document.Selection().IsPresent();
  // Location and mask are read only for a present selection; otherwise they keep their defaults,
  // so leftovers of an absent selection cannot make two states differ.
  if (state.SelectionPresent) {
    state.SelectionLocation = document.Selection().Location();
    state.Mask = StateOf(document.Selection().Mask());
  }
  return state;
}

// Names the parts in which two states differ, for a readable failure.
inline std::string StateDifference(const TDocumentState& a, const TDocumentState& b) {
  // Each differing part adds a piece of text, so equal states give an empty string.
  std::ostringstream out;
  if (a.Width != b.Width || a.Height != b.Height || a.Dpi != b.Dpi || a.Mode != b.Mode) out << "size or mode; ";
  // With unequal counts the layers are not paired by index: one removed at the bottom would shift
  // the rest and report them all as different.
  if (a.Layers.size() != b.Layers.size()) {
    out << "layer count " << a.Layers.size() << " vs " << b.Layers.size() << "; ";
  } else {
    for (std::size_t i = 0; i < a.Layers.size(); ++i) {
      const TLayerSnapshot &x = a.Layers[i], &y = b.Layers[i];
      if (x == y) continue;
      out << "layer " << i << ":";
      if (x.ID != y.ID || x.Style != y.Style) out << " identity";
      if (x.Name != y.Name || x.Opacity != y.Opacity || x.Visible != y.Visible || x.BlendMode != y.BlendMode ||
          !(x.Color == y.Color) || x.Locking != y.Locking || x.Text != y.Text)
        out << " properties";
      if (x.Options != y.Options || x.GroupID != y.GroupID) out << " group";
      if (!(x.Location == y.Location)) out << " location";
      // Prints sizes and formats only; when both sides read the same, the difference lies in the
      // pixel bytes.
      if (!(x.Pixel == y.Pixel))
        out << " pixels " << x.Pixel.Width << "x" << x.Pixel.Height << "/" << int(x.Pixel.Format) << " vs "
            << y.Pixel.Width << "x" << y.Pixel.Height << "/" << int(y.Pixel.Format);
      if (!(x.Impasto == y.Impasto)) out << " impasto";
      out << "; ";
    }
  }
  if (a.ActiveLayer != b.ActiveLayer) out << "active layer " << a.ActiveLayer << " vs " << b.ActiveLayer << "; ";
  if (a.Saved != b.Saved) out << "saved selections; ";
  if (a.ActiveSaved != b.ActiveSaved) out << "active saved selection " << a.ActiveSaved << " vs " << b.ActiveSaved << "; ";
  if (a.Guides != b.Guides) out << "guides; ";
  if (a.SelectionPresent != b.SelectionPresent) out << "selection presence; ";
  if (!(a.SelectionLocation == b.SelectionLocation)) out << "selection location; ";
  if (!(a.Mask == b.Mask)) out << "selection mask; ";
  return out.str();
}

// The arguments are evaluated again to build the message when the check fails, so they must have
// no side effects; a CaptureState call passed here then runs twice.
#define EXPECT_SAME_STATE(actual, expected) EXPECT_TRUE((actual) == (expected)) << StateDifference((actual), (expected))

// Pseudo-random bytes, the same for the same seed.
inline QByteArray PatternBytes(qsizetype size, uint32_t seed) {
  QByteArray bytes(size, Qt::Uninitialized);
  // Unsigned arithmetic wraps by definition, so a seed gives the same bytes on every platform.
  // Seed 0 starts at state 1, and its first step gives 1015568748.
  uint32_t state = seed * 2654435761u + 1;
  for (qsizetype i = 0; i < size; ++i) {
    state = state * 1664525u + 1013904223u;
    // Takes the top byte, because the low bits of such a generator repeat after short periods. For
    // seed 0 the first byte is 1015568748 >> 24 = 60.
    bytes[i] = char(state >> 24);
  }
  return bytes;
}

// Fills the whole bitmap with pattern bytes; 16-bit channels are kept within 0..32768.
inline void PaintPattern(TZTKBitmap& bitmap, uint32_t seed) {
  QByteArray bytes = PatternBytes(qsizetype(bitmap.Width()) * bitmap.Height() * bitmap.Bpp(), seed);
  if (ColorModeOf(bitmap.ColorFormat()) == TZTKColorMode::RGB16 || bitmap.ColorFormat() == TZTKColorFormat::Gray16) {
    auto* channels = reinterpret_cast<uint16_t*>(bytes.data());
    // The remainder by 32769 keeps 32768 itself reachable: 32768 stays, 32769 becomes 0 and 65535
    // becomes 32766.
    for (qsizetype i = 0; i < bytes.size() / 2; ++i) channels[i] = uint16_t(channels[i] % 32769);
  }
  TZTKBitmapHelper(bitmap).WriteRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.constData());
}
