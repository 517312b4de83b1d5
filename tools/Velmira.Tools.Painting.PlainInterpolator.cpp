/*
 * Carries queued stroke points to the paint engine on a processing thread. The processor takes one
 * point at a time and calls the interpolator by its kind: Start opens the stroke, PaintTo extends
 * it and Stop finishes it, so points must arrive in that order. The interpolator leaves the
 * painting itself to its base class.
 */
#include "tools/Velmira.Tools.Painting.PlainInterpolator.h"

#include "core/Core.Format.h"
#include "core/base/Core.Exception.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"

TPaintingToolPlainInterpolator::TPaintingToolPlainInterpolator(TPaintCore& paintCore,
                                                               IBrushToolBrushVariant& paintSettings,
                                                               TPaintingToolRepainter& repainter,
                                                               const TPaintingToolStrokeRecorderFactory& recorderFactory)
    : TBrushToolInterpolator(paintCore, paintSettings, repainter, nullptr, recorderFactory) {}

void TPaintingToolPlainInterpolator::StartPoint(TDocumentData* document, const TPaintCorePaintInput& point) {
  TBrushToolInterpolator::StartPoint(document, {0, point}, TToolMouseEventSource::Mouse);
  // The paint settings are fetched here, once per stroke; later points bring only their input
  // data.
  StartPainting(GetPaintSettings(document), point);
}

void TPaintingToolPlainInterpolator::PaintToPoint(const TPaintCorePaintInput& point) { PaintTo(point); }

void TPaintingToolPlainInterpolator::StopPoint(const TPaintCorePaintInput& point) { FinishStroke(point, nullptr); }

TPaintingToolPlainPointsProcessor::TPaintingToolPlainPointsProcessor(
    TPaintingToolPlainPoints& points, TPaintCore& paintCore, IBrushToolBrushVariant& paintSettings,
    TPaintingToolRepainter& repainter, const TPaintingToolStrokeRecorderFactory& recorderFactory)
    : TPaintingToolPointsProcessor(points),
      FInterpolator(std::make_unique<TPaintingToolPlainInterpolator>(paintCore, paintSettings, repainter,
                                                                     recorderFactory)) {
  // Started last because Process uses FInterpolator, which must exist before the thread handles
  // its first point.
  CreateAndStartProcessingThread();
}

// The thread has to stop here, while FInterpolator and this class's Process still exist; by the
// time the base destructor runs, both are gone.
TPaintingToolPlainPointsProcessor::~TPaintingToolPlainPointsProcessor() { StopProcessingThread(); }

void TPaintingToolPlainPointsProcessor::Process(const TPaintingToolPlainPoint& point) {
  // Only Start reads point.Document; the other kinds continue the stroke that Start opened.
  switch (point.Kind) {
    case TPaintingToolPointKind::Start:
      FInterpolator->StartPoint(point.Document, point.Data);
      return;
    case TPaintingToolPointKind::PaintTo:
      FInterpolator->PaintToPoint(point.Data);
      return;
    case TPaintingToolPointKind::Stop:
      FInterpolator->StopPoint(point.Data);
      return;
  }
  // Reached only by a value outside the three kinds, since each case returns.
  throw ENotImplementedError(Format("Unknown point kind %d", int32_t(point.Kind)));
}
