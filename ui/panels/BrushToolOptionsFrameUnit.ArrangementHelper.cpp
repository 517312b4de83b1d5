/*
 * Sizes and places a row's direct children in two stages. Init collects them and removes the
 * layout; MeasuringStep sizes the auto-width labels once the root is visible and has a native
 * window, then calls Rearrange. After that, Rearrange can be called again whenever controls are
 * shown or hidden. FMeasured separates the stages: until it is set, Rearrange does nothing.
 */
#include "ui/panels/BrushToolOptionsFrameUnit.ArrangementHelper.h"

#include "ui/controls/OVT.FMX.Labl.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

// The labels whose size follows their text.
TOVTLabel* AutoSizeLabel(QWidget* control) {
  auto* label = qobject_cast<TOVTLabel*>(control);
  return label != nullptr && label->AutoWidth() ? label : nullptr;
}

// Widget sizes are whole numbers, and rounding down would cut off text. At scale 1.5 a width of
// 40.2 is first raised to 61 / 1.5 = 40.67 and then to 41 here.
int WholeUnits(double value) { return static_cast<int>(std::ceil(value)); }

} // namespace

// Returns one entry per item, hidden ones included, so results match controls by index. A 50 wide
// item with right margin 8, a hidden one, and one with left margin 4 give 0, nothing and 62.
std::vector<std::optional<double>> ArrangeRow(const std::vector<TArrangementItem>& items) {
  std::vector<std::optional<double>> lefts;
  lefts.reserve(items.size());
  double x = 0;
  for (const TArrangementItem& item : items) {
    if (!item.Visible) {
      lefts.emplace_back();
      continue;
    }
    lefts.emplace_back(x + item.LeftMargin);
    x += item.LeftMargin + item.Width + item.RightMargin;
  }
  return lefts;
}

double CeilToDevicePixels(double value, double scale) {
  return scale > 0 ? std::ceil(value * scale) / scale : std::ceil(value);
}

QSizeF MeasureLabelText(const QFont& font, const QString& text, double scale) {
  const QFontMetricsF metrics(font);
  const bool empty = text.isEmpty();
  const QSizeF size = metrics.size(Qt::TextSingleLine, empty ? QStringLiteral("P|y") : text);
  return {empty ? 0.0 : CeilToDevicePixels(size.width(), scale), CeilToDevicePixels(size.height(), scale)};
}

TArrangementHelper::~TArrangementHelper() {
  if (FRoot) {
    FRoot->removeEventFilter(this);
  }
}

void TArrangementHelper::Init(QWidget* root) {
  if (FRoot) {
    FRoot->removeEventFilter(this);
  }
  // Margins set earlier are kept, but the new row has to be measured again.
  FRoot = root;
  FControls.clear();
  FMeasured = false;
  if (root == nullptr) {
    return;
  }
  for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    FControls.emplace_back(child);
  }
  if (QLayout* layout = root->layout()) {
    // Keep every control where the layout put it, then let the helper move them.
    layout->activate();
    std::vector<QRect> places;
    for (const auto& control : FControls) {
      places.push_back(control->geometry());
    }
    delete layout;
    for (size_t i = 0; i < FControls.size(); ++i) {
      FControls[i]->setGeometry(places[i]);
    }
  }
  // The filter waits for the first Show event. A root that is already visible may not send
  // another, so it is measured right away.
  root->installEventFilter(this);
  if (CanMeasure()) {
    MeasuringStep();
  }
}

void TArrangementHelper::SetMargins(QWidget* control, double left, double right) {
  FMargins[control] = TMargins{left, right};
}

bool TArrangementHelper::CanMeasure() const {
  return FRoot && FRoot->isVisible() && FRoot->window()->windowHandle() != nullptr;
}

// Only valid while CanMeasure holds, as the window handle may be null otherwise.
double TArrangementHelper::Scale() const { return FRoot->window()->windowHandle()->devicePixelRatio(); }

bool TArrangementHelper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FRoot && event->type() == QEvent::Show && !FMeasured && CanMeasure()) {
    MeasuringStep();
  }
  return QObject::eventFilter(watched, event);
}

void TArrangementHelper::MeasuringStep() {
  const double scale = Scale();
  for (const auto& control : FControls) {
    if (TOVTLabel* label = control ? AutoSizeLabel(control) : nullptr) {
      const QSizeF size = MeasureLabelText(label->font(), label->text(), scale);
      label->setFixedSize(WholeUnits(size.width()), WholeUnits(size.height()));
    }
  }
  // Must be set before Rearrange, which returns early without it.
  FMeasured = true;
  FRoot->removeEventFilter(this);
  Rearrange();
}

void TArrangementHelper::Rearrange() {
  if (!FMeasured || !CanMeasure()) {
    return;
  }
  std::vector<TArrangementItem> items;
  items.reserve(FControls.size());
  for (const auto& control : FControls) {
    if (!control) {
      // A control deleted meanwhile keeps its slot as a hidden item, so the indices below still
      // match FControls and its null pointer is not used.
      items.push_back(TArrangementItem{0, 0, 0, false});
      continue;
    }
    const auto margins = FMargins.find(control.data());
    const TMargins room = margins == FMargins.end() ? TMargins{} : margins->second;
    items.push_back(TArrangementItem{room.Left, static_cast<double>(control->width()), room.Right,
                                     !control->isHidden()});
  }
  const std::vector<std::optional<double>> lefts = ArrangeRow(items);
  for (size_t i = 0; i < FControls.size(); ++i) {
    if (!lefts[i]) {
      continue;
    }
    QWidget* control = FControls[i];
    int top = control->y();
    if (AutoSizeLabel(control) != nullptr) {
      // Only auto-width labels are centred, as measuring changed their height: 17 in a row of 30
      // gives top 6. Other controls keep their y.
      top = (FRoot->height() - control->height()) / 2;
    }
    control->move(static_cast<int>(std::nearbyint(*lefts[i])), top);
  }
}
