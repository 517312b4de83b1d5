/*
 * Edits a copy of a layer's properties held in FModel: handlers pass the user's changes to the
 * model, and Refresh writes the model's position back to the controls. A group gets only a name
 * and a colour, so the position, blend and opacity controls don't exist for it, and code that uses
 * them checks first. FUpdateCount is above zero while code fills the controls, and the handlers
 * then do nothing, so a value set by code is not taken for the user's.
 */
#include "ui/dialogs/LayerPropertiesFormUnit.h"

#include "ui/dialogs/Velmira.DialogButtons.h"
#include "ui/dialogs/Velmira.LayerListBoxes.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace {

const QString LayerPropertiesFormName = QStringLiteral("LayerPropertiesForm");
const QString LayerGroupPropertiesFormName = QStringLiteral("LayerGroupPropertiesForm");

constexpr std::array<TMeasurementUnit, 4> PositionUnits{TMeasurementUnit::Pixel, TMeasurementUnit::Inch,
                                                        TMeasurementUnit::Centimeter, TMeasurementUnit::Millimeter};

// Gives the unit's index in PositionUnits, which is also its item in both unit boxes: Centimeter
// gives 2. A unit that is not in the list gives 0, pixels.
int32_t PositionUnitItem(TMeasurementUnit unit) {
  for (std::size_t i = 0; i < PositionUnits.size(); ++i) {
    if (PositionUnits[i] == unit)
      return int32_t(i);
  }
  return 0;
}

// Asks the layer rather than the model, because the model is itself built with the texts that need
// this name.
QString FormName(const TPixelLayer& layer) {
  return layer.Style() == TLayerStyle::Group ? LayerGroupPropertiesFormName : LayerPropertiesFormName;
}

} // namespace

TLayerPropertiesForm::TLayerPropertiesForm(const TDocumentSizeFormServices& services, const TPixelLayer& layer,
                                           int32_t dpi, QWidget* parent)
    : QDialog(parent), _(services.Localization, FormName(layer)),
      FModel(_, layer, dpi, PreferredLengthUnit(services.Preferences.get())) {
  setObjectName(FormName(layer));
  setWindowTitle(FModel.IsGroup() ? _("Layer Group Properties") : _("Layer Properties"));
  // Held until the controls are filled and connected; the matching decrement comes just before the
  // first Refresh, which does its own counting.
  ++FUpdateCount;
  auto* column = new QVBoxLayout(this);
  if (!FModel.IsGroup())
    BuildPosition(*column);

  GeneralGroup = new QGroupBox(_("General"), this);
  GeneralGroup->setObjectName(QStringLiteral("GeneralGroup"));
  auto* general = new QFormLayout(GeneralGroup);
  NameEdit = new QLineEdit(FModel.Name(), GeneralGroup);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  general->addRow(_("Name:"), NameEdit);
  if (!FModel.IsGroup()) {
    BlendBox = NewBlendBox(GeneralGroup, _);
    general->addRow(_("Blend:"), BlendBox);
    OpacityEdit = new QSpinBox(GeneralGroup);
    OpacityEdit->setObjectName(QStringLiteral("OpacityEdit"));
    OpacityEdit->setRange(0, 100);
    OpacityEdit->setValue(FModel.Opacity());
    general->addRow(_("Opacity:"), OpacityEdit);
  }
  ColorBox = NewLayerColorBox(GeneralGroup, _);
  general->addRow(_("Color:"), ColorBox);
  column->addWidget(GeneralGroup);

  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  if (BlendBox)
    BlendBox->setCurrentIndex(FModel.BlendItem());
  ColorBox->setCurrentIndex(FModel.ColorItem());
  // textEdited and activated fire only on the user's input, while the opacity's valueChanged also
  // fires when code sets a value, so there the counter matters most.
  connect(NameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (FUpdateCount == 0)
      FModel.SetName(text);
  });
  connect(ColorBox, &QComboBox::activated, this, [this](int item) {
    if (FUpdateCount == 0)
      FModel.SetColorItem(item);
  });
  if (BlendBox) {
    connect(BlendBox, &QComboBox::activated, this, [this](int item) {
      if (FUpdateCount == 0)
        FModel.SetBlendItem(item);
    });
    connect(OpacityEdit, &QSpinBox::valueChanged, this, [this](int value) {
      if (FUpdateCount == 0)
        FModel.SetOpacity(value);
    });
  }
  --FUpdateCount;
  Refresh();
}

void TLayerPropertiesForm::BuildPosition(QLayout& column) {
  PositionGroup = new QGroupBox(_("Position"), this);
  PositionGroup->setObjectName(QStringLiteral("PositionGroup"));
  auto* position = new QFormLayout(PositionGroup);
  // Builds one coordinate line and stores its edit and unit box in the members passed by
  // reference. The units are added in PositionUnits order, so an item number is an index into that
  // array.
  const auto row = [&](const char* name, const char* unitName, const char* caption, QDoubleSpinBox*& edit,
                       QComboBox*& units) {
    edit = new QDoubleSpinBox(PositionGroup);
    edit->setObjectName(QLatin1String(name));
    // valueChanged then comes when the entry is finished, not after each key; otherwise Refresh
    // would rewrite the number while it is being typed.
    edit->setKeyboardTracking(false);
    units = new QComboBox(PositionGroup);
    units->setObjectName(QLatin1String(unitName));
    for (TMeasurementUnit unit : PositionUnits)
      units->addItem(TLengthEdit::UnitCaption(unit, _));
    auto* line = new QHBoxLayout;
    line->addWidget(edit, 1);
    line->addWidget(units);
    position->addRow(_(caption), line);
  };
  row("XPosEdit", "XPosUnitBox", "X:", XPosEdit, XPosUnitBox);
  row("YPosEdit", "YPosUnitBox", "Y:", YPosEdit, YPosUnitBox);
  WidthLabel = new QLabel(FModel.WidthLabel(), PositionGroup);
  WidthLabel->setObjectName(QStringLiteral("WidthLabel"));
  HeightLabel = new QLabel(FModel.HeightLabel(), PositionGroup);
  HeightLabel->setObjectName(QStringLiteral("HeightLabel"));
  position->addRow(_("Width:"), WidthLabel);
  position->addRow(_("Height:"), HeightLabel);
  column.addWidget(PositionGroup);

  connect(XPosEdit, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    if (FUpdateCount > 0)
      return;
    FModel.SetXShown(value);
    Refresh();
  });
  connect(YPosEdit, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    if (FUpdateCount > 0)
      return;
    FModel.SetYShown(value);
    Refresh();
  });
  // One unit serves both coordinates: a pick in either box sets the model's unit, and Refresh
  // brings the other box and both edits along.
  for (QComboBox* units : {XPosUnitBox, YPosUnitBox})
    connect(units, &QComboBox::activated, this, [this](int item) {
      if (FUpdateCount > 0 || item < 0 || item >= int(PositionUnits.size()))
        return;
      FModel.SetUnit(PositionUnits[std::size_t(item)]);
      Refresh();
    });
}

void TLayerPropertiesForm::Refresh() {
  if (!PositionGroup)
    return;
  ++FUpdateCount;
  const TMeasurementUnit unit = FModel.Unit();
  const int32_t unitItem = PositionUnitItem(unit);
  XPosUnitBox->setCurrentIndex(unitItem);
  YPosUnitBox->setCurrentIndex(unitItem);
  // Decimals come first because the spin box rounds its range to them, and the range comes before
  // the value because setValue is clamped to it. Under the old unit's limits a valid position
  // could be cut off.
  for (QDoubleSpinBox* edit : {XPosEdit, YPosEdit}) {
    edit->setDecimals(TLengthEdit::Decimals(unit));
    edit->setRange(FModel.Minimum(), FModel.Maximum());
  }
  // The edit may round what it shows. With two decimals, 1/3 would read 0.33, and without the
  // counter that 0.33 would go back to the model in place of the exact position.
  XPosEdit->setValue(FModel.Shown(FModel.Position().X));
  YPosEdit->setValue(FModel.Shown(FModel.Position().Y));
  --FUpdateCount;
}

void TLayerPropertiesForm::done(int result) {
  // With keyboard tracking off, a number still being typed has not reached the model.
  // interpretText makes the edit report it through valueChanged, so the model is up to date before
  // the dialog closes. Cancelling skips this, and a group has no such edits.
  if (result == Accepted && PositionGroup) {
    for (QDoubleSpinBox* edit : {XPosEdit, YPosEdit})
      edit->interpretText();
  }
  QDialog::done(result);
}
