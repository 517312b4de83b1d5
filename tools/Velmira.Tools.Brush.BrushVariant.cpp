/*
 * Looks the active brush variant up anew on each call, so a switch in the library takes effect at
 * the next call. For a stroke it gathers the colours, preset data, clone source and mirror
 * settings into one record, with the variant's own settings assigned last.
 */
#include "tools/Velmira.Tools.Brush.BrushVariant.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.h"
#include "document/gradient/Core.Gradient.h"

#include <utility>

// presets is copied into FPaintPreset and then moved into FPresets. Members are initialised in the
// order of their declaration, so declaring FPresets first would leave FPaintPreset a null pointer.
TBrushToolBrushVariant::TBrushToolBrushVariant(TBrushToolCloneSource& cloneSource, std::shared_ptr<IColors> colors,
                                               std::shared_ptr<IPaintPresets> presets,
                                               std::shared_ptr<ILocalization> localization)
    : FPaintPreset(presets), FCloneSource(cloneSource), FColors(std::move(colors)), FPresets(std::move(presets)),
      FLocalization(std::move(localization)) {}

// A missing library and a library without an active variant both end in the exception, so callers
// dereference the result unchecked. The shared_ptr keeps the variant alive while they use it.
std::shared_ptr<IBrushVariant> TBrushToolBrushVariant::ActiveVariant() const {
  const auto library = FPresets->Brushes();
  auto variant = library ? library->GetVariant(library->GetActiveVariant()) : nullptr;
  if (!variant)
    throw EInvalidOperation("There is no active brush variant for brush tool");
  return variant;
}

TPaintCoreBrushSettings TBrushToolBrushVariant::GetSettings() const { return ActiveVariant()->GetSettings(); }

void TBrushToolBrushVariant::SetSettings(const TPaintCoreBrushSettings& value) { ActiveVariant()->SetSettings(value); }

TBrushVariantInput TBrushToolBrushVariant::GetInput() const { return ActiveVariant()->GetInput(); }

TBrushToolVariantPresets TBrushToolBrushVariant::GetPresets() const {
  // Called only for its exception; the result is dropped.
  ActiveVariant();
  // ColorSet is not assigned below and stays the null QUuid of default construction.
  TBrushToolVariantPresets result;
  result.Captured = FPresets->Captured()->GetActiveItem();
  result.Gradient = FPresets->Gradient()->GetActiveItem();
  result.Paper = FPresets->Paper()->GetActiveItem();
  result.Imagestamp = FPresets->Imagestamp()->GetActiveItem();
  return result;
}

TPaintCorePaintSettings TBrushToolBrushVariant::GetPaintSettings(TDocumentData* document) const {
  // Fetched first, so a missing variant raises before anything is gathered, and held, so the
  // settings assigned at the end come from this variant even if another becomes active meanwhile.
  const auto variant = ActiveVariant();
  auto settings = TPaintCorePaintSettings::Default();
  settings.Document = document;
  settings.ForegroundColor = FColors->GetForegroundColor();
  settings.BackgroundColor = FColors->GetBackgroundColor();
  // The stroke reads the libraries' data without copying it first.
  settings.CapturedData = FPaintPreset.GetCapturedData(false);
  settings.ColorSetData = FPaintPreset.GetColorSetData();
  // Takes the two colours stored above rather than asking FColors again, so the gradient matches
  // the colours of the same record.
  settings.GradientData = FPaintPreset.GetGradientData(settings.ForegroundColor, settings.BackgroundColor);
  settings.PaperData = FPaintPreset.GetPaperData(false);
  settings.ImagestampData = FPaintPreset.GetImagestampData(false);
  settings.UndoCaption = FLocalization->TranslateText(QStringLiteral("Brush tool"));
  settings.UndoKind = THistoryEntryKind::BrushTool;
  settings.CloneDocument = FCloneSource.GetDocumentData();
  // Without a document the mirror fields keep the values from Default().
  if (document) {
    settings.MirrorMode = document->ToolSettings().BrushMirrorMode();
    settings.MirrorCenter = document->ToolSettings().BrushMirrorCenter();
  }
  settings.BrushSettings.Assign(variant->GetSettings());
  return settings;
}

TPaintCorePaintSettings TBrushToolBrushVariant::GetCursorSettings() const {
  const auto variant = ActiveVariant();
  auto settings = TPaintCorePaintSettings::Default();
  // Fixed black and white keep the user's colours out of the cursor; the paper, gradient and image
  // stamp stay at their defaults.
  settings.ForegroundColor = {0, 0, 0};
  settings.BackgroundColor = {255, 255, 255};
  settings.CapturedData = FPaintPreset.GetCapturedData(false);
  settings.BrushSettings.Assign(variant->GetSettings());
  return settings;
}
