#pragma once
// The painting tools' presets over the program's own libraries in a temporary folder: the
// brush library handed in, real captured, paper, image stamp and gradient libraries (empty
// unless asked for the test items) and an empty colour set. Every kind's painting view is
// wrapped so that a test can count the lookups a caller makes (GetItem, GetActiveItemData).

#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.ColorSetLibrary.h"
#include "presets/Velmira.PaintPresets.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.TestPresetLibraries.h"

#include <atomic>
#include <memory>
#include <utility>

// A painting view that counts the lookups made through it and forwards everything.
template <class TData>
class TCountingPaintPresetLibrary : public IPaintPresetLibrary<TData> {
public:
  explicit TCountingPaintPresetLibrary(std::shared_ptr<IPaintPresetLibrary<TData>> library)
      : FLibrary(std::move(library)) {}

  QUuid GetActiveItem() override { return FLibrary->GetActiveItem(); }
  std::shared_ptr<IPaintPresetItem<TData>> GetItem(const QUuid& id) override {
    ++Lookups;
    return FLibrary->GetItem(id);
  }
  TData GetActiveItemData(bool asCopy) override {
    ++Lookups;
    return FLibrary->GetActiveItemData(asCopy);
  }
  QUuid AddItem(const QUuid& id, const QString& name, const TData& data) override {
    return FLibrary->AddItem(id, name, data);
  }
  void SetActiveItem(const QUuid& id) override { FLibrary->SetActiveItem(id); }

  // Adds the item and makes it active; the empty id when the library refused it.
  QUuid AddActive(const QUuid& id, const QString& name, const TData& data) {
    const QUuid added = AddItem(id, name, data);
    if (!added.isNull())
      SetActiveItem(added);
    return added;
  }

  // GetItem and GetActiveItemData calls so far.
  std::atomic<int> Lookups{0};

private:
  const std::shared_ptr<IPaintPresetLibrary<TData>> FLibrary;
};

class TTestPaintPresets : public IPaintPresets {
public:
  explicit TTestPaintPresets(std::shared_ptr<IBrushLibrary> brushes = nullptr,
                             TTestPresetContents contents = TTestPresetContents::Empty)
      : BrushLibrary(std::move(brushes)), Libraries(nullptr, contents) {}

  std::shared_ptr<IBrushLibrary> Brushes() override { return BrushLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Captured() override { return CapturedLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreBuffer>> Paper() override { return PaperLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TPaintCoreImagestamp>> Imagestamp() override { return ImagestampLibrary; }
  std::shared_ptr<IPaintPresetLibrary<TGradientData>> Gradient() override { return GradientLibrary; }
  std::shared_ptr<IColorSetLibrary> ColorSet() override { return ColorSetLibrary; }

  const std::shared_ptr<IBrushLibrary> BrushLibrary;
  TTestPresetLibraries Libraries;
  const std::shared_ptr<TCapturedLibrary> Captures = std::make_shared<TCapturedLibrary>(
      std::make_shared<TStandardResources>(), nullptr, std::make_shared<TStandInLocalization>(), Libraries.Folders());
  // The colour set library itself, empty, over the standard resources.
  const std::shared_ptr<TColorSetLibrary> ColorSetLibrary =
      std::make_shared<TColorSetLibrary>(std::make_shared<TStandardResources>(), nullptr);

private:
  TPaintPresets FViews{BrushLibrary, Captures, Libraries.Paper, Libraries.Imagestamp, Libraries.Gradient,
                       ColorSetLibrary};

public:
  const std::shared_ptr<TCountingPaintPresetLibrary<TPaintCoreBuffer>> CapturedLibrary =
      std::make_shared<TCountingPaintPresetLibrary<TPaintCoreBuffer>>(FViews.Captured());
  const std::shared_ptr<TCountingPaintPresetLibrary<TPaintCoreBuffer>> PaperLibrary =
      std::make_shared<TCountingPaintPresetLibrary<TPaintCoreBuffer>>(FViews.Paper());
  const std::shared_ptr<TCountingPaintPresetLibrary<TPaintCoreImagestamp>> ImagestampLibrary =
      std::make_shared<TCountingPaintPresetLibrary<TPaintCoreImagestamp>>(FViews.Imagestamp());
  const std::shared_ptr<TCountingPaintPresetLibrary<TGradientData>> GradientLibrary =
      std::make_shared<TCountingPaintPresetLibrary<TGradientData>>(FViews.Gradient());
};
