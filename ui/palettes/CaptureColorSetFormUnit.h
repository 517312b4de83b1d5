#pragma once
// The "Capture Color Set" dialog of the CaptureColorSet command: the tolerance, whether all
// layers or the active one are read, and whether the present swatches are replaced.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class TOVTTrackBarEdit;

class TCaptureColorSetForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 326;
  static constexpr int ClientHeight = 90;

  explicit TCaptureColorSetForm(std::shared_ptr<ILocalization> localization, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  QLabel* Label1 = nullptr;
  TOVTTrackBarEdit* ToleranceEdit = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* AllLayersBox = nullptr;
  QCheckBox* ReplaceBox = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  TPaletteFormTexts _;
};
