#pragma once
// The stroke thread of the painting tools whose points go to the engine as they come (eraser
// and stamp): one interpolator hands each point on unchanged, records it, and starts and
// stops the live repainting; the engine spaces the dabs itself.

#include "tools/Velmira.Tools.Brush.Interpolator.h"
#include "tools/Velmira.Tools.Painting.PlainPoints.h"
#include "tools/Velmira.Tools.Painting.Points.Processor.h"

#include <memory>

class TPaintingToolPlainInterpolator : public TBrushToolInterpolator {
public:
  // paintSettings gives each stroke's settings; the smoothing it answers is not used.
  TPaintingToolPlainInterpolator(TPaintCore& paintCore, IBrushToolBrushVariant& paintSettings,
                                 TPaintingToolRepainter& repainter,
                                 const TPaintingToolStrokeRecorderFactory& recorderFactory);

  void StartPoint(TDocumentData* document, const TPaintCorePaintInput& point);
  void PaintToPoint(const TPaintCorePaintInput& point);
  // The stop point is recorded, not painted.
  void StopPoint(const TPaintCorePaintInput& point);

private:
  void PaintToPoint(const TBrushToolPointData& data) override { PaintToPoint(data.Input); }
};

class TPaintingToolPlainPointsProcessor : public TPaintingToolPointsProcessor<TPaintingToolPlainPoint> {
public:
  // Starts the stroke thread. points, paintCore, paintSettings and repainter are not owned and
  // must outlive the processor.
  TPaintingToolPlainPointsProcessor(TPaintingToolPlainPoints& points, TPaintCore& paintCore,
                                    IBrushToolBrushVariant& paintSettings, TPaintingToolRepainter& repainter,
                                    const TPaintingToolStrokeRecorderFactory& recorderFactory);
  // Stops the thread (ending an open stroke) before the interpolator goes.
  ~TPaintingToolPlainPointsProcessor() override;

  TPaintingToolPlainInterpolator& Interpolator() const { return *FInterpolator; }

protected:
  void Process(const TPaintingToolPlainPoint& point) override;

private:
  std::unique_ptr<TPaintingToolPlainInterpolator> FInterpolator;
};
