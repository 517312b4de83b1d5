#pragma once
// The root of the brush types: a type turns the points of a stroke into dabs. The engine
// finds a type by its id and drives it through PaintStart, PaintReady, any number of PaintTo
// and PaintStop; every dab goes through PaintPoint.

#include "paintcore/Core.PaintCore.BrushData.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Impasto.Mask.Setup.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <functional>
#include <memory>

class TPaintCorePaintData;
class TPaintCoreRegistry;
struct TPaintCorePaintSettings;

class TPaintCoreBrushType {
public:
  TPaintCoreBrushType() = default;
  explicit TPaintCoreBrushType(TPaintCoreRegistry& registry) : FRegistry(&registry) {}
  virtual ~TPaintCoreBrushType() = default;
  TPaintCoreBrushType(const TPaintCoreBrushType&) = delete;
  TPaintCoreBrushType& operator=(const TPaintCoreBrushType&) = delete;

  // Circular 0, Imagestamp 1, Captured 2, Airbrush 3, PixelAirbrush 4, Pixel 5, HairyBrush 6,
  // Watercolor 7.
  virtual TPaintCoreType ID() const = 0;
  virtual TPaintCoreQuality Quality() const { return TPaintCoreQuality::Linear; }
  // The features the type supports on its own, before a method refines them.
  virtual TPaintCoreFeatures Features() const { return {}; }
  // Empty: the impasto module prepares the height field itself.
  virtual TPaintcoreImpastoMaskSetup ImpastoMaskSetup() const { return {}; }

  // Whether the dab at the current point is painted.
  virtual bool PrepareDab() { return true; }
  // Renders the dab at the current point.
  virtual void PaintDab() {}
  // Every dab of every walk: becomes the current point, and is painted when PrepareDab agrees.
  virtual void PaintPoint(const TPaintCorePaintPoint& point);

  // Keeps the stroke's paint data; paints nothing.
  virtual void PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint);
  // Once the other engine modules are set up for the stroke.
  virtual void PaintReady() {}
  virtual void PaintTo(const TPaintCorePaintInput& point);
  // Only the stop point is painted here; walking types use both.
  virtual void PaintTo(const TPaintCorePaintInput& startPoint, const TPaintCorePaintInput& stopPoint);
  virtual void PaintStop() { FPaintData = nullptr; }
  // The data the type reuses for every dab of a stroke of settings, built before the stroke
  // starts: it must not rely on anything PaintReady sets up. The base gives an empty mask.
  virtual std::shared_ptr<TPaintCoreBrushData> BuildBrushData(const TPaintCorePaintSettings& settings, bool preview);

  const TPaintCorePaintPoint& CurrentPaintPoint() const { return FCurrentPaintPoint; }
  TPaintCorePaintData* PaintData() const { return FPaintData; }

protected:
  // PaintPoint of the point a walk has placed in FCurrentPaintPoint itself: copied whole, a
  // point just stored field by field would wait until those stores reach the cache.
  void PaintCurrentPoint() {
    if (PrepareDab()) PaintDab();
  }

  TPaintCoreRegistry* FRegistry = nullptr;
  TPaintCorePaintData* FPaintData = nullptr;
  TPaintCorePaintPoint FCurrentPaintPoint;
};

// Creates a brush type with the engine's registry: the class a type list names.
using TPaintCoreBrushTypeClass = std::function<std::unique_ptr<TPaintCoreBrushType>(TPaintCoreRegistry& registry)>;
