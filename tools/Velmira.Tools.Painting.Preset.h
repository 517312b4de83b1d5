#pragma once
// Preset data for the brush engine, fetched from the preset libraries only when a stroke first
// reads it. Each preset keeps the presets service alive itself, so it stays usable after the
// object that made it is gone; it reads whatever the libraries hold at its first use.

#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/Core.PaintCore.Preset.h"

#include <QUuid>

#include <memory>

// The number of colours of a gradient ramp handed to the engine.
inline constexpr int32_t PaintingToolGradientRampSize = 32768;

class TPaintingToolPreset {
public:
  // The presets that stand in for an identifier a library does not hold.
  static const QUuid DefaultCapturedID;
  static const QUuid DefaultPaperID;
  static const QUuid DefaultImagestampID;

  explicit TPaintingToolPreset(std::shared_ptr<IPaintPresets> presets);

  // By identifier: the item, else the library's default preset, else a copy of the active
  // item's data.
  TPaintCorePreset<TPaintCoreBuffer> GetCapturedData(const QUuid& presetID) const;
  TPaintCorePreset<TPaintCoreBuffer> GetPaperData(const QUuid& presetID) const;
  TPaintCorePreset<TPaintCoreImagestamp> GetImagestampData(const QUuid& presetID) const;
  // The active item's data.
  TPaintCorePreset<TPaintCoreBuffer> GetCapturedData(bool asCopy) const;
  TPaintCorePreset<TPaintCoreBuffer> GetPaperData(bool asCopy) const;
  TPaintCorePreset<TPaintCoreImagestamp> GetImagestampData(bool asCopy) const;
  // The active colour set widened to 16-bit channels, in order.
  TPaintCorePreset<TPaintCoreColorList> GetColorSetData() const;
  // The active gradient from startColor to stopColor as a ramp of exactly
  // PaintingToolGradientRampSize colours.
  TPaintCorePreset<TPaintCoreColorList> GetGradientData(TColorRGB8 startColor, TColorRGB8 stopColor) const;

  // Presets without data: the engine reads nothing from them.
  static TPaintCorePreset<TPaintCoreColorList> EmptyColorSetData() { return {}; }
  static TPaintCorePreset<TPaintCoreBuffer> EmptyBufferData() { return {}; }
  static TPaintCorePreset<TPaintCoreImagestamp> EmptyImagestampData() { return {}; }

private:
  std::shared_ptr<IPaintPresets> FPresets;
};
