#pragma once
// The "Edit Gradient" window: the colour stops of one gradient, their colours, opacities and
// positions, the midpoints between them; a press below the strip adds a stop, Delete removes
// the active inner one. Only the segments change; a Plain gradient becomes Custom.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"
#include "ui/presetmanager/models/GradientEditorFormUnit.Model.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class TGradientEditorPreview;
class TOVTColorPanel;
class TOVTComboTrackBar;

struct TGradientEditorServices {
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<IColors> Colors;
  std::shared_ptr<IColorDialog> ColorDialog;
  std::shared_ptr<ICustomCursor> CustomCursor;
};

class TGradientEditorForm : public QDialog {
public:
  explicit TGradientEditorForm(const TGradientEditorServices& services, QWidget* parent = nullptr);

  // A copy made sound, Plain turned into one Custom segment from the current colours, its
  // first stop active.
  void SetGradient(const TGradientData& gradient);
  const TGradientData& Gradient() const { return FModel.Gradient(); }
  const TGradientEditorModel& Model() const { return FModel; }

  // The mouse on the picture, in picture pixels.
  void PreviewPress(const QPointF& position);
  void PreviewMove(const QPointF& position);
  void PreviewRelease();

  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  TGradientEditorPreview* PreviewImg = nullptr;
  QLabel* Label1 = nullptr;
  TOVTColorPanel* ColorPanel = nullptr;
  QLabel* Label2 = nullptr;
  TOVTComboTrackBar* PositionEdit = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label3 = nullptr;
  TOVTComboTrackBar* OpacityEdit = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* DeleteBtn = nullptr;

private:
  void SelectHandle(int32_t handle);
  void ShowControls();
  void ApplyEdits();
  void RebuildPreview();
  void ColorPanelClicked();
  void DeleteClicked();
  void SetPreviewCursor(const QPointF& position);

  TFormTexts _;
  TGradientEditorServices FServices;
  TGradientEditorModel FModel;
  int32_t FUpdateCount = 0;
  bool FDragging = false;
};
