#pragma once
// The eraser's brush: the round brush type with the Eraser method, shaped by the six eraser
// settings, built afresh for every stroke (on the stroke thread) and for the outline.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "tools/Velmira.Tools.Brush.Interpolator.h"
#include "tools/Velmira.Tools.Eraser.Settings.h"

#include <memory>

class TEraserToolPaintSettings : public IBrushToolBrushVariant {
public:
  // settings is not owned and must outlive this.
  TEraserToolPaintSettings(const TEraserToolSettings& settings, std::shared_ptr<ILocalization> localization,
                           std::shared_ptr<IColors> colors);

  // The brush record; depth is erased only with Impasto on in a document that has impasto.
  static TPaintCoreBrushSettings BrushSettings(const TEraserToolSettings& settings, bool documentHasImpasto);

  // The stroke's settings on document (not owned; may be null).
  TPaintCorePaintSettings GetPaintSettings(TDocumentData* document) const override;
  uint8_t GetSmoothing() const override { return 0; }
  // Without document, colours or undo: what the outline's tip is built from.
  TPaintCorePaintSettings GetCursorSettings() const;

private:
  const TEraserToolSettings& FSettings;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IColors> FColors;
};
