#pragma once
// The stamp's brush: the round brush type with the Clone method, shaped by the seven stamp
// settings and taking its pixels from the source, built afresh for every stroke (on the
// stroke thread) and for the outline. Each stroke fixes its own offset at its first point:
// the destination goes to the engine unset.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "tools/Velmira.Tools.Brush.Interpolator.h"
#include "tools/Velmira.Tools.Stamp.Settings.h"
#include "tools/Velmira.Tools.Stamp.Source.h"

#include <memory>

class TStampToolPaintSettings : public IBrushToolBrushVariant {
public:
  // settings and source are not owned and must outlive this.
  TStampToolPaintSettings(const TStampToolSettings& settings, const TStampToolSource& source,
                          std::shared_ptr<ILocalization> localization);

  static TPaintCoreBrushSettings BrushSettings(const TStampToolSettings& settings);

  // The stroke's settings on document (not owned; may be null).
  TPaintCorePaintSettings GetPaintSettings(TDocumentData* document) const override;
  uint8_t GetSmoothing() const override { return 0; }
  // Without document, undo or clone fields: what the outline's tip is built from.
  TPaintCorePaintSettings GetCursorSettings() const;

private:
  const TStampToolSettings& FSettings;
  const TStampToolSource& FSource;
  std::shared_ptr<ILocalization> FLocalization;
};
