/*
 * Reflects a dab's point about the centre, once for each repaint axis. Setup fixes mode, centre
 * and number of copies for the stroke. Apply works from a backup of the unmirrored point, so one
 * copy never builds on another, and Restore puts that point back and drops the backup.
 */
#include "paintcore/Core.PaintCore.Mirror.h"

#include "document/Core.DocumentData.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.PaintData.h"

void TPaintCoreMirror::Setup(const TPaintCorePaintSession& session) {
  const TPaintCorePaintData* paintData = session.PaintData;
  const TPaintCoreMirrorMode mode = paintData != nullptr ? paintData->MirrorMode() : TPaintCoreMirrorMode::None;
  switch (mode) {
    case TPaintCoreMirrorMode::None:
      FAxes = 1;
      break;
    case TPaintCoreMirrorMode::Vertical:
    case TPaintCoreMirrorMode::Horizontal:
      FAxes = 2;
      break;
    case TPaintCoreMirrorMode::DualAxis:
      FAxes = 4;
      break;
    default:
      // Raised before FMode is assigned, so the earlier mode and axes stay in force.
      throw EPaintCoreNotSupported(QStringLiteral("Mirror axes for %1 not supported").arg(static_cast<int>(mode)));
  }
  FMode = mode;
  FCenter = paintData != nullptr ? paintData->MirrorCenter() : TPoint{};
  // (0, 0) stands for the document's centre.
  if (FCenter == TPoint{} && paintData != nullptr && paintData->Document() != nullptr)
    FCenter = {paintData->Document()->Width() / 2, paintData->Document()->Height() / 2};
  FFlipDirection = TPaintCoreFlipDirection::None;
  FPointBackup.Clear();
}

TPaintCorePaintPoint TPaintCoreMirror::Backup(const TPaintCorePaintPoint& point) {
  // Stores only while no backup is held; a later call gets the first point, even if the caller's
  // has moved since.
  if (!FPointBackup.Valid) FPointBackup.Store(point);
  return FPointBackup.Data;
}

void TPaintCoreMirror::Apply(TPaintCorePaintSettingsRepaintAxis axis, TPaintCorePaintPoint& point) {
  if (FMode == TPaintCoreMirrorMode::None) return;
  const TPaintCorePaintPoint b = Backup(point);
  // Axis 1 matches no branch below, so without this reset it would keep the flip of the copy
  // before.
  FFlipDirection = TPaintCoreFlipDirection::None;
  // In 64 bits, so a far centre cannot wrap; the result is a pixel position again.
  const auto mirrorX = [&] { point.XPos = static_cast<int32_t>(2 * int64_t(FCenter.X) - b.XPos); };
  // With the centre at 100, a position of 130 goes to 70.
  const auto mirrorY = [&] { point.YPos = static_cast<int32_t>(2 * int64_t(FCenter.Y) - b.YPos); };
  if (FMode == TPaintCoreMirrorMode::Vertical && axis == 2) {
    mirrorX();
    FFlipDirection = TPaintCoreFlipDirection::Vertical;
  } else if (FMode == TPaintCoreMirrorMode::Horizontal && axis == 2) {
    mirrorY();
    FFlipDirection = TPaintCoreFlipDirection::Horizontal;
  } else if (FMode == TPaintCoreMirrorMode::DualAxis && axis >= 2 && axis <= 4) {
    point.XPos = b.XPos;
    point.YPos = b.YPos;
    // Centre (100, 100) and point (130, 90) give (70, 90) for axis 2, (70, 110) for 3 and (130,
    // 110) for 4.
    if (axis != 4) mirrorX();
    if (axis != 2) mirrorY();
    FFlipDirection = axis == 2   ? TPaintCoreFlipDirection::Vertical
                     : axis == 3 ? TPaintCoreFlipDirection::VerticalHorizontal
                                 : TPaintCoreFlipDirection::Horizontal;
  }
}

void TPaintCoreMirror::Restore(TPaintCorePaintPoint& point) {
  if (!FPointBackup.Valid) return;
  point = FPointBackup.Data;
  // Without this the next dab would be mirrored from this dab's point.
  FPointBackup.Clear();
}
