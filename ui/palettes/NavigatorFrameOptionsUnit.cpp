/*
 * Builds a fixed-size dialog in code and keeps the chosen colour and line width in its widgets
 * alone, with no copy in fields. The setters fill the widgets and the getters read them back;
 * nothing here applies the values to a view box. A click on the swatch runs ColorPanelClick, which
 * hands the current colour to the colour dialog and stores the result back in the swatch.
 */
#include "ui/palettes/NavigatorFrameOptionsUnit.h"

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.RadioButton.h"
#include "ui/palettes/Velmira.Palettes.OptionsForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <tuple>

TNavigatorFrameOptions::TNavigatorFrameOptions(TContainer& container, QWidget* parent) : QDialog(parent) {
  // An unregistered service leaves FColorDialog null, which ColorPanelClick tests before using it.
  if (container.HasService<IColorDialog>())
    FColorDialog = container.Resolve<IColorDialog>();
  setObjectName(QStringLiteral("NavigatorFrameOptions"));
  setWindowTitle(tr("Navigator Palette Options"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(348, 96);
  auto* outer = new QHBoxLayout(this);
  auto* group = new QGroupBox(tr("View box"), this);
  group->setObjectName(QStringLiteral("GroupBox"));
  auto* grid = new QGridLayout(group);
  auto* colorLabel = new TOVTLabel(tr("Color:"), group);
  colorLabel->setObjectName(QStringLiteral("Label1"));
  grid->addWidget(colorLabel, 0, 0);
  ColorPanel = new TOVTColorPanel(group);
  ColorPanel->setObjectName(QStringLiteral("ColorPanel"));
  ColorPanel->setFixedSize(40, 20);
  ColorPanel->OnClick = [this](QWidget*) { ColorPanelClick(); };
  grid->addWidget(ColorPanel, 0, 1);
  auto* widthLabel = new TOVTLabel(tr("Line width:"), group);
  widthLabel->setObjectName(QStringLiteral("Label2"));
  grid->addWidget(widthLabel, 1, 0);
  ThinBtn = new TOVTRadioButton(group);
  ThinBtn->setText(tr("Thin"));
  ThinBtn->setObjectName(QStringLiteral("ThinBtn"));
  ThinBtn->setChecked(true);
  ThickBtn = new TOVTRadioButton(group);
  ThickBtn->setText(tr("Thick"));
  ThickBtn->setObjectName(QStringLiteral("ThickBtn"));
  // Makes the buttons exclusive: checking one unchecks the other, so SetViewBoxLineWidth never has
  // to uncheck anything and ViewBoxLineWidth can look at ThickBtn alone.
  auto* lineWidth = new QButtonGroup(this);
  lineWidth->addButton(ThinBtn);
  lineWidth->addButton(ThickBtn);
  grid->addWidget(ThinBtn, 1, 1);
  grid->addWidget(ThickBtn, 1, 2);
  outer->addWidget(group, 1);
  std::tie(OKBtn, CancelBtn) = AddOptionsFormButtons(*this, *outer, tr("OK"), tr("Cancel"));
}

TColorRGB8 TNavigatorFrameOptions::ViewBoxLineColor() const {
  const QRgb value = ColorPanel->Value();
  // The fields are filled blue first: a swatch of red 74, green 84, blue 255 gives {255, 84, 74}.
  // Alpha is dropped; the setter puts back 255.
  return {uint8_t(qBlue(value)), uint8_t(qGreen(value)), uint8_t(qRed(value))};
}

void TNavigatorFrameOptions::SetViewBoxLineColor(TColorRGB8 value) { ColorPanel->SetValue(qRgba(value.R, value.G, value.B, 255)); }

TViewBoxOverlayLineWidth TNavigatorFrameOptions::ViewBoxLineWidth() const {
  return ThickBtn->isChecked() ? TViewBoxOverlayLineWidth::Thick : TViewBoxOverlayLineWidth::Thin;
}

void TNavigatorFrameOptions::SetViewBoxLineWidth(TViewBoxOverlayLineWidth value) {
  (value == TViewBoxOverlayLineWidth::Thick ? ThickBtn : ThinBtn)->setChecked(true);
}

void TNavigatorFrameOptions::ColorPanelClick() {
  if (!FColorDialog)
    return;
  TColorRGB8 color = ViewBoxLineColor();
  // Show works on the local copy, so a false result leaves the swatch as it was.
  if (FColorDialog->Show(tr("Select color:"), color))
    SetViewBoxLineColor(color);
}
