#pragma once
// The root of the brush methods: a method decides what a dab does to the pixels it covers.
// It offers categories, each with its paint procedure; the engine finds a method by its id
// and, when the stroke's features contain Method, drives it alongside the brush type.

#include "paintcore/Core.PaintCore.BrushCategory.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Impasto.Mask.Setup.h"
#include "paintcore/Core.PaintCore.PaintInput.h"
#include "paintcore/Core.PaintCore.PaintProcs.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <functional>
#include <memory>
#include <vector>

class TPaintCorePaintData;
class TPaintCoreRegistry;

class TPaintCoreBrushMethod {
public:
  TPaintCoreBrushMethod() = default;
  explicit TPaintCoreBrushMethod(TPaintCoreRegistry& registry) : FRegistry(&registry) {}
  virtual ~TPaintCoreBrushMethod() = default;
  TPaintCoreBrushMethod(const TPaintCoreBrushMethod&) = delete;
  TPaintCoreBrushMethod& operator=(const TPaintCoreBrushMethod&) = delete;

  // Cover 0, MildCover 1, BuildUp 2, Eraser 3, Smear 4, Clone 5, Coloring 6, Warp 7, Other 8.
  virtual TPaintCoreMethod ID() const = 0;
  // Empty: the impasto module prepares the height field itself.
  virtual TPaintcoreImpastoMaskSetup ImpastoMaskSetup() const { return {}; }
  // Refines the brush type's features for the category.
  virtual TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory) const { return defaults; }
  TPaintCoreQuality GetQuality(TPaintCoreQuality defaults, TPaintCoreCategory) const { return defaults; }

  virtual void PaintStart(TPaintCorePaintData& paintData);
  virtual void PaintReady() {}
  // Before the brush type's PaintTo of every input point.
  virtual void PaintTo(const TPaintCorePaintInput&) {}
  virtual void PaintStop();

  // The running stroke's pixel procedure, which the renderer runs for every dab; empty
  // between strokes.
  const TPaintCoreRendererPaintProc& Paint() const { return FPaintProc; }
  // The same procedure in bands of rows, or empty where the category has none.
  const TPaintCoreRendererBandProc& PaintBand() const { return FBandProc; }
  // The band procedure of the dab about to be painted, bound to what the method paints it
  // with now (its colour and amounts), so that it may run after the next dabs were prepared:
  // the renderer then hands the dab to its queue of helpers. Empty where the bands read the
  // stroke's state as they run, or where preparing a dab reads the layer's pixels, which must
  // hold the dabs before it.
  virtual TPaintCoreRendererBandProc DabBand() { return {}; }
  // Whether the procedures read the dab's colour pixels themselves, only the part they change
  // (TPaintCoreRendererContext::ReadPixel), instead of having the whole dab read for them.
  virtual bool ReadsPixelsOnDemand() const { return false; }
  // The categories offered, in registration order.
  std::vector<TPaintCoreBrushCategory> Categories() const;

protected:
  void AddCategory(TPaintCoreCategory id, TPaintCoreRendererPaintProc paint, TPaintCoreRendererBandProc band = {});

  std::vector<TPaintCoreBrushCategory> FCategories;
  TPaintCoreRegistry* FRegistry = nullptr;
  TPaintCoreRendererPaintProc FPaintProc;
  TPaintCoreRendererBandProc FBandProc;
  TPaintCorePaintData* FPaintData = nullptr;
};

using TPaintCoreBrushMethodClass =
    std::function<std::unique_ptr<TPaintCoreBrushMethod>(TPaintCoreRegistry& registry)>;
