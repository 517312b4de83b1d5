#pragma once
// What the fuzz targets of recorded layer drawings (fills, shapes) share: a small document of a
// white background under a striped layer that reaches past the document's top left, the state
// of its layers, and the check that a replay either changes nothing or undoes bit for bit.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

// 48 x 32, 8-bit: a white background and a 40 x 40 striped layer at (-4, -4), active.
inline std::shared_ptr<TDataDocument> StripedFuzzDocument() {
  auto document = std::make_shared<TDataDocument>(
      1, std::make_unique<TDocumentData>(QString(), 48, 32, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8, false,
                                         QString()));
  TDocumentData& data = *document->Data();
  data.Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  data.Layer().NewPixel(QStringLiteral("Stripes"), 40, 40, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  TPixelLayer& layer = *data.Layer().Active();
  layer.SetLocation({-4, -4, 36, 36});
  TZTKBitmapHelper helper(layer.Pixel());
  for (int32_t x = 0; x < 40; x += 5)
    helper.FillRect(x, 0, x + 3, 40, TColorRGBA8{uint8_t(x * 6), 90, 200, uint8_t(x * 6)});
  return document;
}

// Every layer's bitmap bytes and place, one entry a layer.
inline std::vector<std::vector<uint8_t>> FuzzLayerStates(TDocumentData& data) {
  std::vector<std::vector<uint8_t>> states;
  for (int32_t i = 0; i < data.Layer().Count(); ++i) {
    TZTKBitmap& bitmap = data.Layer().GetLayer(i)->Pixel();
    std::vector<uint8_t> bytes(size_t(bitmap.Width()) * size_t(bitmap.Height()) * size_t(bitmap.Bpp()));
    if (!bytes.empty())
      TZTKBitmapHelper(bitmap).ReadRect(0, 0, bitmap.Width(), bitmap.Height(), bytes.data());
    const TRect place = data.Layer().GetLayer(i)->Bounds();
    const int32_t values[4] = {place.Left, place.Top, place.Right, place.Bottom};
    bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(values), reinterpret_cast<const uint8_t*>(values + 4));
    states.push_back(std::move(bytes));
  }
  return states;
}

// Runs the replay and aborts unless it adds a history entry and an event item together or
// neither, leaves the layers as they were when it adds none, and undoes to them when it does.
inline void ExpectLayerReplayUndoes(TDocumentData& data, const std::function<void()>& replay) {
  const std::vector<std::vector<uint8_t>> before = FuzzLayerStates(data);
  const int32_t entries = data.History().EntryCount();
  const int32_t events = data.Events().Count();
  replay();
  const bool changed = data.History().EntryCount() > entries;
  if (changed != (data.Events().Count() > events))
    std::abort();
  if (changed) {
    THistoryItemRestoreOptions options;
    data.History().StepBack(options);
  }
  if (FuzzLayerStates(data) != before)
    std::abort();
}
