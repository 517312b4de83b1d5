#include "ui/controls/OVT.FMX.TabControl.h"

#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TabItem.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>

bool ShouldPaintTabStrip(QTabWidget::TabPosition position, TOVTTabFullSize fullSize, bool tabsShown) {
  return position == QTabWidget::North && fullSize != TOVTTabFullSize::True && tabsShown;
}

TOVTTabStrip TabStripGeometry(double width, double height, double barHeight) {
  const double h = std::min(barHeight + 2, height);
  return {QRectF(0, 0, width, h), QLineF(0.5, 0.5, width - 0.5, 0.5), QLineF(width - 0.5, 0.5, width - 0.5, h - 0.5)};
}

namespace {

// How much wider the title is in bold, measured once per font and title for every tab bar:
// an arrangement of the document area makes new tab bars for the same titles.
int MeasureBoldExtraWidth(const QFont& font, const QFontMetrics& regular, const QString& text) {
  static QHash<QFont, QHash<QString, int>> extraWidths;
  if (extraWidths.size() > 16)
    extraWidths.clear();
  QHash<QString, int>& widths = extraWidths[font];
  auto known = widths.constFind(text);
  if (known == widths.cend()) {
    if (widths.size() > 1024)
      widths.clear();
    QFont bold = font;
    bold.setBold(true);
    known = widths.insert(text, std::max(0, QFontMetrics(bold).horizontalAdvance(text) - regular.horizontalAdvance(text)));
  }
  return *known;
}

// The side of a tab's close button, and the room Qt gives a tab button beside the title.
constexpr int CloseButtonSide = 16;
constexpr int CloseButtonPadding = 4;

bool IsVertical(QTabBar::Shape shape) {
  switch (shape) {
  case QTabBar::RoundedWest:
  case QTabBar::RoundedEast:
  case QTabBar::TriangularWest:
  case QTabBar::TriangularEast:
    return true;
  default:
    return false;
  }
}

} // namespace

TOVTTabBar::TOVTTabBar(QWidget* parent) : QTabBar(parent), FCloseButton(new TOVTTransparentSpeedButton(this)) {
  setMouseTracking(true);
  FCloseButton->setObjectName(QStringLiteral("closebutton"));
  FCloseButton->setFixedSize(CloseButtonSide, CloseButtonSide);
  // The button never changes size, so the cross is placed once, 2 units inside it.
  FCross = new TOVTDefaultPath(FCloseButton);
  FCross->SetSource(TOVTPathSource::Close);
  FCross->setAttribute(Qt::WA_TransparentForMouseEvents);
  FCross->setGeometry(FCloseButton->rect().adjusted(2, 2, -2, -2));
  FCloseButton->hide();
  connect(FCloseButton, &QAbstractButton::clicked, this, [this] {
    const int index = FCloseIndex;
    if (TabClosable(index))
      emit CloseButtonClicked(index);
  });
}

void TOVTTabBar::SetTabClosable(int index, bool closable) {
  if (index < 0 || index >= count() || TabClosable(index) == closable)
    return;
  setTabData(index, closable ? QVariant(true) : QVariant());
  // The tab's size changed. Qt lays the tabs out again when a title changes; a tab still
  // without a title is laid out when it gets one.
  if (const QString text = tabText(index); !text.isEmpty()) {
    setTabText(index, QString());
    setTabText(index, text);
  }
}

bool TOVTTabBar::TabClosable(int index) const {
  return index >= 0 && index < count() && tabData(index).toBool();
}

QStyleOptionTab TOVTTabBar::TabOption(int index) const {
  QStyleOptionTab option;
  initStyleOption(&option, index);
  if (TabClosable(index)) {
    option.rightButtonSize = QSize(CloseButtonSide, CloseButtonSide);
    const QRect text = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
    option.text = fontMetrics().elidedText(tabText(index), elideMode(), text.width(), Qt::TextShowMnemonic);
  }
  return option;
}

QRect TOVTTabBar::CrossRectOf(const QStyleOptionTab& option) const {
  const QRect button = style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
  return {button.topLeft(), QSize(CloseButtonSide, CloseButtonSide)};
}

QRect TOVTTabBar::CrossRect(int index) const {
  return TabClosable(index) ? CrossRectOf(TabOption(index)) : QRect();
}

TOVTTransparentSpeedButton* TOVTTabBar::ShowCloseButton(int index) {
  const QRect cross = CrossRect(index);
  if (cross.isEmpty()) {
    HideCloseButton();
    return nullptr;
  }
  FCloseIndex = index;
  FCloseButton->move(cross.topLeft());
  FCloseButton->show();
  FCloseButton->raise();
  return FCloseButton;
}

void TOVTTabBar::HideCloseButton() {
  FCloseIndex = -1;
  FCloseButton->hide();
}

void TOVTTabBar::FollowMouse(const QPoint& pos) {
  const int index = tabAt(pos);
  if (index >= 0 && CrossRect(index).contains(pos))
    ShowCloseButton(index);
  else
    HideCloseButton();
}

void TOVTTabBar::mouseMoveEvent(QMouseEvent* event) {
  QTabBar::mouseMoveEvent(event);
  FollowMouse(event->position().toPoint());
}

void TOVTTabBar::leaveEvent(QEvent* event) {
  QTabBar::leaveEvent(event);
  HideCloseButton();
}

// The tabs moved or changed: the button would cover another tab's cross.
void TOVTTabBar::tabLayoutChange() {
  QTabBar::tabLayoutChange();
  HideCloseButton();
}

const TOVTTabItem* TOVTTabBar::TabItem(int index) const {
  const auto* tabs = qobject_cast<const QTabWidget*>(parentWidget());
  return tabs != nullptr ? qobject_cast<const TOVTTabItem*>(tabs->widget(index)) : nullptr;
}

bool TOVTTabBar::IsBold(int index) const {
  const TOVTTabItem* item = TabItem(index);
  return item != nullptr && item->TitleBold();
}

void TOVTTabBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    FBoldExtraWidths.clear();
  QTabBar::changeEvent(event);
}

int TOVTTabBar::BoldExtraWidth(const QString& text) const {
  auto known = FBoldExtraWidths.constFind(text);
  if (known == FBoldExtraWidths.cend()) {
    // Titles change as documents are renamed or modified: the old ones go now and then.
    if (FBoldExtraWidths.size() > 2 * qsizetype(count()) + 16)
      FBoldExtraWidths.clear();
    known = FBoldExtraWidths.insert(text, MeasureBoldExtraWidth(font(), fontMetrics(), text));
  }
  return *known;
}

QSize TOVTTabBar::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  // Every title that may turn bold has the room of its bold form, bold or not: selecting a
  // tab then changes no tab's size, and nothing needs to be laid out again.
  if (TabItem(index) != nullptr)
    size.rwidth() += BoldExtraWidth(tabText(index));
  if (TabClosable(index)) {
    // What Qt adds for a button on the tab's side: its length and some padding along the
    // tab, and across it whatever the button is taller than the title and the icon.
    const int along = CloseButtonSide + CloseButtonPadding;
    const int contents = std::max(fontMetrics().height(), tabIcon(index).isNull() ? 0 : iconSize().height());
    const int across = std::max(0, CloseButtonSide - contents);
    if (IsVertical(shape()))
      size += QSize(across, along);
    else
      size += QSize(along, across);
  }
  return size;
}

void TOVTTabBar::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  for (int i = 0; i < count(); ++i) {
    // Tabs scrolled out of the strip cost no option: building one measures the title.
    if (!tabRect(i).intersects(event->rect()))
      continue;
    const QStyleOptionTab option = TabOption(i);
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    QFont title = font();
    title.setBold(IsBold(i));
    painter.setFont(title);
    painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    if (TabClosable(i))
      FCross->PaintInto(painter, QRectF(CrossRectOf(option).topLeft() + FCross->pos(), FCross->size()));
  }
  // The strip may have scrolled under the button.
  if (FCloseIndex >= 0 && CrossRect(FCloseIndex).topLeft() != FCloseButton->pos())
    HideCloseButton();
}

TOVTTabControl::TOVTTabControl(QWidget* parent) : TOVTStyled(parent) {
  auto* bar = new TOVTTabBar(this);
  setTabBar(bar);
  connect(bar, &TOVTTabBar::CloseButtonClicked, this, &TOVTTabControl::CloseButtonClicked);
  connect(this, &QTabWidget::currentChanged, this, &TOVTTabControl::UpdateCurrentTabFont);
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

TOVTTabBar* TOVTTabControl::Bar() const { return static_cast<TOVTTabBar*>(tabBar()); }

void TOVTTabControl::SetTabClosable(int index) { Bar()->SetTabClosable(index, true); }

TOVTTransparentSpeedButton* TOVTTabControl::CloseButton(int index) const { return Bar()->ShowCloseButton(index); }

void TOVTTabControl::UpdateTabFonts() {
  FBoldItem = nullptr;
  for (int i = 0; i < count(); ++i) {
    if (auto* item = qobject_cast<TOVTTabItem*>(widget(i))) {
      item->SetTitleBold(i == currentIndex() && FHighlightSelected);
      if (item->TitleBold())
        FBoldItem = item;
    }
  }
}

void TOVTTabControl::UpdateCurrentTabFont() {
  // The weights are set here and the tab bar drawn anew once, rather than once for each title.
  auto* current = qobject_cast<TOVTTabItem*>(currentWidget());
  if (FBoldItem && FBoldItem != current)
    FBoldItem->FTitleBold = false;
  FBoldItem = nullptr;
  if (current) {
    current->FTitleBold = FHighlightSelected;
    if (FHighlightSelected)
      FBoldItem = current;
  }
  tabBar()->update();
}

void TOVTTabControl::HidePages() {
  auto* pages = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
  if (!pages)
    return;
  // A hidden window of their own, owned by the control as before: the pages are no part of the
  // window around the tabs, whose every widget Qt visits whenever a widget leaves it.
  pages->setWindowFlags(Qt::Window);
  pages->hide();
  // Unseen, the pages need not be painted, nor hidden when another one becomes current: a change
  // of tab neither turns painting off and on again nor hides the page before.
  pages->setUpdatesEnabled(false);
  if (auto* stack = qobject_cast<QStackedLayout*>(pages->layout()))
    stack->setStackingMode(QStackedLayout::StackAll);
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
