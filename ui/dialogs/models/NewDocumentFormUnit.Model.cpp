/*
 * Holds the settings of a document to be made and keeps the selected preset in step with them.
 * Editing size, resolution, mode, content or colour ends in Match, which looks up the preset for
 * the current values; picking a preset goes the other way, through ApplyPreset. Sizes are kept in
 * pixels and the unit matters only for showing and reading them. FCaptions mirrors the preset
 * store, so every change of the store must be followed by FillPresets.
 */
#include "ui/dialogs/models/NewDocumentFormUnit.Model.h"

#include "commands/Velmira.Command.NewDocument.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <algorithm>
#include <cmath>

namespace {
// Default names no unit, so the caller keeps the one in use.
std::optional<TMeasurementUnit> UnitOfFormat(TPresetFormat format) {
  switch (format) {
  case TPresetFormat::Pixel:
    return TMeasurementUnit::Pixel;
  case TPresetFormat::Inch:
    return TMeasurementUnit::Inch;
  case TPresetFormat::Centimeter:
    return TMeasurementUnit::Centimeter;
  case TPresetFormat::Millimeter:
    return TMeasurementUnit::Millimeter;
  case TPresetFormat::Default:
    break;
  }
  return std::nullopt;
}

TPresetFormat FormatOfUnit(TMeasurementUnit unit) {
  switch (unit) {
  case TMeasurementUnit::Pixel:
    break;
  case TMeasurementUnit::Inch:
    return TPresetFormat::Inch;
  case TMeasurementUnit::Centimeter:
    return TPresetFormat::Centimeter;
  case TMeasurementUnit::Millimeter:
    return TPresetFormat::Millimeter;
  }
  return TPresetFormat::Pixel;
}

// A side is at least 1 pixel, so a stored 0 or negative number cannot make an empty document.
int32_t ClampedSide(int32_t pixels) { return std::clamp(pixels, 1, LengthEditMaxSide); }
int32_t ClampedDpi(int32_t dpi) { return std::clamp(dpi, LengthEditMinDpi, LengthEditMaxDpi); }
} // namespace

TNewDocumentModel::TNewDocumentModel(std::shared_ptr<IDocumentSizePresets> presets, TFormTexts texts,
                                     TMeasurementUnit unit)
    : FPresets(std::move(presets)), _(std::move(texts)), FUnit(unit) {}

void TNewDocumentModel::Open(const TNewDocumentSessionValues& session) {
  // Must come first, as the next line judges by FCaptions whether there is a preset to select.
  FillPresets();
  FPresetIndex = FCaptions.isEmpty() ? -1 : 0;
  // Valid values of the session win over the first preset, and Match then replaces the index set
  // above. With neither a session nor a preset, the members keep their initial values.
  if (session.Valid()) {
    FDpi = ClampedDpi(session.Dpi);
    FWidth = ClampedSide(session.Width);
    FHeight = ClampedSide(session.Height);
    FContent = session.Content;
    FColor = session.Color;
    FMode = session.Mode;
    Match();
  } else if (FPresetIndex == 0) {
    ApplyPreset(0);
  }
}

void TNewDocumentModel::FillPresets() {
  FCaptions.clear();
  const int32_t count = FPresets->PresetCount();
  for (int32_t i = 0; i < count; ++i)
    FCaptions.append(FPresets->GetPreset(i).Caption);
}

// "Custom" takes item 0, so preset i stands at item i + 1 and index -1 falls on "Custom".
QStringList TNewDocumentModel::PresetItems() const { return QStringList{_("Custom")} + FCaptions; }

double TNewDocumentModel::WidthShown() const { return TLengthEdit::Shown(FWidth, FDpi, FUnit); }
double TNewDocumentModel::HeightShown() const { return TLengthEdit::Shown(FHeight, FDpi, FUnit); }

QString TNewDocumentModel::SizeText() const {
  // Three channels of two bytes make 6, of one byte 3: 1000 x 1000 pixels count as 6,000,000 or
  // 3,000,000 bytes.
  const int32_t bytesPerPixel = FMode == TPresetMode::RGB16 ? 6 : 3;
  return TFormTexts::Fill(_("Image size: %s"), {TLengthEdit::MemoryText(FWidth, FHeight, bytesPerPixel, _)});
}

bool TNewDocumentModel::DeleteEnabled() const {
  // The range is checked before GetPreset is reached. Only entries flagged Custom, as SavePreset
  // makes them, can be deleted.
  return FPresetIndex >= 0 && FPresetIndex < FPresets->PresetCount() &&
         FPresets->GetPreset(FPresetIndex).Flags == TPresetFlags::Custom;
}

void TNewDocumentModel::SetWidthShown(double value) {
  FWidth = TLengthEdit::Pixels(value, FDpi, FUnit);
  Match();
}

void TNewDocumentModel::SetHeightShown(double value) {
  FHeight = TLengthEdit::Pixels(value, FDpi, FUnit);
  Match();
}

// No Match here: the pixels stay the same and the unit is not among the values Match fills in.
void TNewDocumentModel::SetUnit(TMeasurementUnit unit) { FUnit = unit; }

void TNewDocumentModel::SetResolution(double value) {
  // NaN and infinity have no whole number, so they become the lowest resolution. The pixel size
  // stays, and it is the lengths shown that change.
  FDpi = ClampedDpi(std::isfinite(value) ? CeilToInt32(value) : LengthEditMinDpi);
  Match();
}

void TNewDocumentModel::SetMode(TPresetMode mode) {
  FMode = mode;
  Match();
}

void TNewDocumentModel::SetContent(TPresetContent content) {
  FContent = content;
  Match();
}

void TNewDocumentModel::SetColor(TColorRGB8 color) {
  FColor = color;
  Match();
}

void TNewDocumentModel::Landscape() {
  // Swapping only when needed makes a second call harmless.
  if (!IsLandscape())
    std::swap(FWidth, FHeight);
  Match();
}

void TNewDocumentModel::Portrait() {
  if (IsLandscape())
    std::swap(FWidth, FHeight);
  Match();
}

void TNewDocumentModel::SelectPreset(int32_t index) {
  // An index outside the list means "Custom": the selection is cleared and all values stay as they
  // are.
  if (index < 0 || index >= FPresets->PresetCount()) {
    FPresetIndex = -1;
    return;
  }
  FPresetIndex = index;
  // ApplyPreset does not call Match, so the picked index stands even if another preset has equal
  // values.
  ApplyPreset(index);
}

void TNewDocumentModel::ApplyPreset(int32_t index) {
  const TSizePreset preset = FPresets->GetPreset(index);
  // Presets go through the same limits as session values.
  FDpi = ClampedDpi(preset.Dpi);
  if (const auto unit = UnitOfFormat(preset.Format))
    FUnit = *unit;
  FWidth = ClampedSide(preset.Width);
  FHeight = ClampedSide(preset.Height);
  FContent = preset.Content;
  FColor = preset.ContentValue;
  FMode = preset.Mode;
}

void TNewDocumentModel::Match() {
  // Caption, format and flags are left at their defaults; only the values the user can edit here
  // are filled in.
  TSizePreset preset;
  preset.Width = FWidth;
  preset.Height = FHeight;
  preset.Dpi = FDpi;
  preset.Content = FContent;
  preset.ContentValue = FColor;
  preset.Mode = FMode;
  FPresetIndex = FPresets->IndexOf(preset);
}

QString TNewDocumentModel::SuggestedPresetName() const {
  return TFormTexts::Fill(_("%d%s%d %s"), {QString::number(FWidth), _("x"), QString::number(FHeight),
                                           TLengthEdit::UnitCaption(FUnit, _)});
}

bool TNewDocumentModel::SavePreset(const QString& name) {
  // Trimmed before the comparison, so " A4 " is refused when "A4" exists.
  const QString caption = name.trimmed();
  // A blank name would make an entry the presets file cannot name.
  if (caption.isEmpty() || FPresets->IndexOf(caption) >= 0)
    return false;
  TSizePreset preset;
  preset.Caption = caption;
  preset.Width = FWidth;
  preset.Height = FHeight;
  preset.Dpi = FDpi;
  preset.Format = FormatOfUnit(FUnit);
  preset.Content = FContent;
  preset.ContentValue = FColor;
  preset.Mode = FMode;
  preset.DynamicValue = TPresetDynamicValue::None;
  preset.Flags = TPresetFlags::Custom;
  const int32_t index = FPresets->AddPreset(preset);
  // The captions are read again before the new index is set, so that the index has its caption.
  FillPresets();
  FPresetIndex = index;
  return true;
}

QString TNewDocumentModel::PresetExistsText() const {
  return _("That preset already exists. Please choose a different name for this preset.");
}

QString TNewDocumentModel::DeleteQuestion() const {
  // QStringList::value gives an empty text for an index past the end instead of failing.
  const QString caption = FPresetIndex >= 0 ? FCaptions.value(FPresetIndex) : QString();
  return TFormTexts::Fill(_("Delete the preset \"%s\"?"), {caption});
}

void TNewDocumentModel::DeleteSelectedPreset() {
  if (FPresetIndex < 0 || !FPresets->DeletePreset(FPresetIndex))
    return;
  FillPresets();
  // The selection moves to the entry before the deleted one: 3 becomes 2, and 0 becomes -1,
  // "Custom". The size and other values are not changed.
  FPresetIndex = std::min<int32_t>(FPresetIndex - 1, int32_t(FCaptions.size()) - 1);
}

QString TNewDocumentModel::DefaultName() const {
  return TFormTexts::Fill(_("Untitled %d"), {QString::number(TDocumentData::NewCount() + 1)});
}

TCommandParameterPtr TNewDocumentModel::Parameter(const QString& name) const {
  const QString trimmed = name.trimmed();
  // A blank name falls back to DefaultName; any mode but RGB16 is handed on as RGB8.
  return std::make_shared<TNewDocumentCommandParameter>(
      trimmed.isEmpty() ? DefaultName() : trimmed, FWidth, FHeight, FDpi,
      FMode == TPresetMode::RGB16 ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8,
      FContent == TPresetContent::Transparency, FColor);
}

TNewDocumentSessionValues TNewDocumentModel::SessionValues() const {
  return {FWidth, FHeight, FDpi, FContent, FColor, FMode};
}
