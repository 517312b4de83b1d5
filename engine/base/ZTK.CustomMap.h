#pragma once
// The base of every pixel map: size, colour format and the change notifications. Tiled
// bitmaps and flat buffers derive from it and provide the storage.

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Persistent.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <functional>

class TZTKCustomMap;

// A map size that cannot be made: a negative side, or more pixels than the storage can
// hold. Raised before anything is allocated; the map keeps its size and pixels.
class EZTKMapSizeError : public EVelmiraError {
public:
  // "Cannot make a map of W x H pixels: <reason>"
  EZTKMapSizeError(int64_t width, int64_t height, const QString& reason);
};

// Raises EZTKMapSizeError when width or height is negative.
void CheckMapSides(int64_t width, int64_t height);

// A notification with the map that sends it.
using TZTKMapNotifyEvent = std::function<void(TZTKCustomMap& sender)>;

class TZTKCustomMap : public TZTKThreadPersistent {
public:
  // Gives the map a new size and format. Answers false, and notifies nobody, when both are
  // unchanged; otherwise fires OnChange and OnResize. Raises EZTKMapSizeError, changing
  // nothing, for a negative side or a size the storage cannot hold.
  bool SetSize(int32_t newWidth, int32_t newHeight, TZTKColorFormat newFormat);

  // (0, 0, Width, Height).
  TRect BoundsRect() const { return {0, 0, FWidth, FHeight}; }

  // Fires OnChange unless an update bracket is open.
  virtual void Changed();
  // Fires OnResize, whatever the update count.
  virtual void Resized();
  // Drops the storage: size 0 x 0, format None.
  virtual void Delete();
  virtual bool Empty() const;

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int Bpp() const { return FBpp; }
  TZTKColorFormat ColorFormat() const { return FColorFormat; }

  TZTKMapNotifyEvent OnChange;
  TZTKMapNotifyEvent OnResize;

protected:
  // Makes the storage for a new size and format; may correct the three values, and the
  // corrected ones are stored. Runs under the object lock.
  virtual void ChangeSize(int32_t& width, int32_t& height, TZTKColorFormat& format) = 0;
  // Stores size and format with the format's bytes per pixel.
  void StoreSize(int32_t width, int32_t height, TZTKColorFormat format);

private:
  int32_t FHeight = 0;
  int32_t FWidth = 0;
  uint8_t FBpp = 0;
  TZTKColorFormat FColorFormat = TZTKColorFormat::None;
};
