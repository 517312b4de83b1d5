#pragma once
// The clone stamp's options in the property bar: the tip (profile, size and opacity with their
// pressure switches), the jitter and the clone mode. It serves the size and opacity shortcuts
// while the stamp is the active tool, and tells the user when a stroke had no clone source.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/EraserToolOptionsFrameUnit.TipControls.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <memory>

class IDialogs;
class ILocalization;
class IMessenger;
class TBrushCloneHelper;
class TMessageBase;
class TOVTComboBox;
class TOVTComboTrackBar;
class TToolLookup;

class TStampToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  explicit TStampToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TStampToolOptionsFrame() override;

  const TTipControls& Tip() const { return *FTip; }
  TOVTComboTrackBar* JitterEdit() const { return FJitterEdit; }
  TOVTComboBox* ModeBox() const { return FModeBox; }

  // Reads the stamp's settings into the controls.
  void UpdateControls();
  void ShowCloneSourceInvalidMessage();

private:
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<TBrushCloneHelper> FBrushCloneHelper;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  std::unique_ptr<TTipControls> FTip;
  TOVTComboTrackBar* FJitterEdit = nullptr;
  TOVTComboBox* FModeBox = nullptr;
};
