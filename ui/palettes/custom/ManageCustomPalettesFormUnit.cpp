/*
 * Builds and runs the modal dialog that lists the custom palettes. The constructor collects them
 * from the registry into FCustomPalettes, FillList shows their titles in that order, and
 * SelectedPalette turns the current row back into a pointer, so list box and vector must stay in
 * step. New, Rename and Delete do their work in the helper, called through Run. Each Show makes a
 * fresh dialog on the main thread and so collects the palettes again.
 */
#include "ui/palettes/custom/ManageCustomPalettesFormUnit.h"

#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/palettes/custom/CustomFrameUnit.MainMenu.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

// Localization and the error handler may be absent and are then null; the palette registry and the
// helper are resolved without asking, so they must be registered.
TManageCustomPalettesForm::TManageCustomPalettesForm(TContainer& container, QWidget* parent)
    : QDialog(parent),
      _(container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr,
        QStringLiteral("ManageCustomPalettesForm")),
      FPalettes(container.Resolve<IPalettes>()),
      FErrorHandler(container.HasService<IErrorHandler>() ? container.Resolve<IErrorHandler>() : nullptr),
      FHelper(container.Resolve<IManageCustomPalettesHelper>()) {
  setObjectName(QStringLiteral("ManageCustomPalettesForm"));
  setWindowTitle(_(QStringLiteral("Manage Custom Palettes")));
  setFixedSize(ClientWidth, ClientHeight);
  auto* row = new QHBoxLayout(this);
  PalettesBox = new TOVTListBox(this);
  PalettesBox->setObjectName(QStringLiteral("PalettesBox"));
  row->addWidget(PalettesBox, 1);
  auto* buttons = new QVBoxLayout();
  const auto addButton = [this, buttons](const char* name, const char* text) {
    auto* button = new TOVTButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(_(QString::fromLatin1(text)));
    // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one would
    // then take the Enter key from OK.
    button->setAutoDefault(false);
    buttons->addWidget(button);
    return button;
  };
  OkBtn = addButton("OkBtn", "OK");
  OkBtn->setDefault(true);
  NewBtn = addButton("NewBtn", "New...");
  RenameBtn = addButton("RenameBtn", "Rename...");
  DeleteBtn = addButton("DeleteBtn", "Delete...");
  buttons->addStretch(1);
  row->addLayout(buttons);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(NewBtn, &QPushButton::clicked, this, [this] {
    Run([this] {
      // FCustomPalettes is filled only in the constructor, so a list that stayed open would lack
      // the new palette.
      if (FHelper->NewPalette())
        accept();
    });
  });
  connect(RenameBtn, &QPushButton::clicked, this, [this] {
    Run([this] {
      if (ICustomPalette* palette = SelectedPalette(); palette && FHelper->RenamePalette(*palette))
        FillList(PalettesBox->currentRow());
    });
  });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] {
    Run([this] {
      ICustomPalette* palette = SelectedPalette();
      if (!palette || !FHelper->DeletePalette(*palette))
        return;
      // The erase compares pointers without following them, since the palette may be gone by now.
      // The vector must shrink before FillList reads the titles.
      FCustomPalettes.erase(std::remove(FCustomPalettes.begin(), FCustomPalettes.end(), palette), FCustomPalettes.end());
      FillList(PalettesBox->currentRow());
    });
  });

  // The pointers collected here are not owned, so the palettes must live as long as the dialog may
  // use them.
  for (IPalette* palette : FPalettes->GetAll()) {
    auto* custom = dynamic_cast<ICustomPalette*>(palette);
    if (palette->GetKind() == TPaletteKind::Custom && custom)
      FCustomPalettes.push_back(custom);
  }
  FillList(0);
  OkBtn->setFocus();
}

TManageCustomPalettesForm::~TManageCustomPalettesForm() = default;

void TManageCustomPalettesForm::FillList(int wanted) {
  PalettesBox->clear();
  for (const ICustomPalette* palette : FCustomPalettes)
    PalettesBox->addItem(palette->GetTitle());
  // Deleting the last of three rows asks for row 2 with two left, and min(2, 1) selects row 1. A
  // wanted row of -1 becomes 0, and an empty list gets no selection.
  if (PalettesBox->count() > 0)
    PalettesBox->setCurrentRow(std::min(std::max(0, wanted), PalettesBox->count() - 1));
}

ICustomPalette* TManageCustomPalettesForm::SelectedPalette() const {
  const int row = PalettesBox->currentRow();
  return PalettesBox->count() > 0 && row >= 0 && size_t(row) < FCustomPalettes.size() ? FCustomPalettes[size_t(row)]
                                                                                      : nullptr;
}

// Catches everything because Qt does not support exceptions leaving a slot.
void TManageCustomPalettesForm::Run(const std::function<void()>& proc) {
  try {
    proc();
  } catch (...) {
    if (FErrorHandler)
      FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
}

void TManageCustomPalettesFormAccess::Show() {
  TMainThread::Synchronize([this] {
    TManageCustomPalettesForm form(FContainer, CustomPaletteMainWindow());
    form.exec();
  });
}

void RegisterManageCustomPalettesFormTypes() {
  TTypesRegistry::Add(typeid(IManageCustomPalettesForm), typeid(TManageCustomPalettesFormAccess), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // The pointer becomes the interface type before its type is erased, so the
                        // void pointer holds the address that a cast back to the interface needs.
                        std::shared_ptr<IManageCustomPalettesForm> access =
                            std::make_shared<TManageCustomPalettesFormAccess>(container);
                        return access;
                      });
}
