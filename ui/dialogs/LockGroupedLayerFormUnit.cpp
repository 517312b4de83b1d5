/*
 * Builds a small modal dialog of three lock check boxes and keeps a TLockGroupedLayerModel in step
 * with them. A toggle goes to the model first and then to Refresh, which greys out the Position
 * and Transparency controls by the model's answer. The command parameter is later taken from the
 * model, not from the boxes.
 */
#include "ui/dialogs/LockGroupedLayerFormUnit.h"

#include "ui/dialogs/Velmira.DialogButtons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString LockGroupedLayerFormName = QStringLiteral("LockGroupedLayerForm");
} // namespace

TLockGroupedLayerForm::TLockGroupedLayerForm(const TDocumentSizeFormServices& services, int32_t layerIndex,
                                             QWidget* parent)
    : QDialog(parent), _(services.Localization, LockGroupedLayerFormName), FModel(layerIndex) {
  setObjectName(LockGroupedLayerFormName);
  setWindowTitle(_("Lock all Layers in Group"));
  auto* column = new QVBoxLayout(this);
  auto* locks = new QHBoxLayout;
  // box and label are references to the form's members, so one call creates a pair and stores it.
  // The toggled handler copies lock because it runs long after add has returned.
  const auto add = [&](const char* name, const char* caption, TLayerLock lock, QCheckBox*& box, QLabel*& label) {
    box = new QCheckBox(this);
    box->setObjectName(QLatin1String(name));
    label = new QLabel(_(caption), this);
    label->setBuddy(box);
    locks->addWidget(box);
    locks->addWidget(label);
    connect(box, &QCheckBox::toggled, this, [this, lock](bool on) {
      FModel.SetChecked(lock, on);
      Refresh();
    });
  };
  add("PositionBox", "Position", TLayerLock::Position, PositionBox, PositionLabel);
  add("TransparencyBox", "Transparency", TLayerLock::Transparency, TransparencyBox, TransparencyLabel);
  add("AllBox", "All", TLayerLock::All, AllBox, AllLabel);
  locks->addStretch();
  auto* form = new QFormLayout;
  form->addRow(_("Lock:"), locks);
  column->addLayout(form);
  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  Refresh();
}

// AllBox is left out and stays usable, so a user who ticked it can clear it again. Only the
// enabled state changes here, not the check marks.
void TLockGroupedLayerForm::Refresh() {
  const bool enabled = FModel.PartsEnabled();
  for (QWidget* part : {static_cast<QWidget*>(PositionBox), static_cast<QWidget*>(PositionLabel),
                        static_cast<QWidget*>(TransparencyBox), static_cast<QWidget*>(TransparencyLabel)})
    part->setEnabled(enabled);
}
