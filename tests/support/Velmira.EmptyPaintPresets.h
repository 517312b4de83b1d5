#pragma once
// Painting presets with nothing in them, and a brush variant of given settings, for driving
// the brush variant preview generator without preset files: every library answers no item
// and no data, so strokes paint with the engine's own defaults; a brush library may be given.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <memory>

template <class TData>
class TEmptyPaintPresetLibrary : public IPaintPresetLibrary<TData> {
public:
  QUuid GetActiveItem() override { return {}; }
  std::shared_ptr<IPaintPresetItem<TData>> GetItem(const QUuid&) override { return nullptr; }
  TData GetActiveItemData(bool) override { return {}; }
  QUuid AddItem(const QUuid&, const QString&, const TData&) override { return {}; }
  void SetActiveItem(const QUuid&) override {}
};

class TEmptyPaintPresets : public IPaintPresets {
public:
  std::shared_ptr<IBrushLibrary> Brushes() override { return BrushLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() override { return FBuffers; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() override { return FBuffers; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return FStamps; }
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() override { return FGradients; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return nullptr; }

  std::shared_ptr<IBrushLibrary> BrushLibrary;

private:
  std::shared_ptr<TEmptyPaintPresetLibrary<TPaintCoreBuffer>> FBuffers =
      std::make_shared<TEmptyPaintPresetLibrary<TPaintCoreBuffer>>();
  std::shared_ptr<TEmptyPaintPresetLibrary<TPaintCoreImagestamp>> FStamps =
      std::make_shared<TEmptyPaintPresetLibrary<TPaintCoreImagestamp>>();
  std::shared_ptr<TEmptyPaintPresetLibrary<TGradientData>> FGradients =
      std::make_shared<TEmptyPaintPresetLibrary<TGradientData>>();
};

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
