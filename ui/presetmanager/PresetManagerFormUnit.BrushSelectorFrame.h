#pragma once
// The brush categories beside the variants of the selected category, to choose from. Like the
// preset frame it only lists and selects; a new selection is announced with a
// TBrushesSelectorChangedMessage, and with messaging on the frame follows the brush library.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/presetmanager/PresetManagerFormUnit.PresetSelectorFrame.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <vector>

class IBrushCategory;
class IBrushVariant;

class TBrushSelectorFrame : public QWidget, public IPresetSelector, public IBrushesSelector {
public:
  TBrushSelectorFrame(QWidget* parent, bool messaging, const TSelectorFrameServices& services);
  ~TBrushSelectorFrame() override;

  // IPresetSelector: the variant list.
  TPresetSelectorPreset GetContent() const override { return TPresetSelectorPreset::Brushes; }
  QUuid GetValue() const override { return FSelectedVariant; }
  TOVTPresetViewStyle GetViewStyle() const override { return GetVariantViewStyle(); }
  void SetViewStyle(TOVTPresetViewStyle value) override { SetVariantViewStyle(value); }

  QUuid GetCategory() const override { return FSelectedCategory; }
  QUuid GetVariant() const override { return FSelectedVariant; }
  TOVTPresetViewStyle GetCategoryViewStyle() const override;
  void SetCategoryViewStyle(TOVTPresetViewStyle value) override;
  TOVTPresetViewStyle GetVariantViewStyle() const override;
  void SetVariantViewStyle(TOVTPresetViewStyle value) override;

  TOVTPresetView* CategoryView() const { return FCategoryView; }
  TOVTPresetView* VariantView() const { return FVariantView; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  QUuid FSelectedCategory;
  QUuid FSelectedVariant;
  TPreviewSettings FPreviewSettings = TPreviewSettings::Default();
  TPreviewSettings FPreviewStrokeSettings;
  TOVTPresetView* FCategoryView;
  TOVTPresetView* FVariantView;
  TSelectorFrameServices FServices;
  std::shared_ptr<TSelectorReactions> FReactions;
  TMessageSubscriptions FMessageSubscriptions;
  // What the last build of each list read of the library, so that building n entries asks the
  // library once rather than n times.
  std::vector<std::shared_ptr<IBrushCategory>> FCategories;
  std::vector<std::shared_ptr<IBrushVariant>> FVariants;
  QHash<QUuid, int> FVariantIndex;

  void SetupEvents();
  void Subscribe();
  void CategoryViewChange();
  void VariantViewChange();
  void SendSelection();
  void ShowVariants();
  // Rebuilds a list that lost entries and selects the entry before the former selection.
  void RebuildAfterRemoval(TOVTPresetView& view);
  // Tells a selection that a rebuild or a removal changed without a change event.
  void FollowSelection();
  std::shared_ptr<IBrushCategory> SelectedCategory() const;
  std::shared_ptr<IBrushVariant> ListedVariant(const QUuid& id) const;
};
