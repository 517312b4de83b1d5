#pragma once
// What a caller (a painting tool, the event player, a preset preview) hands to the engine to
// start a stroke.

#include "document/Core.History.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "paintcore/Core.PaintCore.Preset.h"
#include "paintcore/Core.PaintCore.Types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TDocumentData;

enum class TPaintCorePaintSettingsOption : uint8_t {
  Undo,
  ExpandLayer,
  ReleaseBrushData,
  ReleaseCapturedData,
  ReleasePaperData,
  ReleaseImagestampData,
  ReleaseCloneDocument,
};
using TPaintCorePaintSettingsOptions = TZTKEnumSet<TPaintCorePaintSettingsOption>;

// 1 for the stroke itself, 2..4 for its mirrored copies, 255 for no single copy.
using TPaintCorePaintSettingsRepaintAxis = uint8_t;
inline constexpr TPaintCorePaintSettingsRepaintAxis PaintCoreRepaintAllAxes = 255;
// Asks the caller to repaint an area of the view (document pixels), on the stroke's thread.
using TPaintCorePaintSettingsRepaintDocument = std::function<void(TPaintCorePaintSettingsRepaintAxis axis, TRect& area)>;

using TPaintCoreColorList = std::vector<TColorRGB16>;

struct TPaintCorePaintSettings {
  TPaintCorePaintSettingsOptions Options{TPaintCorePaintSettingsOption::Undo, TPaintCorePaintSettingsOption::ExpandLayer,
                                         TPaintCorePaintSettingsOption::ReleaseBrushData};
  // Not owned; its active layer receives the stroke.
  TDocumentData* Document = nullptr;
  TPaintCoreBrushSettings BrushSettings = TPaintCoreBrushSettings::Default();
  TColorRGB8 ForegroundColor{0, 0, 0};
  TColorRGB8 BackgroundColor{255, 255, 255};
  TPaintCorePreset<TPaintCoreBuffer> CapturedData;
  TPaintCorePreset<TPaintCoreColorList> ColorSetData;
  TPaintCorePreset<TPaintCoreColorList> GradientData;
  TPaintCorePreset<TPaintCoreBuffer> PaperData;
  TPaintCorePreset<TPaintCoreImagestamp> ImagestampData;
  QString UndoCaption;
  THistoryEntryKind UndoKind = THistoryEntryKind::Default;
  // The clone method's source; with ReleaseCloneDocument the stroke drops its reference at
  // the end.
  std::shared_ptr<TDocumentData> CloneDocument;
  TPoint CloneSource;
  TPoint CloneDestination;
  TPaintCoreMirrorMode MirrorMode = TPaintCoreMirrorMode::None;
  TPoint MirrorCenter;
  TPaintCorePaintSettingsRepaintDocument RepaintDocument;

  static TPaintCorePaintSettings Default() { return {}; }
  // A document with an active pixel layer (also for the clone document with the Clone method).
  bool CanPaint() const;
  // Frees the loaded preset data and the clone document the release options name.
  void Release();
};
