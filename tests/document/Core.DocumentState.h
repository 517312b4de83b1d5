#pragma once
// Test helpers for document operations: pixels of bitmaps read back, bitmaps filled, and a
// full description of a document's layers (identity, properties, place, pixels) that undo
// and redo must bring back bit for bit.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The pixel at (x, y) of a bitmap; zeros outside it or where it holds no tile.
template <class P>
P PixelOf(const TZTKBitmap& bitmap, int32_t x, int32_t y) {
  P pixel{};
  if (!bitmap.Empty() && x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height())
    bitmap.TileManager()->ReadTileData(x, y, x, y, reinterpret_cast<uint8_t*>(&pixel), int32_t(sizeof(P)));
  return pixel;
}

// Every pixel of a bitmap, row by row.
inline std::vector<uint8_t> BytesOf(const TZTKBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, bytes.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return bytes;
}

// Writes the same pixel everywhere in the bitmap.
template <class P>
void FillWith(TZTKBitmap& bitmap, const P& pixel) {
  std::vector<uint8_t> bytes(size_t(bitmap.Width()) * bitmap.Height() * sizeof(P));
  for (size_t i = 0; i < bytes.size(); i += sizeof(P)) std::memcpy(bytes.data() + i, &pixel, sizeof(P));
  bitmap.TileManager()->WriteTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, bytes.data(),
                                      bitmap.Width() * int32_t(sizeof(P)));
}

struct TLayerRecord {
  int32_t ID;
  QString Name;
  TLayerStyle Style;
  int32_t MasterID;
  TLayerOptions Options;
  TLayerLocking Locking;
  TLayerColor Color;
  bool Visible;
  uint8_t Opacity;
  TZTKBlendMode BlendMode;
  TFloatRect Location;
  TZTKColorFormat PixelFormat, ImpastoFormat;
  int32_t Width, Height;
  std::vector<uint8_t> Pixels, Impasto;
  // A group's members by ID, in its list's order.
  std::vector<int32_t> Members;
  friend bool operator==(const TLayerRecord&, const TLayerRecord&) = default;
};

struct TLayerStackState {
  std::vector<TLayerRecord> Layers;
  int32_t Active;
  friend bool operator==(const TLayerStackState&, const TLayerStackState&) = default;
};

// Where two states first differ, for failure messages.
inline std::string DifferenceOf(const TLayerStackState& a, const TLayerStackState& b) {
  if (a.Active != b.Active) return "active " + std::to_string(a.Active) + " / " + std::to_string(b.Active);
  if (a.Layers.size() != b.Layers.size()) return "count " + std::to_string(a.Layers.size()) + " / " + std::to_string(b.Layers.size());
  for (size_t i = 0; i < a.Layers.size(); ++i) {
    const TLayerRecord &x = a.Layers[i], &y = b.Layers[i];
    const std::string at = "layer " + std::to_string(i) + ": ";
    if (x.ID != y.ID) return at + "ID";
    if (x.Name != y.Name) return at + "name " + x.Name.toStdString() + " / " + y.Name.toStdString();
    if (x.MasterID != y.MasterID || x.Options != y.Options || x.Members != y.Members)
      return at + "group " + std::to_string(x.MasterID) + "/" + std::to_string(x.Options.Bits()) + " vs " +
             std::to_string(y.MasterID) + "/" + std::to_string(y.Options.Bits());
    if (x.Visible != y.Visible) return at + "visibility";
    if (x.Location != y.Location) return at + "location";
    if (!(x == y)) return at + "properties or pixels";
  }
  return "none";
}

inline TLayerStackState StateOf(const TDocumentData& document) {
  TLayerStackState state{{}, document.Layer().ActiveIndex()};
  for (int32_t i = 0; i < document.Layer().Count(); ++i) {
    const TPixelLayer& layer = *document.Layer().GetLayer(i);
    state.Layers.push_back({layer.ID(), layer.Name(), layer.Style(), layer.Master() ? layer.Master()->ID() : -1,
                            layer.Options(), layer.Locking(), layer.Color(), layer.Visible(), layer.Opacity(),
                            layer.BlendMode(), layer.Location(), layer.Pixel().ColorFormat(),
                            layer.Impasto().ColorFormat(), layer.Pixel().Width(), layer.Pixel().Height(),
                            BytesOf(layer.Pixel()), BytesOf(layer.Impasto()), {}});
    if (const auto* group = dynamic_cast<const TGroupLayer*>(&layer))
      for (const TPixelLayer* member : group->LinkedLayers()) state.Layers.back().Members.push_back(member->ID());
  }
  return state;
}
