/*
 * Resizes a map in a fixed order: check the sides, let ChangeSize make the storage under the
 * object lock, record the result, then notify. If ChangeSize throws, StoreSize is not reached, so
 * the recorded size and format stay as they were, and the bracket still unlocks.
 */
#include "engine/base/ZTK.CustomMap.h"

#include "engine/base/ZTK.Logger.h"

#include <algorithm>

namespace {

// Closes the update bracket and leaves the object lock on every path.
class TResizeBracket {
public:
  explicit TResizeBracket(TZTKThreadPersistent& map) : FMap(map) {
    FMap.BeginUpdate();
    FMap.Lock();
  }
  ~TResizeBracket() {
    FMap.Unlock();
    FMap.EndUpdate();
  }
  TResizeBracket(const TResizeBracket&) = delete;
  TResizeBracket& operator=(const TResizeBracket&) = delete;

private:
  TZTKThreadPersistent& FMap;
};

}  // namespace

EZTKMapSizeError::EZTKMapSizeError(int64_t width, int64_t height, const QString& reason)
    : EVelmiraError(QStringLiteral("Cannot make a map of %1 x %2 pixels: %3").arg(width).arg(height).arg(reason)) {}

void CheckMapSides(int64_t width, int64_t height) {
  if (width < 0 || height < 0)
    throw EZTKMapSizeError(width, height, QStringLiteral("a side is negative"));
}

bool TZTKCustomMap::SetSize(int32_t newWidth, int32_t newHeight, TZTKColorFormat newFormat) {
  CheckMapSides(newWidth, newHeight);
  // Compares the request, not what ChangeSize would make of it: a size that gets corrected will
  // not match when asked for again.
  if (newWidth == FWidth && newHeight == FHeight && newFormat == FColorFormat) {
    TZTKLogger::Verbose(QStringLiteral("TZTKCustomMap.SetSize: No size changing needed"));
    return false;
  }
  {
    TResizeBracket bracket(*this);
    ChangeSize(newWidth, newHeight, newFormat);
    // ChangeSize takes the three values by reference, so these may differ from the request.
    StoreSize(newWidth, newHeight, newFormat);
  }
  // Comes after the bracket has closed, since Changed stays silent while an update is open.
  Changed();
  Resized();
  return true;
}

void TZTKCustomMap::Changed() {
  if (UpdateCount() == 0 && OnChange) {
    OnChange(*this);
  }
}

void TZTKCustomMap::Resized() {
  if (OnResize) {
    OnResize(*this);
  }
}

void TZTKCustomMap::Delete() {
  // Going through SetSize means listeners are told, unless the map is already 0 x 0 with format
  // None.
  SetSize(0, 0, TZTKColorFormat::None);
}

bool TZTKCustomMap::Empty() const {
  return FWidth == 0 || FHeight == 0;
}

void TZTKCustomMap::StoreSize(int32_t width, int32_t height, TZTKColorFormat format) {
  FWidth = width;
  FHeight = height;
  FColorFormat = format;
  FBpp = uint8_t(BytesPerPixel(format));
}
