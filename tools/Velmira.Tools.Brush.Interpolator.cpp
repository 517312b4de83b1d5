/*
 * Carries the stroke handling that the interpolators share, with FStarted as the gate between them
 * and the engine. StartPoint clears it, StartPainting sets it to the engine's answer, PaintTo does
 * nothing without it, and FinishStroke clears it again. A derived class may open the stroke at its
 * start point or as late as in the body given to FinishStroke.
 */
#include "tools/Velmira.Tools.Brush.Interpolator.h"

#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"

TBrushToolInterpolator::TBrushToolInterpolator(TPaintCore& paintCore, IBrushToolBrushVariant& brushVariant,
                                               TPaintingToolRepainter& repainter,
                                               std::shared_ptr<IPreferences> preferences,
                                               const TPaintingToolStrokeRecorderFactory& recorderFactory)
    : FEventsItemHelper(recorderFactory ? recorderFactory() : nullptr),
      FPaintCore(paintCore),
      FBrushVariant(brushVariant),
      FRepainter(repainter),
      FPreferences(std::move(preferences)) {}

TBrushToolInterpolator::~TBrushToolInterpolator() = default;

TPaintCorePaintSettings TBrushToolInterpolator::GetPaintSettings(TDocumentData* document) {
  TPaintCorePaintSettings settings = FBrushVariant.GetPaintSettings(document);
  settings.RepaintDocument = FRepainter.RepaintCallback();
  return settings;
}

void TBrushToolInterpolator::StartPoint(TDocumentData* document, const TBrushToolPointData&, TToolMouseEventSource) {
  FStarted = false;
  if (document != nullptr) FRepainter.Start(*document);
}

void TBrushToolInterpolator::StopPoint(const TBrushToolPointData& data) { FinishStroke(data.Input, nullptr); }

bool TBrushToolInterpolator::StartPainting(const TPaintCorePaintSettings& settings,
                                           const TPaintCorePaintInput& startPoint) {
  FStarted = FPaintCore.StartPainting(settings, startPoint);
  if (FStarted && FEventsItemHelper) FEventsItemHelper->Init(settings, startPoint);
  return FStarted;
}

void TBrushToolInterpolator::PaintTo(const TPaintCorePaintInput& point) {
  if (!FStarted) return;
  if (FEventsItemHelper) FEventsItemHelper->Insert(point);
  FPaintCore.PaintTo(point);
}

void TBrushToolInterpolator::FinishStroke(const TPaintCorePaintInput& stopPoint, const std::function<void()>& body) {
  const auto endStroke = [this, &stopPoint] {
    if (!FStarted) return;
    // Cleared before the engine call, so Started() is false even if StopPainting raises.
    FStarted = false;
    FPaintCore.StopPainting(stopPoint);
  };
  try {
    if (body) body();
    // Checked after body, because body itself may have started the stroke.
    if (FStarted && FEventsItemHelper) FEventsItemHelper->Add(stopPoint);
  } catch (...) {
    endStroke();
    RepaintCollectedAreas();
    FRepainter.Stop();
    throw;
  }
  endStroke();
  // Follows endStroke so that areas the engine reports while stopping are included, and precedes
  // Stop while the repainter still runs.
  RepaintCollectedAreas();
  FRepainter.Stop();
}
