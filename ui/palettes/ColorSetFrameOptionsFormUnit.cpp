/*
 * Lets the user pick one of three swatch sizes by radio button or by the picture beside it. The
 * constructor fills two maps, from size to button and from picture to size, and the other methods
 * work only through them. A click on a picture goes through the event filter to SetSwatchSize,
 * which checks the button; SwatchSize then reads the choice back from the buttons.
 */
#include "ui/palettes/ColorSetFrameOptionsFormUnit.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ColorSetFrameOptions {

// A three by two grid of swatches of the size's pitch, in the palette icons' colour.
QPixmap SwatchGlyph(int pitch, QRgb color) {
  // A pitch of 10 gives a pixmap of 31 by 21 with squares of 8 by 8 at x 1, 11 and 21 and y 1 and
  // 11, so two clear pixels separate neighbours. The pitch must be above 2 for anything to be
  // drawn.
  QPixmap pixmap(pitch * 3 + 1, pitch * 2 + 1);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // The alpha bits are forced on, so a colour that comes without alpha still paints: 0x00336699
  // becomes 0xFF336699.
  const QColor ink = QColor::fromRgba(color | 0xFF000000u);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      painter.fillRect(column * pitch + 1, row * pitch + 1, pitch - 2, pitch - 2, ink);
  return pixmap;
}

} // namespace ColorSetFrameOptions

TColorSetFrameOptionsForm::TColorSetFrameOptionsForm(std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent), _(std::move(localization), QStringLiteral("ColorSetFrameOptionsForm")) {
  setObjectName(_.FormName());
  setWindowTitle(_(QStringLiteral("Color Set Palette Options")));
  auto* column = new QVBoxLayout(this);
  auto* group = new QGroupBox(_(QStringLiteral("Swatch size")), this);
  auto* grid = new QGridLayout(group);
  auto* sizes = new QButtonGroup(this);
  const QRgb color = ThemeColor(5);
  // Button and Glyph are references to the form's own pointer members, so the loop below fills
  // LargeBtn, LargeGlyph and the others as it creates the widgets.
  struct TRow {
    TOVTColorSetViewSwatchSize Size;
    QRadioButton*& Button;
    QLabel*& Glyph;
    const char* Text;
  };
  const TRow rows[] = {{TOVTColorSetViewSwatchSize::Large, LargeBtn, LargeGlyph, "Large"},
                       {TOVTColorSetViewSwatchSize::Small, SmallBtn, SmallGlyph, "Small"},
                       {TOVTColorSetViewSwatchSize::Tiny, TinyBtn, TinyGlyph, "Tiny"}};
  int line = 0;
  for (const TRow& row : rows) {
    row.Button = new QRadioButton(_(QString::fromLatin1(row.Text)), group);
    sizes->addButton(row.Button);
    row.Glyph = new QLabel(group);
    row.Glyph->setPixmap(ColorSetFrameOptions::SwatchGlyph(ColorSetSwatchPitch(row.Size), color));
    // A QLabel has no click signal, so the form watches the label's events itself.
    row.Glyph->installEventFilter(this);
    grid->addWidget(row.Button, line, 0);
    grid->addWidget(row.Glyph, line, 1);
    FMapping[row.Size] = row.Button;
    FGlyphs[row.Glyph] = row.Size;
    ++line;
  }
  column->addWidget(group);
  const TPaletteDialogButtons buttons = AddPaletteDialogButtons(*this, *column, _, "OKBtn");
  OKBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;
  // Small is the starting choice until the caller sets another size; this has to follow the loop
  // that creates the button.
  SmallBtn->setChecked(true);
}

TOVTColorSetViewSwatchSize TColorSetFrameOptionsForm::SwatchSize() const {
  for (const auto& [size, button] : FMapping)
    if (button->isChecked())
      return size;
  return TOVTColorSetViewSwatchSize::Small;
}

void TColorSetFrameOptionsForm::SetSwatchSize(TOVTColorSetViewSwatchSize size) {
  // Checking one button clears the others through the exclusive button group. A size without a
  // button leaves the selection as it is.
  if (const auto found = FMapping.find(size); found != FMapping.end())
    found->second->setChecked(true);
}

bool TColorSetFrameOptionsForm::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested first because the cast to QMouseEvent is valid only for mouse events.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (const auto found = FGlyphs.find(watched); found != FGlyphs.end()) {
      SetSwatchSize(found->second);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
