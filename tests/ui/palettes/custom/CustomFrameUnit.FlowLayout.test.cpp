// The custom palettes' flow layout: items at their size hints, left to right, wrapping at the
// right margin with every line justified left, and a height that follows the width.

#include "ui/palettes/custom/CustomFrameUnit.FlowLayout.h"

#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace CustomFlowLayoutTests {

class TFixedWidget : public QWidget {
public:
  TFixedWidget(QSize size, QWidget* parent) : QWidget(parent), FSize(size) {}
  QSize sizeHint() const override { return FSize; }
  QSize minimumSizeHint() const override { return FSize; }

private:
  QSize FSize;
};

TEST(CustomFlowLayout, WrapsAtTheRightMarginAndJustifiesEveryLineLeft) {
  QWidget host;
  auto* layout = new TCustomFlowLayout(&host);
  std::vector<QWidget*> items;
  for (const QSize size : {QSize(26, 26), QSize(26, 24), QSize(130, 22), QSize(26, 26)})
    items.push_back(new TFixedWidget(size, &host));
  for (QWidget* item : items)
    layout->addWidget(item);
  // 4 + 26 + 4 + 26 + 4 = 64, and 130 more does not fit in 150 - 4.
  layout->setGeometry(QRect(0, 0, 150, 200));
  EXPECT_EQ(items[0]->geometry(), QRect(4, 4, 26, 26));
  EXPECT_EQ(items[1]->geometry(), QRect(34, 4, 26, 24));
  EXPECT_EQ(items[2]->geometry(), QRect(4, 34, 130, 22));
  EXPECT_EQ(items[3]->geometry(), QRect(4, 60, 26, 26));
  EXPECT_EQ(layout->heightForWidth(150), 90);
  // Wide enough for one line.
  EXPECT_EQ(layout->heightForWidth(4 + 26 + 4 + 26 + 4 + 130 + 4 + 26 + 4), 34);
  layout->setGeometry(QRect(0, 0, 1000, 200));
  EXPECT_EQ(items[3]->geometry(), QRect(4 + 26 + 4 + 26 + 4 + 130 + 4, 4, 26, 26));
}

TEST(CustomFlowLayout, AnItemWiderThanTheLineTakesALineOfItsOwn) {
  QWidget host;
  auto* layout = new TCustomFlowLayout(&host);
  auto* wide = new TFixedWidget(QSize(130, 22), &host);
  auto* next = new TFixedWidget(QSize(26, 26), &host);
  layout->addWidget(wide);
  layout->addWidget(next);
  layout->setGeometry(QRect(0, 0, 60, 100));
  EXPECT_EQ(wide->geometry(), QRect(4, 4, 130, 22));
  EXPECT_EQ(next->geometry(), QRect(4, 30, 26, 26));
  EXPECT_EQ(layout->count(), 2);
  delete layout->takeAt(0);
  EXPECT_EQ(layout->count(), 1);
  EXPECT_EQ(layout->itemAt(1), nullptr);
}

TEST(CustomFlowLayout, ResizedAndHiddenItemsAreLaidOutAnew) {
  QWidget host;
  auto* layout = new TCustomFlowLayout(&host);
  auto* first = new QWidget(&host);
  auto* second = new QWidget(&host);
  first->setFixedSize(26, 26);
  second->setFixedSize(26, 24);
  layout->addWidget(first);
  layout->addWidget(second);
  layout->setGeometry(QRect(0, 0, 200, 100));
  EXPECT_EQ(second->geometry(), QRect(34, 4, 26, 24));
  first->setFixedSize(36, 36);
  layout->setGeometry(QRect(0, 0, 200, 100));
  EXPECT_EQ(second->geometry(), QRect(44, 4, 26, 24));
  first->hide();
  layout->setGeometry(QRect(0, 0, 200, 100));
  EXPECT_EQ(second->geometry(), QRect(4, 4, 26, 24));
  EXPECT_EQ(layout->heightForWidth(200), 32);
}

// Counts the moves its widget is told of.
class TMoveCounter : public QObject {
public:
  int Moves = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    Moves += event->type() == QEvent::Move ? 1 : 0;
    return false;
  }
};

// A resize that keeps the flow moves nothing; a widget moved away from its place goes back.
TEST(CustomFlowLayout, APassMovesOnlyWhatIsNotInItsPlace) {
  QWidget host;
  auto* layout = new TCustomFlowLayout(&host);
  TMoveCounter counter;
  std::vector<QWidget*> items;
  for (int i = 0; i < 6; ++i) {
    items.push_back(new TFixedWidget(QSize(26, 26), &host));
    items.back()->installEventFilter(&counter);
    layout->addWidget(items.back());
  }
  // Shown, so that moves are told at once.
  host.show();
  layout->setGeometry(QRect(0, 0, 100, 200));
  const QRect third = items[2]->geometry();
  counter.Moves = 0;
  layout->setGeometry(QRect(0, 0, 101, 200));
  EXPECT_EQ(counter.Moves, 0);
  items[2]->move(70, 70);
  counter.Moves = 0;
  layout->setGeometry(QRect(0, 0, 102, 200));
  EXPECT_EQ(items[2]->geometry(), third);
  EXPECT_EQ(counter.Moves, 1);
  // Narrower, the flow changes: the second line starts earlier.
  layout->setGeometry(QRect(0, 0, 70, 200));
  EXPECT_EQ(items[2]->geometry(), QRect(4, 34, 26, 26));
}

TEST(CustomFlowLayout, AnEmptyLayoutIsItsMargins) {
  QWidget host;
  auto* layout = new TCustomFlowLayout(&host);
  EXPECT_EQ(layout->heightForWidth(100), 8);
  EXPECT_EQ(layout->minimumSize(), QSize(8, 8));
}

} // namespace CustomFlowLayoutTests
