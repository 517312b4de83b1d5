#include "ui/controls/OVT.FMX.TabControl.h"

#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TabItem.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

bool ShouldPaintTabStrip(QTabWidget::TabPosition position, TOVTTabFullSize fullSize, bool tabsShown) {
  return position == QTabWidget::North && fullSize != TOVTTabFullSize::True && tabsShown;
}

TOVTTabStrip TabStripGeometry(double width, double height, double barHeight) {
  const double h = std::min(barHeight + 2, height);
  return {QRectF(0, 0, width, h), QLineF(0.5, 0.5, width - 0.5, 0.5), QLineF(width - 0.5, 0.5, width - 0.5, h - 0.5)};
}

namespace {

bool VerticalTabs(QTabBar::Shape shape) {
  return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast || shape == QTabBar::TriangularWest ||
         shape == QTabBar::TriangularEast;
}

// The room Qt's own tab layout gives a button beside the title.
constexpr int CloseButtonSpacing = 4;
// The cross lies this far inside the button.
constexpr int CloseCrossInset = 2;
constexpr qsizetype MaxKeptTitleWidths = 256;

} // namespace

TOVTTabBar::TOVTTabBar(QWidget* parent) : QTabBar(parent) {
  // The close button follows the mouse over the crosses.
  setMouseTracking(true);
  connect(this, &QTabBar::currentChanged, this, [this] { HideCloseButton(); });
  connect(this, &QTabBar::tabMoved, this, [this](int from, int to) {
    if (from < 0 || to < 0 || size_t(from) >= FClosable.size() || size_t(to) >= FClosable.size())
      return;
    const bool moved = FClosable[size_t(from)];
    FClosable.erase(FClosable.begin() + from);
    FClosable.insert(FClosable.begin() + to, moved);
  });
}

bool TOVTTabBar::HasCloseButton(int index) const {
  return index >= 0 && size_t(index) < FClosable.size() && FClosable[size_t(index)];
}

void TOVTTabBar::SetHasCloseButton(int index, bool value) {
  if (index < 0 || index >= count() || HasCloseButton(index) == value)
    return;
  FClosable.resize(size_t(count()), false);
  FClosable[size_t(index)] = value;
  HideCloseButton();
  // Setting the title again is the bar's way to measure its tabs again, at once when shown and
  // else when it shows.
  setTabText(index, tabText(index));
}

QRect TOVTTabBar::CloseButtonRect(int index) const {
  if (!HasCloseButton(index))
    return {};
  // What the style needs to place a tab's right button, without measuring the title.
  QStyleOptionTab option;
  option.initFrom(this);
  option.rect = tabRect(index);
  option.shape = shape();
  option.documentMode = documentMode();
  if (index == currentIndex())
    option.state |= QStyle::State_Selected;
  option.rightButtonSize = CloseButtonSize;
  return style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
}

TOVTTransparentSpeedButton* TOVTTabBar::CloseButtonControl() {
  if (!FCloseButton) {
    FCloseButton = new TOVTTransparentSpeedButton(this);
    FCloseButton->setObjectName(QStringLiteral("closebutton"));
    FCloseButton->setFixedSize(CloseButtonSize);
    FCloseButton->hide();
    // The button never changes size, so the cross is placed once, inside it.
    auto* cross = new TOVTDefaultPath(FCloseButton);
    cross->SetSource(TOVTPathSource::Close);
    cross->setAttribute(Qt::WA_TransparentForMouseEvents);
    cross->setGeometry(FCloseButton->rect().adjusted(CloseCrossInset, CloseCrossInset, -CloseCrossInset, -CloseCrossInset));
    FCloseButton->installEventFilter(this);
    connect(FCloseButton, &QAbstractButton::clicked, this, [this] {
      if (FCloseIndex >= 0)
        emit CloseButtonClicked(FCloseIndex);
    });
  }
  return FCloseButton;
}

TOVTTransparentSpeedButton* TOVTTabBar::ShowCloseButton(int index) {
  const QRect place = CloseButtonRect(index);
  if (place.isEmpty())
    return nullptr;
  TOVTTransparentSpeedButton* button = CloseButtonControl();
  if (FCloseIndex == index && button->isVisibleTo(this) && button->pos() == place.topLeft())
    return button;
  // The cross the button covered is painted by the bar again; the one it now covers is not.
  if (FCloseIndex >= 0 && button->isVisibleTo(this))
    update(CloseButtonRect(FCloseIndex));
  FCloseIndex = index;
  button->move(place.topLeft());
  button->show();
  button->raise();
  return button;
}

int TOVTTabBar::CloseButtonIndex() const { return FCloseButton && !FCloseButton->isHidden() ? FCloseIndex : -1; }

void TOVTTabBar::HideCloseButton() {
  FCloseIndex = -1;
  // Hiding repaints the bar under the button, now with its cross.
  if (FCloseButton && !FCloseButton->isHidden())
    FCloseButton->hide();
}

void TOVTTabBar::FollowMouse(const QPoint& pos) {
  const int index = tabAt(pos);
  if (HasCloseButton(index) && CloseButtonRect(index).contains(pos))
    ShowCloseButton(index);
  else if (!(FCloseButton && FCloseButton->isDown()))
    HideCloseButton();
}

void TOVTTabBar::mouseMoveEvent(QMouseEvent* event) {
  QTabBar::mouseMoveEvent(event);
  if (event->buttons() == Qt::NoButton)
    FollowMouse(event->position().toPoint());
}

bool TOVTTabBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FCloseButton && event->type() == QEvent::Leave && !FCloseButton->isDown())
    HideCloseButton();
  return QTabBar::eventFilter(watched, event);
}

void TOVTTabBar::tabInserted(int index) {
  if (size_t(index) <= FClosable.size())
    FClosable.insert(FClosable.begin() + index, false);
  HideCloseButton();
  QTabBar::tabInserted(index);
}

void TOVTTabBar::tabRemoved(int index) {
  if (index >= 0 && size_t(index) < FClosable.size())
    FClosable.erase(FClosable.begin() + index);
  HideCloseButton();
  QTabBar::tabRemoved(index);
}

void TOVTTabBar::tabLayoutChange() {
  // The tabs moved: the button goes until the mouse finds a cross again.
  HideCloseButton();
  QTabBar::tabLayoutChange();
}

bool TOVTTabBar::IsBold(int index) const {
  const auto* tabs = qobject_cast<const QTabWidget*>(parentWidget());
  const auto* item = tabs != nullptr ? qobject_cast<const TOVTTabItem*>(tabs->widget(index)) : nullptr;
  return item != nullptr && item->TitleBold();
}

TOVTTabBar::TTitleWidths& TOVTTabBar::TitleWidths(const QString& title) const {
  // Titles come and go with documents: the list is started again before it grows long.
  if (FTitleWidths.size() >= MaxKeptTitleWidths && !FTitleWidths.contains(title))
    FTitleWidths.clear();
  return FTitleWidths[title];
}

void TOVTTabBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    FTitleWidths.clear();
  QTabBar::changeEvent(event);
}

QSize TOVTTabBar::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  if (IsBold(index)) {
    const QString text = tabText(index);
    TTitleWidths& widths = TitleWidths(text);
    if (widths.Bold < 0) {
      QFont bold = font();
      bold.setBold(true);
      widths.Bold = QFontMetrics(bold).horizontalAdvance(text);
    }
    if (widths.Plain < 0)
      widths.Plain = fontMetrics().horizontalAdvance(text);
    size.rwidth() += widths.Bold - widths.Plain;
  }
  if (HasCloseButton(index)) {
    // As Qt measures a tab with a button widget: the button and its spacing along the tab, and
    // across it at least the button.
    const int content = std::max(fontMetrics().height(), tabIcon(index).isNull() ? 0 : iconSize().height());
    const bool vertical = VerticalTabs(shape());
    const int along = (vertical ? CloseButtonSize.height() : CloseButtonSize.width()) + CloseButtonSpacing;
    const int across = std::max(0, (vertical ? CloseButtonSize.width() : CloseButtonSize.height()) - content);
    (vertical ? size.rheight() : size.rwidth()) += along;
    (vertical ? size.rwidth() : size.rheight()) += across;
  }
  return size;
}

void TOVTTabBar::initStyleOption(QStyleOptionTab* option, int tabIndex) const {
  QTabBar::initStyleOption(option, tabIndex);
  if (!HasCloseButton(tabIndex))
    return;
  // The title was fitted to the tab without the button's room: fitted again when it was
  // shortened, or when it is too wide for the room left beside the button.
  option->rightButtonSize = CloseButtonSize;
  const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, option, this);
  const int room = VerticalTabs(shape()) ? textRect.height() : textRect.width();
  const QString title = tabText(tabIndex);
  if (option->text == title) {
    TTitleWidths& widths = TitleWidths(title);
    if (widths.Shown < 0)
      widths.Shown = fontMetrics().size(Qt::TextShowMnemonic, title).width();
    if (widths.Shown <= room)
      return;
  }
  option->text = fontMetrics().elidedText(title, elideMode(), room, Qt::TextShowMnemonic);
}

void TOVTTabBar::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  const QColor crossFill = QColor::fromRgba(ThemeColor(5));
  for (int i = 0; i < count(); ++i) {
    // Tabs scrolled away or outside the repainted part are left alone: measuring a title
    // shapes its text.
    if (!tabRect(i).intersects(event->rect()))
      continue;
    QStyleOptionTab option;
    initStyleOption(&option, i);
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    QFont title = font();
    title.setBold(IsBold(i));
    painter.setFont(title);
    painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    if (HasCloseButton(i) && i != CloseButtonIndex()) {
      const QRect button = style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
      PaintDefaultPath(painter, TOVTPathSource::Close,
                       QRectF(button.adjusted(CloseCrossInset, CloseCrossInset, -CloseCrossInset, -CloseCrossInset)),
                       crossFill);
    }
  }
}

TOVTTabControl::TOVTTabControl(QWidget* parent) : TOVTStyled(parent) {
  FTabBar = new TOVTTabBar(this);
  setTabBar(FTabBar);
  connect(FTabBar, &TOVTTabBar::CloseButtonClicked, this, &TOVTTabControl::CloseButtonClicked);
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
  FTabBar->SetHasCloseButton(index, true);
  return FTabBar->HasCloseButton(index) ? FTabBar->CloseButtonControl() : nullptr;
}

TOVTTransparentSpeedButton* TOVTTabControl::CloseButton(int index) const { return FTabBar->ShowCloseButton(index); }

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
