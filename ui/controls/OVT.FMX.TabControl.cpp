#include "ui/controls/OVT.FMX.TabControl.h"

#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TabItem.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

bool ShouldPaintTabStrip(QTabWidget::TabPosition position, TOVTTabFullSize fullSize, bool tabsShown) {
  return position == QTabWidget::North && fullSize != TOVTTabFullSize::True && tabsShown;
}

TOVTTabStrip TabStripGeometry(double width, double height, double barHeight) {
  const double h = std::min(barHeight + 2, height);
  return {QRectF(0, 0, width, h), QLineF(0.5, 0.5, width - 0.5, 0.5), QLineF(width - 0.5, 0.5, width - 0.5, h - 0.5)};
}

bool TOVTTabBar::IsBold(int index) const {
  const auto* tabs = qobject_cast<const QTabWidget*>(parentWidget());
  const auto* item = tabs != nullptr ? qobject_cast<const TOVTTabItem*>(tabs->widget(index)) : nullptr;
  return item != nullptr && item->TitleBold();
}

QSize TOVTTabBar::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  if (IsBold(index)) {
    QFont bold = font();
    bold.setBold(true);
    const QString text = tabText(index);
    size.rwidth() += QFontMetrics(bold).horizontalAdvance(text) - fontMetrics().horizontalAdvance(text);
  }
  return size;
}

void TOVTTabBar::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    QStyleOptionTab option;
    initStyleOption(&option, i);
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    QFont title = font();
    title.setBold(IsBold(i));
    painter.setFont(title);
    painter.drawControl(QStyle::CE_TabBarTabLabel, option);
  }
}

TOVTTabControl::TOVTTabControl(QWidget* parent) : TOVTStyled(parent) {
  setTabBar(new TOVTTabBar(this));
  connect(this, &QTabWidget::currentChanged, this, [this] { UpdateTabFonts(); });
}

void TOVTTabControl::SetSides(TOVTSides value) {
  if (value != FSides) {
    FSides = value;
    update();
  }
}

void TOVTTabControl::SetHighlightSelected(bool value) {
  if (value != FHighlightSelected) {
    FHighlightSelected = value;
    update();
  }
}

void TOVTTabControl::SetFullSize(TOVTTabFullSize value) {
  if (value != FFullSize) {
    FFullSize = value;
    tabBar()->setExpanding(value == TOVTTabFullSize::True);
    update();
  }
}

TOVTTransparentSpeedButton* TOVTTabControl::AddCloseButton(int index) {
  auto* button = new TOVTTransparentSpeedButton;
  button->setObjectName(QStringLiteral("closebutton"));
  button->setFixedSize(16, 16);
  // The button never changes size, so the cross is placed once, 2 units inside it: a layout
  // per tab would be queued for laying out on every tab added.
  auto* icon = new TOVTDefaultPath(button);
  icon->SetSource(TOVTPathSource::Close);
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  icon->setGeometry(button->rect().adjusted(2, 2, -2, -2));
  tabBar()->setTabButton(index, QTabBar::RightSide, button);
  return button;
}

TOVTTransparentSpeedButton* TOVTTabControl::CloseButton(int index) const {
  QWidget* button = tabBar()->tabButton(index, QTabBar::RightSide);
  return button != nullptr && button->objectName() == QLatin1String("closebutton")
             ? qobject_cast<TOVTTransparentSpeedButton*>(button)
             : nullptr;
}

void TOVTTabControl::UpdateTabFonts() {
  for (int i = 0; i < count(); ++i) {
    if (auto* item = qobject_cast<TOVTTabItem*>(widget(i))) {
      item->SetTitleBold(i == currentIndex() && FHighlightSelected);
    }
  }
}

void TOVTTabControl::tabInserted(int index) {
  TOVTStyled::tabInserted(index);
  UpdateTabFonts();
}

void TOVTTabControl::tabRemoved(int index) {
  TOVTStyled::tabRemoved(index);
  UpdateTabFonts();
}

void TOVTTabControl::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), QColor::fromRgba(ThemeColor(4)));
    painter.setPen(QPen(QColor::fromRgba(ThemeColor(1)), 1));
    const auto has = [this](TOVTSide side) { return (FSides & static_cast<TOVTSides>(side)) != 0; };
    if (has(TOVTSide::Top)) {
      painter.drawLine(frame.topLeft(), frame.topRight());
    }
    if (has(TOVTSide::Left)) {
      painter.drawLine(frame.topLeft(), frame.bottomLeft());
    }
    if (has(TOVTSide::Bottom)) {
      painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    }
    if (has(TOVTSide::Right)) {
      painter.drawLine(frame.topRight(), frame.bottomRight());
    }
    if (!ShouldPaintTabStrip(tabPosition(), FFullSize, count() > 0 && tabBar()->isVisibleTo(this))) {
      return;
    }
    const TOVTTabStrip strip = TabStripGeometry(width(), height(), tabBar()->height());
    painter.fillRect(strip.Strip, QColor::fromRgba(ThemeColor(20)));
    painter.drawLine(strip.TopEdge);
    painter.drawLine(strip.RightEdge);
  });
}
