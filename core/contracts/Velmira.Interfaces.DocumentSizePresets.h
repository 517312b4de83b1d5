#pragma once
// The document-size presets that the new-document dialog offers: the installation's and the
// user's, told apart by their flags.
// The enumerations' ordinals are stored in the program's files: keep the order and append only.

#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>

enum class TPresetFormat : uint8_t { Pixel, Inch, Centimeter, Millimeter, Default };

enum class TPresetContent : uint8_t { Color, Transparency };

enum class TPresetFlags : uint8_t { Default, Custom };

enum class TPresetDynamicValue : uint8_t { None, Clipboard, Desktop };

enum class TPresetMode : uint8_t { RGB8, RGB16 };

struct TSizePreset {
  QString Caption;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Dpi = 0;
  TPresetFormat Format = TPresetFormat::Pixel;
  TPresetContent Content = TPresetContent::Color;
  // The background colour.
  TColorRGB8 ContentValue{};
  TPresetDynamicValue DynamicValue = TPresetDynamicValue::None;
  TPresetFlags Flags = TPresetFlags::Default;
  TPresetMode Mode = TPresetMode::RGB8;
};

class IDocumentSizePresets {
public:
  virtual ~IDocumentSizePresets() = default;
  // Appends the presets of the XML file, each tagged with flags; nothing when it does not exist.
  virtual void LoadFromFile(const QString& fileName, TPresetFlags flags) = 0;
  // Writes the presets tagged with flags into the XML file; nothing when there are none.
  virtual void SaveToFile(const QString& fileName, TPresetFlags flags) = 0;
  // The index of the first preset with that stored caption, letter case aside, or -1.
  virtual int32_t IndexOf(const QString& caption) = 0;
  // The index of the first preset whose size, resolution, background and depth equal preset's
  // (dynamic presets resolved first), or -1; caption, unit, dynamic value and flags do not count.
  virtual int32_t IndexOf(const TSizePreset& preset) = 0;
  // Appends the preset and answers its index.
  virtual int32_t AddPreset(const TSizePreset& preset) = 0;
  // False for an index outside 0 .. PresetCount - 1.
  virtual bool DeletePreset(int32_t index) = 0;
  // A copy with its caption translated and its dynamic value resolved; raises for an index
  // outside 0 .. PresetCount - 1.
  virtual TSizePreset GetPreset(int32_t index) = 0;
  virtual int32_t PresetCount() = 0;
};
