#pragma once
// The brush tool's stroke thread: every point goes to the interpolator of its mode.

#include "tools/Velmira.Tools.Brush.Interpolator.h"
#include "tools/Velmira.Tools.Brush.Points.h"
#include "tools/Velmira.Tools.Painting.Points.Processor.h"

#include <array>
#include <memory>

class TPaintCore;
class TPaintingToolRepainter;

class TBrushToolPointsProcessor : public TPaintingToolPointsProcessor<TBrushToolPoint> {
public:
  // Starts the stroke thread. points, paintCore, brushVariant and repainter are not owned and
  // must outlive the processor; each interpolator gets a recorder from recorderFactory.
  TBrushToolPointsProcessor(TBrushToolPoints& points, TPaintCore& paintCore, IBrushToolBrushVariant& brushVariant,
                            TPaintingToolRepainter& repainter, std::shared_ptr<IPreferences> preferences,
                            const TPaintingToolStrokeRecorderFactory& recorderFactory);
  // Stops the thread (ending an open stroke) before the interpolators go.
  ~TBrushToolPointsProcessor() override;

  TBrushToolInterpolator& Interpolator(TBrushToolPointMode mode) const;

protected:
  void Process(const TBrushToolPoint& point) override;

private:
  void CreateInterpolators(const TPaintingToolStrokeRecorderFactory& recorderFactory);

  std::array<std::unique_ptr<TBrushToolInterpolator>, 3> FInterpolators;
  TPaintCore& FPaintCore;
  IBrushToolBrushVariant& FBrushVariant;
  TPaintingToolRepainter& FRepainter;
  std::shared_ptr<IPreferences> FPreferences;
};
