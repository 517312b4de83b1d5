#pragma once
// The "New Document" dialog: the new document's name, size in a unit of length, resolution,
// depth and background, with the document size presets to pick from and the user's own to
// save and delete. The widgets show a TNewDocumentModel and hand it every change.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/dialogs/models/NewDocumentFormUnit.Model.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

struct TNewDocumentFormServices {
  std::shared_ptr<IPreferences> Preferences;
  std::shared_ptr<IDocumentSizePresets> Presets;
  std::shared_ptr<IColorDialog> ColorDialog;
  std::shared_ptr<IDialogs> Dialogs;
  std::shared_ptr<IErrorHandler> ErrorHandler;
  std::shared_ptr<ILocalization> Localization;
};

class TNewDocumentForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  // Opens with the remembered values when there are valid ones, else with the first preset.
  explicit TNewDocumentForm(TNewDocumentFormServices services, QWidget* parent = nullptr);
  ~TNewDocumentForm() override;

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;
  // Confirming remembers the values for the next dialog.
  void done(int result) override;

  const TNewDocumentModel& Model() const { return FModel; }

  QLineEdit* NameEdit = nullptr;
  QComboBox* PresetComboBox = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QDoubleSpinBox* WidthEdit = nullptr;
  QDoubleSpinBox* HeightEdit = nullptr;
  QComboBox* WidthUnitComboBox = nullptr;
  QComboBox* HeightUnitComboBox = nullptr;
  QDoubleSpinBox* ResolutionEdit = nullptr;
  QComboBox* ModeComboBox = nullptr;
  QToolButton* LandscapeBtn = nullptr;
  QToolButton* PortraitBtn = nullptr;
  QComboBox* ContentComboBox = nullptr;
  QPushButton* ColorPanel = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void Build();
  // Sets every control from the model; the change handlers do nothing meanwhile.
  void Refresh();
  void FillPresetList();
  // Runs a user change on the model, then shows the result.
  void Change(const std::function<void()>& change);
  void PickColor();
  void SavePreset();
  void DeletePreset();

  TNewDocumentFormServices FServices;
  TFormTexts _;
  TNewDocumentModel FModel;
  int32_t FUpdateCount = 0;
};

// The dialog class of File > New over the program's services.
TCommandDialogClass NewDocumentDialogClass();
