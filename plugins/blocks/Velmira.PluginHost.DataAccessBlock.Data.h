#pragma once
// The host side of a data object: the bitmap a plug-in reads and writes through it, the layer
// that bitmap belongs to (none for masks, renderings and scratch bitmaps) and how writes are
// recorded for undo.

#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <atomic>
#include <cstdint>
#include <memory>

class TDataAccessRows;
class TDocumentData;
class TPixelLayer;
class TZTKBitmap;

// NeedUndo: the first write records the layer in the undo item. Readonly: writes and Reset are
// refused. Temporary: the pixels belong to the data object alone.
enum class TDataAccessOption : uint8_t { NeedUndo, Readonly, Temporary };
using TDataAccessOptions = TZTKEnumSet<TDataAccessOption>;

class TDataAccessData {
public:
  // The data keeps its own bitmap object, over the layer's or mask's tiles or over pixels of
  // its own, so that it never points into an object the call may free meanwhile. Readonly and
  // Temporary drop NeedUndo.
  TDataAccessData(TPixelLayer* layer, TDocumentData* document, std::unique_ptr<TZTKBitmap> bitmap,
                  TDataAccessOptions options);
  ~TDataAccessData();
  TDataAccessData(const TDataAccessData&) = delete;
  TDataAccessData& operator=(const TDataAccessData&) = delete;

  // Threads of one plug-in may write through the same data at once.
  TDataAccessOptions Options() const { return TDataAccessOptions::FromBits(FOptions.load(std::memory_order_acquire)); }
  void Exclude(TDataAccessOption option);

  TZTKBitmap& Bitmap() const { return *FBitmap; }
  // The row transfers of the data, which keep tiles taken between calls.
  TDataAccessRows& Rows() const { return *FRows; }
  // Compare only: the layer may have left the document since.
  TPixelLayer* Layer() const { return FLayer; }
  int32_t LayerID() const { return FLayerID; }
  TDocumentData* DocumentData() const { return FDocumentData; }
  // Impasto8 or Impasto16 pixels.
  bool HoldsImpasto() const;

private:
  std::atomic<uint32_t> FOptions;
  std::unique_ptr<TZTKBitmap> FBitmap;
  // After the bitmap: it gives its tiles back first.
  std::unique_ptr<TDataAccessRows> FRows;
  TPixelLayer* FLayer;
  int32_t FLayerID;
  TDocumentData* FDocumentData;
};
