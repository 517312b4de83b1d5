/*
 * Declares a frame that holds controls and services but no copy of the lasso's settings, which
 * stay in the tool found through FToolsHelper. UpdateControls brings the controls into line with
 * that tool.
 */
#pragma once
// The lasso tool's options in the property bar: how a new selection combines with the one
// there, freehand or polygon, feather and anti-aliasing.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <memory>

class ILocalization;
class IMessenger;
class TMessageBase;
class TOVTCheckBox;
class TOVTComboTrackBar;
class TOVTPopupMenu;
class TSelectionMenu;
class TSpeedButtonGroup;
class TToolLookup;

class TLassoToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{560, 30};

  explicit TLassoToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  // Defined in the source file, because deleting the unique_ptr members needs the complete types
  // that are just forward-declared here.
  ~TLassoToolOptionsFrame() override;

  // The group is created in the constructor and held until destruction, so the reference is good
  // for the frame's lifetime and no longer.
  TSpeedButtonGroup& ModeButtons() const { return *FModeButtons; }
  TSpeedButtonGroup& ShapeButtons() const { return *FShapeButtons; }
  TOVTComboTrackBar* FeatherEdit() const { return FFeatherEdit; }
  TOVTCheckBox* AntiAliasBox() const { return FAntiAliasBox; }
  // Not inline like its neighbours, since TSelectionMenu is incomplete here.
  TOVTPopupMenu* ToolPopupMenu() const;

  void UpdateControls();

private:
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<ILocalization> FLocalization;
  std::unique_ptr<TSpeedButtonGroup> FModeButtons;
  std::unique_ptr<TSpeedButtonGroup> FShapeButtons;
  std::unique_ptr<TSelectionMenu> FMenu;
  TOVTComboTrackBar* FFeatherEdit = nullptr;
  TOVTCheckBox* FAntiAliasBox = nullptr;
};
