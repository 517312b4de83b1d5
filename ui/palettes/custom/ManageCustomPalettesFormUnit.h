#pragma once
// The "Manage Custom Palettes" dialog: the custom palettes by title, with New..., Rename... and
// Delete... through the manage helper. A new palette closes the dialog.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "ui/palettes/Velmira.Palettes.FormTexts.h"

#include <QDialog>

#include <vector>

class ICustomPalette;
class IErrorHandler;
class IPalettes;
class QPushButton;
class TOVTListBox;

class TManageCustomPalettesForm : public QDialog {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 382;
  static constexpr int ClientHeight = 240;

  explicit TManageCustomPalettesForm(TContainer& container, QWidget* parent = nullptr);
  ~TManageCustomPalettesForm() override;

  QPushButton* OkBtn = nullptr;
  TOVTListBox* PalettesBox = nullptr;
  QPushButton* NewBtn = nullptr;
  QPushButton* RenameBtn = nullptr;
  QPushButton* DeleteBtn = nullptr;

private:
  void FillList(int wanted);
  ICustomPalette* SelectedPalette() const;
  // Runs a button's exchange; a failure is reported to the error handler.
  void Run(const std::function<void()>& proc);

  TPaletteFormTexts _;
  std::vector<ICustomPalette*> FCustomPalettes;
  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IManageCustomPalettesHelper> FHelper;
};

class TManageCustomPalettesFormAccess : public IManageCustomPalettesForm {
public:
  explicit TManageCustomPalettesFormAccess(TContainer& container) : FContainer(container) {}
  void Show() override;

private:
  TContainer& FContainer;
};

void RegisterManageCustomPalettesFormTypes();
