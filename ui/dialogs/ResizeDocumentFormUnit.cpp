/*
 * Builds the canvas size dialog: TSizeRows supplies the size rows, and this form appends a 3 by 3
 * anchor grid and a fill colour choice. Size edits come back through a callback that runs Refresh,
 * with FUpdateCount stopping the form's own writes from calling it again. Anchor and fill stay in
 * the widgets until GetParameter reads them, while done decides whether OK really counts as a
 * change.
 */
#include "ui/dialogs/ResizeDocumentFormUnit.h"

#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/dialogs/Velmira.DialogButtons.h"
#include "ui/dialogs/Velmira.LengthRow.h"
#include "ui/dialogs/Velmira.SizeRows.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString ResizeDocumentFormName = QStringLiteral("ResizeDocumentForm");
const std::array<const char*, 9> AnchorButtonNames{"TopLeftBtn",    "TopBtn",     "TopRightBtn",
                                                   "LeftBtn",       "CenterBtn",  "RightBtn",
                                                   "BottomLeftBtn", "BottomBtn",  "BottomRightBtn"};
// Listed row by row like AnchorButtonNames. Qt has no diagonal arrow type, so the corners use the
// plain left and right arrows.
const std::array<Qt::ArrowType, 9> AnchorArrows{Qt::LeftArrow, Qt::UpArrow,   Qt::RightArrow, Qt::LeftArrow, Qt::NoArrow,
                                                Qt::RightArrow, Qt::LeftArrow, Qt::DownArrow, Qt::RightArrow};
} // namespace

TResizeDocumentForm::TResizeDocumentForm(TDocumentSizeFormServices services, int32_t width, int32_t height,
                                         int32_t dpi, int32_t bytesPerPixel, QWidget* parent)
    : QDialog(parent), FServices(std::move(services)), _(FServices.Localization, ResizeDocumentFormName),
      FModel(_, width, height, dpi, bytesPerPixel, PreferredLengthUnit(FServices.Preferences.get())) {
  setObjectName(ResizeDocumentFormName);
  setWindowTitle(_("Canvas Size"));
  // Keeps the callback below from running Refresh while the form is half built and FRows is not
  // yet assigned.
  ++FUpdateCount;
  auto* column = new QVBoxLayout(this);
  FRows = std::make_unique<TSizeRows>(*this, FModel, _, *this, *column, [this] {
    if (FUpdateCount == 0)
      Refresh();
  });
  // The anchor and fill rows go into the layout that FRows made, so FRows must be built first.
  QFormLayout* next = FRows->NewRows;
  auto* anchors = new QGridLayout;
  anchors->setSpacing(2);
  auto* group = new QButtonGroup(this);
  group->setObjectName(QStringLiteral("anchor"));
  for (std::size_t i = 0; i < AnchorButtons.size(); ++i) {
    QToolButton* button = new QToolButton(GroupBox2);
    button->setObjectName(QString::fromLatin1(AnchorButtonNames[i]));
    button->setCheckable(true);
    button->setArrowType(AnchorArrows[i]);
    group->addButton(button);
    // Index 5 lands in row 1, column 2, the RightBtn cell.
    anchors->addWidget(button, int(i / 3), int(i % 3));
    AnchorButtons[i] = button;
  }
  // Starts at the centre. The exclusive group then keeps exactly one anchor pressed, as a click
  // can only move the choice.
  AnchorButtons[4]->setChecked(true);
  auto* anchorRow = new QHBoxLayout;
  anchorRow->addLayout(anchors);
  anchorRow->addStretch();
  next->addRow(_("Anchor:"), anchorRow);
  FillBox = new QComboBox(GroupBox2);
  FillBox->setObjectName(QStringLiteral("FillBox"));
  FillBox->addItems({_("Foreground color"), _("Background color")});
  FillBox->setCurrentIndex(1);
  next->addRow(_("Canvas extension color:"), FillBox);

  const TDialogButtons buttons = AddDialogButtons(*this, *column, _);
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  --FUpdateCount;
  Refresh();
}

void TResizeDocumentForm::Refresh() {
  ++FUpdateCount;
  FRows->Show();
  --FUpdateCount;
}

// pressed uses the same row-by-row order as the grid. The colours are fetched at this moment, not
// when the dialog opened, and the fill is white when there is no colour service.
TCommandParameterPtr TResizeDocumentForm::GetParameter() {
  std::array<bool, 9> pressed{};
  for (std::size_t i = 0; i < AnchorButtons.size(); ++i)
    pressed[i] = AnchorButtons[i]->isChecked();
  TColorRGB8 fill{255, 255, 255};
  if (FServices.Colors)
    fill = FillBox->currentIndex() == 0 ? FServices.Colors->GetForegroundColor()
                                        : FServices.Colors->GetBackgroundColor();
  return FModel.Parameter(TResizeDocumentModel::AnchorOf(pressed), fill);
}

// Pending text is committed first, because Clips and SameSize judge the model. Answering No to the
// clip question closes the dialog as rejected instead of returning to it. An unchanged size is
// also turned into a rejection, so the caller sees the same result as for Cancel. Without a dialog
// service the clip question is skipped.
void TResizeDocumentForm::done(int result) {
  if (result == Accepted) {
    FRows->InterpretText();
    if (FModel.Clips() && FServices.Dialogs &&
        FServices.Dialogs->MessageBox(FModel.ClipQuestion(), TOVTMsgDlgType::Warning,
                                      TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No}) == ModalResult::No)
      result = Rejected;
    else if (FModel.SameSize())
      result = Rejected;
  }
  QDialog::done(result);
}
