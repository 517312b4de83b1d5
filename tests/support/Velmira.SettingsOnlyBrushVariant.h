#pragma once
// A brush variant that only holds its settings, for driving the brush variant preview
// generator without a brush library.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

// A variant that only holds its settings.
class TSettingsOnlyBrushVariant : public IBrushVariant {
public:
  explicit TSettingsOnlyBrushVariant(const TPaintCoreBrushSettings& settings) : FSettings(settings) {}
  QUuid GetID() const override { return FID; }
  TPaintCoreBrushSettings GetSettings() const override { return FSettings; }
  void SetSettings(const TPaintCoreBrushSettings& value) override { FSettings = value; }
  TBrushVariantInput GetInput() const override { return BrushLibraryDefaultInput; }

private:
  QUuid FID = QUuid::createUuid();
  TPaintCoreBrushSettings FSettings;
};
