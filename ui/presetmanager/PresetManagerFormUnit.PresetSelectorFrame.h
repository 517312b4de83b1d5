#pragma once
// The list of one kind of presets (papers, image stamps, captured brushes, gradients or custom
// shapes) to choose from. The frame only lists and selects: it never changes its library nor
// makes an entry active. A new selection is announced with a TPresetSelectorChangedMessage;
// with messaging on, the frame follows the library's changes (see TSelectorReactions).

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/presetmanager/PresetManagerFormUnit.Selector.h"

#include <QWidget>

#include <memory>

class IBrushLibrary;
class ILocalization;
class IMessenger;
class IPresetItemsLibrary;
class IPresetPreview;
class IPresets;
class TContainer;
class TSelectorReactions;

// What the selector frames read; a frame without localisation shows the names as stored.
struct TSelectorFrameServices {
  std::shared_ptr<IMessenger> Messenger;
  std::shared_ptr<IPresets> Presets;
  std::shared_ptr<IBrushLibrary> BrushLibrary;
  std::shared_ptr<IPresetPreview> PresetPreview;
  std::shared_ptr<ILocalization> Localization;

  // The program's services: IMessenger, IPresets, IPresetPreview and ILocalization when
  // registered; the brush library is the one of IPresets.
  static TSelectorFrameServices FromContainer(TContainer& container);
};

class TPresetSelectorFrame : public QWidget, public IPresetSelector {
public:
  // A kind without library (Brushes) lists nothing and selects the empty identifier.
  TPresetSelectorFrame(QWidget* parent, TPresetSelectorPreset preset, bool messaging,
                       const TSelectorFrameServices& services);
  ~TPresetSelectorFrame() override;

  TPresetSelectorPreset GetContent() const override { return FPreset; }
  QUuid GetValue() const override { return FSelectedPreset; }
  TOVTPresetViewStyle GetViewStyle() const override;
  // Detailed is ignored: only brush variants have stroke previews.
  void SetViewStyle(TOVTPresetViewStyle value) override;

  TOVTPresetView* PresetView() const { return FPresetView; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  TPresetSelectorPreset FPreset;
  QUuid FSelectedPreset;
  TPreviewSettings FPreviewSettings = TPreviewSettings::Default();
  TOVTPresetView* FPresetView;
  TSelectorFrameServices FServices;
  std::shared_ptr<IPresetItemsLibrary> FLibrary;
  std::shared_ptr<TSelectorReactions> FReactions;
  TMessageSubscriptions FMessageSubscriptions;

  void Subscribe();
  void MessageListener(const TMessageBase& message);
  void PresetViewChange();
  // After the library lost, gained or reordered entries.
  void RebuildPresets();
  QString PresetName(const QUuid& id) const;
  QImage Preview(const QUuid& id, QSize& size) const;
};
