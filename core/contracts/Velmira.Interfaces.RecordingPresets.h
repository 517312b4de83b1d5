#pragma once
// What recordings need of the preset libraries: look a preset up by its identifier, and add
// one under a given identifier. A preset travels as plain data, so that recordings can carry
// it without knowing the brush engine's buffers.

#include "engine/base/ZTK.ColorTypes.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

// Pixels of a paper, a captured brush or an image stamp's strip: Width × Height pixels of
// Bpp bytes each, rows top to bottom.
struct TPresetPixels {
  int32_t Width = 0;
  int32_t Height = 0;
  uint8_t Bpp = 0;
  TZTKColorFormat Format = TZTKColorFormat::None;
  QByteArray Data;
};

// A preset's name and data; which fields matter depends on the library: papers and captured
// brushes use Pixels, image stamps Pixels (the strip) and the segments, gradients Gradient
// (the item layout of the gradient preset file).
struct TPresetData {
  QString Name;
  TPresetPixels Pixels;
  int32_t SegmentWidth = 0;
  int32_t SegmentHeight = 0;
  int32_t SegmentCount = 0;
  QByteArray Gradient;
};

class IRecordingPresetLibrary {
public:
  virtual ~IRecordingPresetLibrary() = default;
  // The preset with that identifier, or nothing.
  virtual std::optional<TPresetData> GetItem(const QUuid& id) = 0;
  // Adds a preset under exactly that identifier; answers the identifier, or the empty GUID
  // when it is empty or taken, the name is empty or the data is empty or unfit.
  virtual QUuid AddItem(const QUuid& id, const QString& name, const TPresetData& data) = 0;
};

class IRecordingPresets {
public:
  virtual ~IRecordingPresets() = default;
  virtual IRecordingPresetLibrary& Paper() = 0;
  virtual IRecordingPresetLibrary& Captured() = 0;
  virtual IRecordingPresetLibrary& Imagestamp() = 0;
  virtual IRecordingPresetLibrary& Gradient() = 0;
};
