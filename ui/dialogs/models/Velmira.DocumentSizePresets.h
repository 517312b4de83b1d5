#pragma once
// The document size presets that the new-document dialog offers: the installation's, read
// first, then the user's, told apart by their flags. Two kinds are dynamic: their size is taken
// from the clipboard's image or from the desktop each time they are read. All callers run on
// the main thread.

#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.DocumentSizePresets.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TStream;

// The text forms of the preset enumerations, as the presets file and the session store them.
QString PresetFormatName(TPresetFormat format);
QString PresetContentName(TPresetContent content);
QString PresetDynamicValueName(TPresetDynamicValue value);
QString PresetModeName(TPresetMode mode);
// Names compare without regard to case; nothing for a name that is no value of the type.
std::optional<TPresetFormat> PresetFormatFromName(const QString& name);
std::optional<TPresetContent> PresetContentFromName(const QString& name);
std::optional<TPresetDynamicValue> PresetDynamicValueFromName(const QString& name);
std::optional<TPresetMode> PresetModeFromName(const QString& name);

// Decimal digits with an optional sign, clamped into low .. high; nothing for any other text.
std::optional<int32_t> DecimalInRange(const QString& text, int32_t low, int32_t high);

// What an entry of a presets file reads as when an item is missing or unreadable.
TSizePreset EntryDefaultPreset();
// The one preset of a list that no file filled yet.
TSizePreset BuiltInDefaultPreset();

// The bounds that loaded values are clamped into: those of the dialogs' edits.
inline constexpr int32_t SizePresetMaxSide = LengthEditMaxSide;
inline constexpr int32_t SizePresetMaxDpi = LengthEditMaxDpi;

class TDocumentSizePresets : public IDocumentSizePresets {
public:
  // Any service may be null: without localization captions stay as stored, without resources
  // no file is read, without clipboard or screen the dynamic presets take their defaults.
  // shortVersion ("major.minor") heads the files written.
  TDocumentSizePresets(std::shared_ptr<ILocalization> localization, std::shared_ptr<IStandardResources> resources,
                       std::shared_ptr<IClipboard> clipboard, std::shared_ptr<IScreen> screen, QString shortVersion);

  void LoadFromFile(const QString& fileName, TPresetFlags flags) override;
  void SaveToFile(const QString& fileName, TPresetFlags flags) override;
  int32_t IndexOf(const QString& caption) override;
  int32_t IndexOf(const TSizePreset& preset) override;
  int32_t AddPreset(const TSizePreset& preset) override;
  bool DeletePreset(int32_t index) override;
  TSizePreset GetPreset(int32_t index) override;
  int32_t PresetCount() override;

  // Appends the presets of a presets file's bytes, as LoadFromFile does with a file.
  void LoadFromStream(TStream& stream, TPresetFlags flags);
  // Sets the preset's size, resolution and kind of the clipboard's image or of the desktop;
  // caption, dynamic value and flags stay.
  void Resolve(TSizePreset& preset);

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IStandardResources> FResources;
  std::shared_ptr<IClipboard> FClipboard;
  std::shared_ptr<IScreen> FScreen;
  QString FShortVersion;
  std::vector<TSizePreset> FPresets;
  // Files that did not read: saving never replaces them, so that their presets are not lost.
  std::vector<QString> FUnreadableFiles;
};
