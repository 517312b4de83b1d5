#pragma once
// The crop tool's options in the property bar: whether a drag keeps a ratio and which (width
// and height in percent), the crop shield, and, while a crop rectangle is open on the canvas,
// the apply/cancel pair at the end of the row (with the same two commands in the canvas popup).
// It also tells the user when an applied rectangle missed the canvas.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <memory>

class IApplyCancelFrameFactory;
class IDialogs;
class ILocalization;
class IMessenger;
class QAction;
class TMessageBase;
class TOVTCheckBox;
class TOVTComboTrackBar;
class TOVTLabel;
class TOVTPopupMenu;
class TToolLookup;

class TCropToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{640, 30};
  static constexpr int EditLayoutWidth = 276;

  explicit TCropToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TCropToolOptionsFrame() override;

  TOVTCheckBox* RatioBox() const { return FRatioBox; }
  TOVTComboTrackBar* SizeXEdit() const { return FSizeXEdit; }
  TOVTComboTrackBar* SizeYEdit() const { return FSizeYEdit; }
  TOVTCheckBox* ShieldBox() const { return FShieldBox; }
  QWidget* EditLayout() const { return FEditLayout; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  // Reads the tool's settings into the controls.
  void UpdateControls();
  // Shows the pair and locks the settings while a crop is open; back again when it closes.
  void SetEditing(bool editing);

private:
  void ApplyRatioRule();
  void WriteSize(bool width, double value);
  void ApplyBtnClick();
  void CancelBtnClick();
  void ShowOutsideMessage();
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IApplyCancelFrameFactory> FApplyCancelFrameFactory;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTCheckBox* FRatioBox = nullptr;
  TOVTComboTrackBar* FSizeXEdit = nullptr;
  TOVTLabel* FLabel1 = nullptr;
  TOVTComboTrackBar* FSizeYEdit = nullptr;
  TOVTLabel* FLabel2 = nullptr;
  TOVTCheckBox* FShieldBox = nullptr;
  QWidget* FEditLayout = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
  QAction* FMenuToolApply = nullptr;
  QAction* FMenuToolCancel = nullptr;
};
