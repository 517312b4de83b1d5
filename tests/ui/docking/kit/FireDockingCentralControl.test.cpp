// The central control: its content fills it, its minimum size and emptiness follow whether the
// manager shows the central panel, and it paints in opaque grey.

#include "tests/support/FireDocking.TestManager.h"
#include "ui/docking/kit/FireDockingCentralControl.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>

namespace {

// Counts the times it was given a parent.
class TParentCounter : public QWidget {
public:
  int Adoptions = 0;

protected:
  void changeEvent(QEvent* event) override {
    // Qt sends ParentChange for any change of parent, to null as well, so a release counts here
    // just as an adoption does.
    if (event->type() == QEvent::ParentChange) {
      ++Adoptions;
    }
    // The base class still has to see the change events that are not counted, such as font, style
    // and enabled changes.
    QWidget::changeEvent(event);
  }
};

class DockCentralControl : public testing::Test {
protected:
  TTestDockHost Dock;
  TTestDockManager& Manager = Dock.Manager;
};

TEST_F(DockCentralControl, ContentFillsTheControl) {
  TFireDockCentralControl central(&Manager);
  central.SetGeometry(QRectF(10, 20, 300, 200));
  auto* content = new TParentCounter;
  central.SetContent(content);
  EXPECT_EQ(content->parentWidget(), &central);
  // Child geometry is relative to the parent, so the control's own offset of (10, 20) must not
  // show up here.
  EXPECT_EQ(content->geometry(), QRect(0, 0, 300, 200));
  central.SetGeometry(QRectF(0, 0, 120, 80));
  EXPECT_EQ(content->geometry(), QRect(0, 0, 120, 80));
  central.SetContent(content);
  // Qt ignores a setParent to the parent a widget already has, so this catches content that is let
  // go and taken back: that would bring the count to 3.
  EXPECT_EQ(content->Adoptions, 1) << "the same content is not adopted again";
}

TEST_F(DockCentralControl, ReplacedContentIsReleased) {
  TFireDockCentralControl central(&Manager);
  // This widget lives on the stack, so SetContent must let go of it without deleting it.
  QWidget first;
  central.SetContent(&first);
  auto* second = new QWidget;
  central.SetContent(second);
  EXPECT_EQ(first.parentWidget(), nullptr);
  EXPECT_EQ(central.GetContent(), second);
}

TEST_F(DockCentralControl, HiddenCentralPanelIsEmptyAndDropsItsMinimum) {
  TFireDockCentralControl central(&Manager);
  TFireDockMinMaxSize limits;
  central.GetMinMaxData(limits);
  EXPECT_FALSE(central.IsEmpty());
  EXPECT_EQ(limits.MinSize, (TFireSizeF{250, 250}));
  Manager.CentralVisible = false;
  // The same struct is passed again, so the 250 by 250 left from the first call has to be
  // overwritten.
  central.GetMinMaxData(limits);
  EXPECT_TRUE(central.IsEmpty());
  EXPECT_EQ(limits.MinSize, (TFireSizeF{0, 0}));
  EXPECT_EQ(limits.MaxSize, (TFireSizeF{FireDockMaxSize, FireDockMaxSize}));
}

TEST_F(DockCentralControl, HiddenCentralPanelGivesItsRoomToTheSplit) {
  auto* central = new TFireDockCentralControl(&Manager);
  auto* side = new TTestLeafPanel(&Manager, 100, 100);
  central->SetParentPanel(Dock.Root);
  side->SetParentPanel(Dock.Root);
  Dock.Engine.Central = central;
  Manager.CentralVisible = false;
  // Setting the manager's field tells nobody, so the split is told by hand that a child's
  // emptiness changed before it is laid out.
  Dock.Root->ChildLayoutChanged();
  Dock.Root->SetGeometry(QRectF(0, 0, 400, 300));
  EXPECT_TRUE(central->GetGeometry().isEmpty());
  // The side panel gets all 400 pixels, so the hidden control leaves neither a share nor a gap.
  EXPECT_EQ(side->GetGeometry().width(), 400);
}

TEST_F(DockCentralControl, CloneCopiesThePreferredSize) {
  TFireDockCentralControl central(&Manager);
  central.SetDockSize({320, 240});
  TFireDockPanelBase* copy = central.Clone(nullptr);
  ASSERT_NE(qobject_cast<TFireDockCentralControl*>(copy), nullptr);
  EXPECT_EQ(copy->DockSize(), (TFireSizeF{320, 240}));
  delete copy;
}

TEST_F(DockCentralControl, PaintsOpaqueGrey) {
  TFireDockCentralControl central(&Manager);
  central.SetGeometry(QRectF(0, 0, 20, 20));
  // qRgba packs alpha with the colours, so the middle pixel has to be fully opaque as well as the
  // right grey.
  EXPECT_EQ(central.grab().toImage().pixel(10, 10), qRgba(169, 169, 169, 255));
}

} // namespace
