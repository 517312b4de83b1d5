#pragma once
// Mirror painting: every dab becomes one, two or four dabs mirrored about a vertical axis, a
// horizontal axis or both through a centre point. The brush type applies the axis before
// each copy, flips the copy's mask by FlipDirection and restores the point afterwards.

#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Mirror.PointBackup.h"
#include "paintcore/Core.PaintCore.PaintSession.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <cstdint>

class TPaintCoreMirror {
public:
  // At stroke start: axes, centre (the document's centre for (0, 0)) and the mode's
  // procedure. A mode past the list raises EPaintCoreNotSupported.
  void Setup(const TPaintCorePaintSession& session);
  // Moves the point to its copy for axis 1 .. Axes(); axis 1 is the unmirrored dab.
  void Apply(TPaintCorePaintSettingsRepaintAxis axis, TPaintCorePaintPoint& point);
  // Puts the unmirrored point back after a copy.
  void Restore(TPaintCorePaintPoint& point);

  uint8_t Axes() const { return FAxes; }
  TPoint Center() const { return FCenter; }
  TPaintCoreFlipDirection FlipDirection() const { return FFlipDirection; }

private:
  TPaintCorePaintPoint Backup(const TPaintCorePaintPoint& point);

  uint8_t FAxes = 1;
  TPaintCoreMirrorPointBackup FPointBackup = TPaintCoreMirrorPointBackup::Create();
  TPoint FCenter;
  TPaintCoreFlipDirection FFlipDirection = TPaintCoreFlipDirection::None;
  TPaintCoreMirrorMode FMode = TPaintCoreMirrorMode::None;
};
