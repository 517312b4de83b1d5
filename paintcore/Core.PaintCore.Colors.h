#pragma once
// The colour every dab lays down: the foreground colour, a random entry of the colour
// variation table or the clone source's colour, then changed by the brush's well
// (resaturation, bleed, dry-out). The brush methods read Color() for every pixel merge.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.ColorTable.h"
#include "paintcore/Core.PaintCore.Colors.Bleed.h"
#include "paintcore/Core.PaintCore.Colors.Dryout.h"
#include "paintcore/Core.PaintCore.Colors.Resaturation.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.PaintSession.h"
#include "paintcore/Core.PaintCore.Random.h"

class TPaintCoreClone;
class TPaintCoreRegistry;

class TPaintCoreColors {
public:
  explicit TPaintCoreColors(TPaintCoreRegistry& registry);
  TPaintCoreColors(const TPaintCoreColors&) = delete;
  TPaintCoreColors& operator=(const TPaintCoreColors&) = delete;

  // Once, with the engine: finds the clone source and builds the well's tables.
  void Initialize();
  // At stroke start.
  void Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint);
  // Per dab, after the expressions and the jitter; may lower the dab's opacity.
  void Update(const TPaintCorePaintPoint& point);

  const TColorRGB16& Color() const { return FColor; }
  // Whether Update reads pixels of the layers for the running stroke's dabs: the clone
  // source's colour, or the bleed's pick-up under the dab.
  bool PicksUpPerDab() const;
  const TColorRGB16& ForegroundColor() const { return FForegroundColor; }
  const TColorRGB16& BackgroundColor() const { return FBackgroundColor; }
  const TPaintCoreColorTable& ColorTable() const { return FColorTable; }
  TPaintCoreRandom& ColorTableRandom() { return FColorTableRandom; }
  // The well's weight curves, for brushes that keep a well per bristle.
  const TPaintCoreGammaTable& ResaturationGammaTable() const { return *FResaturation.FResaturationGammaTable; }
  const TPaintCoreGammaTable& BleedGammaTable() const { return *FBleed.FBleedGammaTable; }

private:
  void BuildColorTable();
  void UpdateBaseColor(const TPaintCorePaintPoint& point);

  TPaintCoreRegistry& FRegistry;
  TPaintCoreClone* FClone = nullptr;
  TPaintCoreColorsResaturation FResaturation;
  TPaintCoreColorsBleed FBleed;
  TPaintCoreColorsDryout FDryout;
  TPaintCoreColorTable FColorTable;
  TPaintCoreRandom FColorTableRandom;
  TPaintCorePaintSession FPaintSession;
  TColorRGB16 FForegroundColor{0, 0, 0};
  TColorRGB16 FBackgroundColor{0, 0, 0};
  TColorRGB16 FColor{0, 0, 0};
};
