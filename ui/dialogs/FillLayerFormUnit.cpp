/*
 * Builds the dialog's controls at fixed positions and turns their final state into the command
 * parameter. The constructor fills the gradient list and then calls Arrange, which runs again when
 * the contents choice changes and makes room for the gradient picker. GetParameter reads the
 * controls and the colour service at the time of the call and leaves the filling to the command.
 * Indexes of ContentsBox stand for TContents values, those of GradientBox for positions in
 * FGradientIds.
 */
#include "ui/dialogs/FillLayerFormUnit.h"

#include "commands/Velmira.Command.FillLayer.h"
#include "core/Core.Logging.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

const QString FillLayerFormName = QStringLiteral("FillLayerForm");

// Where the controls stand: the contents group with the gradient picker shown or hidden, the
// blending group below it and the buttons at the right.
constexpr int FillMargin = 8;
constexpr int FillGroupWidth = 320;
// Three margins, left of the groups, between groups and buttons, and right of the 88-pixel
// buttons: 320 + 24 + 88 = 432.
constexpr int FillClientWidth = FillGroupWidth + 3 * FillMargin + 88;
constexpr int FillControlLeft = 96;
constexpr int FillRowHeight = 24;
constexpr int FillBlendingHeight = 83;

// Meant for the choices with a fixed colour; White and any other value, such as -1 for no choice,
// take the default.
TColorRGB8 FixedColor(int contents) {
  switch (contents) {
  case TFillLayerForm::Black:
    return {0, 0, 0};
  case TFillLayerForm::Gray:
    return {127, 127, 127};
  default:
    return {255, 255, 255};
  }
}

} // namespace

TFillLayerForm::TFillLayerForm(const TDocumentSizeFormServices& services, std::shared_ptr<IGradientLibrary> gradients,
                               int32_t layerIndex, QWidget* parent)
    : QDialog(parent), _(services.Localization, FillLayerFormName), FServices(services),
      FGradients(std::move(gradients)), FLayerIndex(layerIndex) {
  setObjectName(FillLayerFormName);
  setWindowTitle(_("Fill"));
  ContentsGroup = new QGroupBox(_("Contents"), this);
  ContentsGroup->setObjectName(QStringLiteral("ContentsGroup"));
  auto* use = new QLabel(_("Use:"), ContentsGroup);
  use->setGeometry(FillMargin, 20, FillControlLeft - FillMargin, FillRowHeight);
  ContentsBox = new QComboBox(ContentsGroup);
  ContentsBox->setObjectName(QStringLiteral("ContentsBox"));
  // The order must match TContents, since the index is compared with its values. Gradient comes
  // last, so leaving it out without a library shifts no other item.
  ContentsBox->addItems({_("Foreground color"), _("Background color"), _("Black"), _("50% gray"), _("White")});
  if (FGradients)
    ContentsBox->addItem(_("Gradient"));
  use->setBuddy(ContentsBox);
  GradientBox = new QComboBox(ContentsGroup);
  GradientBox->setObjectName(QStringLiteral("GradientBox"));
  ImpastoBox = new QCheckBox(_("Impasto"), ContentsGroup);
  ImpastoBox->setObjectName(QStringLiteral("ImpastoBox"));

  BlendingGroup = new QGroupBox(_("Blending"), this);
  BlendingGroup->setObjectName(QStringLiteral("BlendingGroup"));
  auto* opacity = new QLabel(_("Opacity:"), BlendingGroup);
  opacity->setGeometry(FillMargin, 20, FillControlLeft - FillMargin, FillRowHeight);
  OpacityEdit = new QSpinBox(BlendingGroup);
  OpacityEdit->setObjectName(QStringLiteral("OpacityEdit"));
  OpacityEdit->setRange(0, 100);
  OpacityEdit->setValue(100);
  OpacityEdit->setSuffix(QStringLiteral(" %"));
  OpacityEdit->setGeometry(FillControlLeft, 18, 80, FillRowHeight);
  opacity->setBuddy(OpacityEdit);
  PreserveOpacityBox = new QCheckBox(_("Preserve transparency"), BlendingGroup);
  PreserveOpacityBox->setObjectName(QStringLiteral("PreserveOpacityBox"));
  PreserveOpacityBox->setGeometry(FillControlLeft, 50, FillGroupWidth - FillControlLeft - FillMargin, FillRowHeight);

  OkBtn = new QPushButton(_("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  OkBtn->setGeometry(FillGroupWidth + 2 * FillMargin, FillMargin + 6, 88, 26);
  CancelBtn = new QPushButton(_("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setGeometry(FillGroupWidth + 2 * FillMargin, FillMargin + 38, 88, 26);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  FillGradients();
  ContentsBox->setCurrentIndex(ForegroundColor);
  // Connected after the list is filled and the choice is set, so the first layout comes from the
  // one explicit call below.
  connect(ContentsBox, &QComboBox::currentIndexChanged, this, [this] { Arrange(); });
  Arrange();
}

void TFillLayerForm::FillGradients() {
  if (!FGradients)
    return;
  const int32_t count = FGradients->Count();
  for (int32_t i = 0; i < count; ++i) {
    const QUuid id = FGradients->GetItemID(i);
    QString name;
    if (id.isNull())
      TLog<TFillLayerForm>::Error("Invalid create gradient index %d", i);
    else if (!FGradients->GetItemName(id, name))
      TLog<TFillLayerForm>::Error("Invalid update gradient %s", id.toString(QUuid::WithBraces));
    // Added even when the id or the name could not be had, so that item i of the box is still
    // entry i of FGradientIds.
    FGradientIds.push_back(id);
    GradientBox->addItem(FServices.Localization ? FServices.Localization->TranslatePreset(name) : name);
  }
  const auto active = std::find(FGradientIds.begin(), FGradientIds.end(), FGradients->GetActiveItem());
  // With ids A, B, C and B active this selects 1. An active gradient that is not in the list
  // selects 0, and an empty list gives -1, no choice.
  GradientBox->setCurrentIndex(active == FGradientIds.end() ? (FGradientIds.empty() ? -1 : 0)
                                                            : int(active - FGradientIds.begin()));
}

void TFillLayerForm::Arrange() {
  const bool gradient = ContentsBox->currentIndex() == Gradient;
  const int controlWidth = FillGroupWidth - FillControlLeft - FillMargin;
  ContentsBox->setGeometry(FillControlLeft, 16, controlWidth, FillRowHeight);
  const int left = ContentsBox->x();
  GradientBox->setVisible(gradient);
  GradientBox->setGeometry(left, 46, controlWidth, FillRowHeight);
  ImpastoBox->setGeometry(left, gradient ? 78 : 52, controlWidth, FillRowHeight);
  // The contents group starts at 8 and ends 8 above this line: it is 125 - 16 = 109 high with the
  // picker and 99 - 16 = 83 without.
  const int blendingTop = gradient ? 125 : 99;
  ContentsGroup->setGeometry(FillMargin, FillMargin, FillGroupWidth, blendingTop - 2 * FillMargin);
  BlendingGroup->setGeometry(FillMargin, blendingTop, FillGroupWidth, FillBlendingHeight);
  // The height is the blending group's top, its 83 pixels and a margin of 8: 125 + 83 + 8 = 216,
  // or 99 + 83 + 8 = 190.
  setFixedSize(FillClientWidth, gradient ? 216 : 190);
}

QUuid TFillLayerForm::SelectedGradient() const {
  const int index = GradientBox->currentIndex();
  // The index is -1 when the box has no items, which gives a null id.
  return index >= 0 && index < int(FGradientIds.size()) ? FGradientIds[size_t(index)] : QUuid();
}

TCommandParameterPtr TFillLayerForm::GetParameter() {
  // Takes over text still being typed before the value is read. The edit's range of 0 to 100 fits
  // uint8_t.
  OpacityEdit->interpretText();
  const auto opacity = uint8_t(OpacityEdit->value());
  const bool preserve = PreserveOpacityBox->isChecked();
  const bool impasto = ImpastoBox->isChecked();
  // Without a colour service, black and white stand in, so a parameter can still be made.
  const TColorRGB8 foreground = FServices.Colors ? FServices.Colors->GetForegroundColor() : TColorRGB8{0, 0, 0};
  const TColorRGB8 background = FServices.Colors ? FServices.Colors->GetBackgroundColor() : TColorRGB8{255, 255, 255};
  const int contents = ContentsBox->currentIndex();
  // Both colours go along here because the gradient runs between them; the id is null when the
  // library holds no gradients.
  if (contents == Gradient)
    return std::make_shared<TFillLayerCommandParameter>(FLayerIndex, TFillLayerKind::Gradient, foreground, background,
                                                        SelectedGradient(), opacity, preserve, impasto);
  const TColorRGB8 color =
      contents == ForegroundColor ? foreground : contents == BackgroundColor ? background : FixedColor(contents);
  // A solid fill uses the first colour; the black and the null id only fill the places the
  // gradient case needs.
  return std::make_shared<TFillLayerCommandParameter>(FLayerIndex, TFillLayerKind::Color, color, TColorRGB8{0, 0, 0},
                                                      QUuid(), opacity, preserve, impasto);
}
