#pragma once
// An interpolator turns the points of one stroke, as the stroke thread delivers them, into
// calls of the brush engine, records every input point it hands to the engine, and starts and
// stops the live repainting. One per point mode: freehand (with optional smoothing), line and
// airbrush. All of it runs on the stroke thread.
//
// A stroke whose StartPainting fails (the layer cannot be painted, the engine refuses) is
// neither painted further nor recorded: Started() tells the tool whether the stroke reached
// the engine, and the recorder only ever sees started strokes.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "paintcore/Core.PaintCore.PaintInput.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "tools/Velmira.Tools.Brush.Points.h"

#include <cstdint>
#include <functional>
#include <memory>

class TDocumentData;
class TPaintCore;
class TPaintingToolRepainter;

// What the interpolators need of the active brush variant.
class IBrushToolBrushVariant {
public:
  virtual ~IBrushToolBrushVariant() = default;
  // The settings of a stroke on document (not owned), on the stroke thread.
  virtual TPaintCorePaintSettings GetPaintSettings(TDocumentData* document) const = 0;
  // The smoothing distance of the variant's input options, 0..255 screen pixels.
  virtual uint8_t GetSmoothing() const = 0;
};

// Keeps the input points of a started stroke as one recorded item: Init with the settings
// and the start point once the engine has started the stroke, Insert for every further
// point handed to the engine, Add with the stop point when the stroke ends.
class IPaintingToolStrokeRecorder {
public:
  virtual ~IPaintingToolStrokeRecorder() = default;
  virtual void Init(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint) = 0;
  virtual void Insert(const TPaintCorePaintInput& point) = 0;
  virtual void Add(const TPaintCorePaintInput& stopPoint) = 0;
};
using TPaintingToolStrokeRecorderFactory = std::function<std::unique_ptr<IPaintingToolStrokeRecorder>()>;

enum class TBrushInterpolatorSmoothFor : uint8_t { MouseOnly, MouseAndTablet };

class TBrushToolInterpolator {
public:
  // paintCore, brushVariant and repainter are not owned and outlive the interpolator; the
  // recorder comes from recorderFactory.
  TBrushToolInterpolator(TPaintCore& paintCore, IBrushToolBrushVariant& brushVariant,
                         TPaintingToolRepainter& repainter, std::shared_ptr<IPreferences> preferences,
                         const TPaintingToolStrokeRecorderFactory& recorderFactory);
  virtual ~TBrushToolInterpolator();
  TBrushToolInterpolator(const TBrushToolInterpolator&) = delete;
  TBrushToolInterpolator& operator=(const TBrushToolInterpolator&) = delete;

  // The variant's settings for document, repainted through the repainter.
  virtual TPaintCorePaintSettings GetPaintSettings(TDocumentData* document);
  // Starts the repainter for document.
  virtual void StartPoint(TDocumentData* document, const TBrushToolPointData& data, TToolMouseEventSource source);
  virtual void PaintToPoint(const TBrushToolPointData& data) = 0;
  // Records the stop, ends the stroke and stops the repainter, which shows what arrived since
  // its last tick.
  virtual void StopPoint(const TBrushToolPointData& data);

  // Whether the engine accepted the current stroke: from a successful StartPainting until
  // its stop.
  bool Started() const { return FStarted; }

protected:
  // Records the start and starts the stroke in the engine; false when the engine refused.
  bool StartPainting(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint);
  // Records and paints one point of a started stroke.
  void PaintTo(const TPaintCorePaintInput& point);
  // Runs body (what remains to be painted), records the stop, ends a started stroke in the
  // engine and stops the repainter. The engine's stroke and the repainter end on every path,
  // also when body or the recorder raises, so a failure never leaves the painting lock held.
  void FinishStroke(const TPaintCorePaintInput& stopPoint, const std::function<void()>& body);
  // Hands areas held back during the stroke to the repainter before it stops; none here.
  virtual void RepaintCollectedAreas() {}

  std::unique_ptr<IPaintingToolStrokeRecorder> FEventsItemHelper;
  TPaintCore& FPaintCore;
  IBrushToolBrushVariant& FBrushVariant;
  TPaintingToolRepainter& FRepainter;
  std::shared_ptr<IPreferences> FPreferences;

private:
  bool FStarted = false;
};
