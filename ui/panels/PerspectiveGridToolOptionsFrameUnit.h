#pragma once
// The perspective grid tool's options in the property bar: the horizontal and vertical line
// sets on or off and their colours, the line spacing, and a "Show" button while the active
// document hides its grid. The tool applies them to the active document's grid.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <memory>

class IColorDialog;
class IDocuments;
class ILocalization;
class IMessenger;
class ITools;
class QAction;
class TEditUndoSteps;
class TMessageBase;
class TOVTButton;
class TOVTCheckBox;
class TOVTColorPanel;
class TOVTComboTrackBar;
class TOVTPopupMenu;
class TToolLookup;

class TPerspectiveGridToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{600, 30};
  static constexpr QSize ColorPanelSize{22, 22};

  explicit TPerspectiveGridToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TPerspectiveGridToolOptionsFrame() override;

  TOVTCheckBox* HorzVisibleBox() const { return FHorzVisibleBox; }
  TOVTColorPanel* HorzColorPanel() const { return FHorzColorPanel; }
  TOVTCheckBox* VertVisibleBox() const { return FVertVisibleBox; }
  TOVTColorPanel* VertColorPanel() const { return FVertColorPanel; }
  TOVTComboTrackBar* SpacingEdit() const { return FSpacingEdit; }
  TEditUndoSteps& SpacingUndoSteps() const { return *FSpacingUndoSteps; }
  QWidget* ShowLayout() const { return FShowLayout; }
  TOVTButton* ShowBtn() const { return FShowBtn; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  // Reads the tool's settings into the controls.
  void UpdateControls();
  // Clicks of the swatches: the colour dialog, and the colour written when confirmed.
  void HorzColorPanelClick();
  void VertColorPanelClick();

private:
  void ApplyShowRule();
  void PickColor(bool horizontal);
  void ShowBtnClick();
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IColorDialog> FColorDialog;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTCheckBox* FHorzVisibleBox = nullptr;
  TOVTColorPanel* FHorzColorPanel = nullptr;
  TOVTCheckBox* FVertVisibleBox = nullptr;
  TOVTColorPanel* FVertColorPanel = nullptr;
  TOVTComboTrackBar* FSpacingEdit = nullptr;
  TEditUndoSteps* FSpacingUndoSteps = nullptr;
  QWidget* FShowLayout = nullptr;
  TOVTButton* FShowBtn = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
  QAction* FMenuToolShow = nullptr;
  QAction* FMenuToolReset = nullptr;
};
