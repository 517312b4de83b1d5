/*
 * Builds the current-size and new-size groups and ties the new-size rows to the size model in both
 * directions. A length or unit signal from a row is written to the model, then changed runs; Show
 * carries the model's state back into the rows and the group titles. The constructor does not call
 * Show, so the owner has to do so before the rows hold the model's values.
 */
#include "ui/dialogs/Velmira.SizeRows.h"

#include "ui/dialogs/Velmira.LengthRow.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

TSizeRows::TSizeRows(TSizeRowWidgets& widgets, TDocumentSizeModel& model, const TFormTexts& _, QWidget& dialog,
                     QBoxLayout& column, std::function<void()> changed)
    : FWidgets(widgets), FModel(model) {
  // These are references to the pointers in the caller's struct, so each assignment below fills
  // the owner's field directly.
  QGroupBox*& CurrentGroup = FWidgets.GroupBox1;
  QGroupBox*& NewGroup = FWidgets.GroupBox2;
  QLabel*& WidthLabel = FWidgets.WidthLabel;
  QLabel*& HeightLabel = FWidgets.HeightLabel;
  TLengthRow*& WidthRow = FWidgets.WidthRow;
  TLengthRow*& HeightRow = FWidgets.HeightRow;
  CurrentGroup = new QGroupBox(&dialog);
  CurrentGroup->setObjectName(QStringLiteral("GroupBox1"));
  CurrentRows = new QFormLayout(CurrentGroup);
  WidthLabel = new QLabel(FModel.WidthLabel(), CurrentGroup);
  HeightLabel = new QLabel(FModel.HeightLabel(), CurrentGroup);
  CurrentRows->addRow(_("Width:"), WidthLabel);
  CurrentRows->addRow(_("Height:"), HeightLabel);
  column.addWidget(CurrentGroup);

  NewGroup = new QGroupBox(&dialog);
  NewGroup->setObjectName(QStringLiteral("GroupBox2"));
  NewRows = new QFormLayout(NewGroup);
  WidthRow = new TLengthRow(QStringLiteral("Width"), _, NewGroup);
  HeightRow = new TLengthRow(QStringLiteral("Height"), _, NewGroup);
  NewRows->addRow(_("Width:"), WidthRow);
  NewRows->addRow(_("Height:"), HeightRow);
  column.addWidget(NewGroup);

  // The handlers capture this and live as long as the dialog and the row, so this object must stay
  // at its address for that time and must not be replaced by a copy.
  QObject::connect(WidthRow, &TLengthRow::LengthEdited, &dialog, [this, changed](double value) {
    FModel.SetNewWidthShown(value);
    changed();
  });
  QObject::connect(HeightRow, &TLengthRow::LengthEdited, &dialog, [this, changed](double value) {
    FModel.SetNewHeightShown(value);
    changed();
  });
  // Both unit lists set the one unit of the model, so choosing inches beside the width also
  // switches the height row at the next Show.
  for (TLengthRow* row : {WidthRow, HeightRow})
    QObject::connect(row, &TLengthRow::UnitChosen, &dialog, [this, changed](TMeasurementUnit unit) {
      FModel.SetUnit(unit);
      changed();
    });
}

// The rows emit nothing while they are shown, so this can be called from within changed.
void TSizeRows::Show() {
  FWidgets.WidthRow->Show(FModel.NewWidth(), FModel.Dpi(), FModel.Unit());
  FWidgets.HeightRow->Show(FModel.NewHeight(), FModel.Dpi(), FModel.Unit());
  FWidgets.GroupBox1->setTitle(FModel.CurrentSizeText());
  FWidgets.GroupBox2->setTitle(FModel.NewSizeText());
}

// A pending text that changes a value emits LengthEdited during the call, so the model has the new
// length when this returns.
void TSizeRows::InterpretText() {
  FWidgets.WidthRow->Edit->interpretText();
  FWidgets.HeightRow->Edit->interpretText();
}
