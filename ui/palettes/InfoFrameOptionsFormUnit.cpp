/*
 * Builds a fixed-size dialog with two combo boxes and converts between their row numbers and the
 * palette's enums. The caller sets both values before running the dialog and reads them after it
 * is accepted; nothing is applied or saved here.
 */
#include "ui/palettes/InfoFrameOptionsFormUnit.h"

#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/palettes/Velmira.Palettes.OptionsForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

// A group holding a caption and, just right of it, its combo box of items (not translated).
TOVTComboBox* AddGroup(QWidget* parent, QLayout* layout, const char* groupName, const QString& title,
                       const char* labelName, const QString& caption, const char* boxName,
                       std::initializer_list<const char*> items) {
  // The group belongs to parent, and the label and box belong to the group, so the returned
  // pointer is borrowed and lives as long as the dialog.
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(QString::fromLatin1(groupName));
  auto* row = new QHBoxLayout(group);
  auto* label = new TOVTLabel(caption, group);
  label->setObjectName(QString::fromLatin1(labelName));
  row->addWidget(label);
  auto* box = new TOVTComboBox(group);
  box->setObjectName(QString::fromLatin1(boxName));
  for (const char* item : items)
    box->addItem(QString::fromUtf8(item));
  row->addWidget(box, 1);
  layout->addWidget(group);
  return box;
}

} // namespace

TInfoFrameOptionsForm::TInfoFrameOptionsForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("InfoFrameOptionsForm"));
  setWindowTitle(tr("Info Palette Options"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(348, 132);
  auto* outer = new QHBoxLayout(this);
  auto* groups = new QVBoxLayout;
  // The order of the items is part of the code: row N stands for enum value N. Choosing "cm", row
  // 3, yields the unit that the palette saves as "Centimeter". Inserting or moving an item means
  // changing the enum and the palette's name tables alike.
  ColorModeBox = AddGroup(this, groups, "GroupBox1", tr("Color readout"), "Label1", tr("Mode:"), "ColorModeBox",
                          {"Auto", "8-bit (0-255)", "16-bit (0-32768)"});
  DisplayUnitBox = AddGroup(this, groups, "GroupBox2", tr("Mouse coordinates"), "Label2", tr("Units:"),
                            "DisplayUnitBox", {"Default", "pixels", "inches", "cm", "mm"});
  outer->addLayout(groups, 1);
  std::tie(OKBtn, CancelBtn) = AddOptionsFormButtons(*this, *outer, tr("OK"), tr("Cancel"));
}

TInfoFrameDisplayUnit TInfoFrameOptionsForm::DisplayUnit() const {
  // A combo box with no current row reports -1, which becomes 0, the "Default" unit.
  return TInfoFrameDisplayUnit(std::max(0, DisplayUnitBox->currentIndex()));
}
void TInfoFrameOptionsForm::SetDisplayUnit(TInfoFrameDisplayUnit value) { DisplayUnitBox->setCurrentIndex(int(value)); }
TInfoFrameColorMode TInfoFrameOptionsForm::ColorMode() const {
  // Likewise, no current row reads as "Auto".
  return TInfoFrameColorMode(std::max(0, ColorModeBox->currentIndex()));
}
void TInfoFrameOptionsForm::SetColorMode(TInfoFrameColorMode value) { ColorModeBox->setCurrentIndex(int(value)); }
