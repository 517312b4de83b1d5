/*
 * Builds the engine settings for the stamp in layers: BrushSettings makes the brush,
 * GetCursorSettings adds fixed colours, and GetPaintSettings adds the document, undo and clone
 * fields. Outline and stroke therefore use the same brush for the same settings.
 */
#include "tools/Velmira.Tools.Stamp.PaintSettings.h"

#include "document/Core.History.h"
#include "paintcore/Core.PaintCore.Clone.h"

#include <utility>

namespace {

constexpr TPaintCoreMethod CloneMethod = 5;

}  // namespace

TStampToolPaintSettings::TStampToolPaintSettings(const TStampToolSettings& settings, const TStampToolSource& source,
                                                 std::shared_ptr<ILocalization> localization)
    : FSettings(settings), FSource(source), FLocalization(std::move(localization)) {}

TPaintCoreBrushSettings TStampToolPaintSettings::BrushSettings(const TStampToolSettings& settings) {
  auto brush = settings.BrushSettings();
  // These assignments must follow the copy from the settings, because they replace whatever it put
  // in the same fields.
  brush.Jitter_Rate = settings.GetJitter();
  brush.Impasto_DrawTo = TPaintCoreImpastoDrawTo::Color;
  brush.Color_CloneMode = TPaintCoreCloneMode::RepeatEdgePixels;
  brush.Clone_Mode = settings.GetMode();
  brush.General_BrushMethod = CloneMethod;
  brush.General_BrushCategory = 1;
  return brush;
}

TPaintCorePaintSettings TStampToolPaintSettings::GetPaintSettings(TDocumentData* document) const {
  auto settings = GetCursorSettings();
  settings.Document = document;
  settings.UndoCaption = FLocalization->TranslateText(QStringLiteral("Stamp tool"));
  settings.UndoKind = THistoryEntryKind::StampTool;
  settings.CloneDocument = FSource.GetDocumentData(document);
  settings.CloneSource = FSource.SourcePos();
  // Both axes carry the unset marker because (0, 0) would be a real position and not a missing
  // one.
  settings.CloneDestination = {TPaintCoreClone::NoPosition, TPaintCoreClone::NoPosition};
  return settings;
}

TPaintCorePaintSettings TStampToolPaintSettings::GetCursorSettings() const {
  auto settings = TPaintCorePaintSettings::Default();
  // Fixed black and white, so the user's current colours have no influence on the stamp.
  settings.ForegroundColor = {0, 0, 0};
  settings.BackgroundColor = {255, 255, 255};
  settings.BrushSettings = BrushSettings(FSettings);
  return settings;
}
