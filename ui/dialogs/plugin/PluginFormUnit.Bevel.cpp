/*
 * Paints a rectangle with an optional fill and selectable edge lines, and wraps it as a plug-in's
 * bevel and panel. The adaptors create the widget on the main thread and later reach it through
 * OnWidget; each change of sides or fill is stored in the widget and requests a repaint. The panel
 * adds a label in a layout without margins, so the caption follows the panel's size.
 */
#include "ui/dialogs/plugin/PluginFormUnit.Bevel.h"

#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/dialogs/plugin/PluginFormUnit.ContextMenu.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// Theme colours of the frames' stroke and of the panel's first fill.
constexpr int FrameStrokeThemeColor = 29;
constexpr int PanelFillThemeColor = 0;

}  // namespace

TPluginFrameWidget::TPluginFrameWidget() = default;

void TPluginFrameWidget::SetSides(TPluginBevelSides sides) {
  FSides = sides;
  update();
}

void TPluginFrameWidget::SetFill(std::optional<QColor> fill) {
  FFill = fill;
  update();
}

void TPluginFrameWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The fill goes first, or it would cover the edge lines.
  if (FFill)
    painter.fillRect(rect(), *FFill);
  painter.setPen(QColor::fromRgba(ThemeColor(FrameStrokeThemeColor)));
  // QRect's right and bottom are the last pixels inside, so a 50 x 50 frame draws its lines at 0
  // and 49 and none is clipped.
  const QRect r = rect();
  if (FSides.Has(TPluginBevelSide::Top))
    painter.drawLine(r.topLeft(), r.topRight());
  if (FSides.Has(TPluginBevelSide::Bottom))
    painter.drawLine(r.bottomLeft(), r.bottomRight());
  if (FSides.Has(TPluginBevelSide::Left))
    painter.drawLine(r.topLeft(), r.bottomLeft());
  if (FSides.Has(TPluginBevelSide::Right))
    painter.drawLine(r.topRight(), r.bottomRight());
}

TPluginBevel::TPluginBevel() {
  TMainThread::Synchronize([this] {
    auto* frame = new TPluginFrameWidget();
    frame->resize(50, 50);
    FWidget = frame;
  });
}

void TPluginBevel::SetSides(TPluginBevelSides sides) {
  OnWidget([&](TPluginFrameWidget& w) { w.SetSides(sides); });
}

TPluginPanel::TPluginPanel() {
  TMainThread::Synchronize([this] {
    auto* frame = new TPluginFrameWidget();
    frame->resize(185, 41);
    // Read once, here; the stroke colour is looked up again at each paint.
    frame->SetFill(QColor::fromRgba(ThemeColor(PanelFillThemeColor)));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(frame);
    caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);
    FWidget = frame;
  });
}

QLabel* TPluginPanel::Caption() const {
  // The label is found as the frame's direct child rather than held in a field, so no pointer to
  // it can outlast the frame.
  return FWidget ? FWidget->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TPluginPanel::SetCaption(const QString& text) {
  OnWidget([&](TPluginFrameWidget&) { Caption()->setText(text); });
}

void TPluginPanel::SetBorder(bool value) {
  // Default-constructed sides mean all four, while an explicit 0 means none.
  OnWidget([&](TPluginFrameWidget& w) { w.SetSides(value ? TPluginBevelSides{} : TPluginBevelSides{0}); });
}

void TPluginPanel::SetColor(uint32_t color) {
  // The alpha byte is forced to opaque: 0x00112233 is stored as 0xFF112233, which is also what
  // GetColor returns.
  OnWidget([&](TPluginFrameWidget& w) { w.SetFill(QColor::fromRgb(color | 0xFF000000u)); });
}

uint32_t TPluginPanel::GetColor() {
  uint32_t color = 0;
  OnWidget([&](TPluginFrameWidget& w) { color = w.Fill().value_or(QColor(Qt::transparent)).rgba(); });
  return color;
}

void TPluginPanel::SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) {
  // A null menu leaves the present one in place.
  if (!menu)
    return;
  OnWidget([&](TPluginFrameWidget& w) { SetPluginContextMenu(w, menu); });
}
