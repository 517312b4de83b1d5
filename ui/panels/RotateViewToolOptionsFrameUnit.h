#pragma once
// The rotate view tool's options in the property bar: the view angle of the active document on
// a dial with its number, "Reset" back to 0, and a canvas popup with the eighths of a turn. The
// ResetViewRotation shortcut turns the view back whichever tool is active.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <cstdint>
#include <memory>

class ICommandFactory;
class ILocalization;
class IMessenger;
class TMessageBase;
class TOVTArcDialEdit;
class TOVTButton;
class TOVTPopupMenu;
class TToolLookup;

class TRotateViewToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{290, 30};

  explicit TRotateViewToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TRotateViewToolOptionsFrame() override;

  TOVTArcDialEdit* AngleEdit() const { return FAngleEdit; }
  TOVTButton* ResetBtn() const { return FResetBtn; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  // Shows angle without sending it to the tool.
  void ShowAngle(int32_t angle);
  // Turns the active document's view to angle, as an action.
  void SetRotationAngle(int32_t angle);
  void ResetBtnClick();

private:
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTArcDialEdit* FAngleEdit = nullptr;
  TOVTButton* FResetBtn = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
};
