/*
 * Translates the eraser's settings into brush engine records. Both the stroke and the outline go
 * through the static BrushSettings, so they share one brush shape and differ in the document,
 * colours, undo data and impasto target around it.
 */
#include "tools/Velmira.Tools.Eraser.PaintSettings.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.h"

#include <utility>

namespace {

constexpr TPaintCoreMethod EraserMethod = 3;

}  // namespace

TEraserToolPaintSettings::TEraserToolPaintSettings(const TEraserToolSettings& settings,
                                                   std::shared_ptr<ILocalization> localization,
                                                   std::shared_ptr<IColors> colors)
    : FSettings(settings), FLocalization(std::move(localization)), FColors(std::move(colors)) {}

// The method and category are set after the copy from settings, so they override whatever it
// carried.
TPaintCoreBrushSettings TEraserToolPaintSettings::BrushSettings(const TEraserToolSettings& settings,
                                                                bool documentHasImpasto) {
  auto brush = settings.BrushSettings();
  // The condition is the whole conjunction: Impasto on without an impasto layer still gives Color.
  brush.Impasto_DrawTo = settings.GetImpasto() && documentHasImpasto ? TPaintCoreImpastoDrawTo::ColorAndDepth
                                                                     : TPaintCoreImpastoDrawTo::Color;
  brush.General_BrushMethod = EraserMethod;
  brush.General_BrushCategory = 0;
  return brush;
}

// Reads the settings and colours at the moment of the call, so a later change shows in the next
// record built. With a null document the impasto test stops early and gives Color.
TPaintCorePaintSettings TEraserToolPaintSettings::GetPaintSettings(TDocumentData* document) const {
  auto settings = TPaintCorePaintSettings::Default();
  settings.Document = document;
  settings.ForegroundColor = FColors->GetForegroundColor();
  settings.BackgroundColor = FColors->GetBackgroundColor();
  settings.UndoCaption = FLocalization->TranslateText(QStringLiteral("Eraser tool"));
  settings.UndoKind = THistoryEntryKind::EraserTool;
  settings.BrushSettings = BrushSettings(FSettings, document && document->Layer().HasImpasto());
  return settings;
}

TPaintCorePaintSettings TEraserToolPaintSettings::GetCursorSettings() const {
  auto settings = TPaintCorePaintSettings::Default();
  settings.BrushSettings = BrushSettings(FSettings, false);
  return settings;
}
