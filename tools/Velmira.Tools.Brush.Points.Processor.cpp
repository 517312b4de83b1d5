/*
 * Routes the points of a stroke to the interpolator of their mode. The interpolators are built
 * once and reused for later strokes, each with its own stroke state, so the start, moves and stop
 * of one stroke must carry the same mode.
 */
#include "tools/Velmira.Tools.Brush.Points.Processor.h"

#include "core/Core.Format.h"
#include "core/base/Core.Exception.h"
#include "tools/Velmira.Tools.Brush.Interpolator.Airbrush.h"
#include "tools/Velmira.Tools.Brush.Interpolator.Freehand.h"
#include "tools/Velmira.Tools.Brush.Interpolator.Line.h"

TBrushToolPointsProcessor::TBrushToolPointsProcessor(TBrushToolPoints& points, TPaintCore& paintCore,
                                                     IBrushToolBrushVariant& brushVariant,
                                                     TPaintingToolRepainter& repainter,
                                                     std::shared_ptr<IPreferences> preferences,
                                                     const TPaintingToolStrokeRecorderFactory& recorderFactory)
    : TPaintingToolPointsProcessor(points),
      FPaintCore(paintCore),
      FBrushVariant(brushVariant),
      FRepainter(repainter),
      FPreferences(std::move(preferences)) {
  // The interpolators must exist before the thread starts, since Process reads them from then on
  // without a check for null.
  CreateInterpolators(recorderFactory);
  CreateAndStartProcessingThread();
}

// The thread has to stop here, while the interpolators and this class's Process still exist; the
// base destructor would run too late.
TBrushToolPointsProcessor::~TBrushToolPointsProcessor() { StopProcessingThread(); }

void TBrushToolPointsProcessor::CreateInterpolators(const TPaintingToolStrokeRecorderFactory& recorderFactory) {
  // The mode's value is the index of its slot, so a new mode needs both a slot in the array and an
  // entry here. The factory goes to each constructor, so the interpolators do not share a
  // recorder.
  FInterpolators[std::size_t(TBrushToolPointMode::Freehand)] = std::make_unique<TBrushToolInterpolatorFreehand>(
      FPaintCore, FBrushVariant, FRepainter, FPreferences, recorderFactory);
  FInterpolators[std::size_t(TBrushToolPointMode::Line)] =
      std::make_unique<TBrushToolInterpolatorLine>(FPaintCore, FBrushVariant, FRepainter, FPreferences, recorderFactory);
  FInterpolators[std::size_t(TBrushToolPointMode::Airbrush)] = std::make_unique<TBrushToolInterpolatorAirbrush>(
      FPaintCore, FBrushVariant, FRepainter, FPreferences, recorderFactory);
}

TBrushToolInterpolator& TBrushToolPointsProcessor::Interpolator(TBrushToolPointMode mode) const {
  const auto index = std::size_t(mode);
  // Checked before indexing, as reading past the array would be undefined.
  if (index >= FInterpolators.size())
    throw ENotImplementedError(Format("Unknown point mode %d", int32_t(mode)));
  return *FInterpolators[index];
}

void TBrushToolPointsProcessor::Process(const TBrushToolPoint& point) {
  switch (point.Kind) {
    case TPaintingToolPointKind::Start:
      Interpolator(point.Mode).StartPoint(point.Document, point.Data, point.Source);
      return;
    case TPaintingToolPointKind::PaintTo:
      Interpolator(point.Mode).PaintToPoint(point.Data);
      return;
    case TPaintingToolPointKind::Stop:
      Interpolator(point.Mode).StopPoint(point.Data);
      return;
  }
  // Reached only by a kind outside the three cases; each of them returns.
  throw ENotImplementedError(Format("Unknown point kind %d", int32_t(point.Kind)));
}
