#pragma once
// The selection (marquee) tool's options in the property bar: how a new selection combines
// with the one there, rectangle or ellipse, feather and anti-aliasing, and a free, fixed-ratio
// or fixed-size drag with its width and height. It also shows the tool's warnings about an
// empty or invisible selection, except during events playback.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <memory>

class ICommandFactory;
class IDialogs;
class IDocuments;
class IEventsPlayer;
class ILocalization;
class IMessenger;
class TMessageBase;
class TOVTCheckBox;
class TOVTComboBox;
class TOVTComboTrackBar;
class TOVTLabel;
class TOVTPopupMenu;
class TOVTTransparentSpeedButton;
class TSelectionMenu;
class TSpeedButtonGroup;
class TToolLookup;

class TSelectionToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{900, 30};

  explicit TSelectionToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TSelectionToolOptionsFrame() override;

  TSpeedButtonGroup& ModeButtons() const { return *FModeButtons; }
  TSpeedButtonGroup& ShapeButtons() const { return *FShapeButtons; }
  TOVTComboTrackBar* FeatherEdit() const { return FFeatherEdit; }
  TOVTCheckBox* AntiAliasBox() const { return FAntiAliasBox; }
  TOVTComboBox* SizeStyleBox() const { return FSizeStyleBox; }
  TOVTComboTrackBar* SizeXEdit() const { return FSizeXEdit; }
  TOVTComboTrackBar* SizeYEdit() const { return FSizeYEdit; }
  TOVTTransparentSpeedButton* SizeSwapBtn() const { return FSizeSwapBtn; }
  TOVTPopupMenu* ToolPopupMenu() const;

  // Reads the tool's settings into the controls.
  void UpdateControls();
  // Gives the tool's width and height to each other, width first.
  void SizeSwapBtnClick();
  // Shows a warning the user can switch off with preference; nothing during events playback.
  void ShowMessage(const QString& text, TPreferencesEntry preference);

private:
  void ApplySizeRule();
  void WriteSize(bool width, double value);
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IEventsPlayer> FEventsPlayer;
  std::shared_ptr<ILocalization> FLocalization;
  std::unique_ptr<TSpeedButtonGroup> FModeButtons;
  std::unique_ptr<TSpeedButtonGroup> FShapeButtons;
  std::unique_ptr<TSelectionMenu> FMenu;
  TOVTComboTrackBar* FFeatherEdit = nullptr;
  TOVTCheckBox* FAntiAliasBox = nullptr;
  TOVTComboBox* FSizeStyleBox = nullptr;
  TOVTLabel* FLabel5 = nullptr;
  TOVTComboTrackBar* FSizeXEdit = nullptr;
  TOVTLabel* FLabel6 = nullptr;
  TOVTTransparentSpeedButton* FSizeSwapBtn = nullptr;
  TOVTLabel* FLabel7 = nullptr;
  TOVTComboTrackBar* FSizeYEdit = nullptr;
  TOVTLabel* FLabel8 = nullptr;
};
