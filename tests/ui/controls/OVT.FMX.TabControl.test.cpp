// The tab control's bold titles, its strip and its close buttons.

#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/controls/OVT.FMX.DefaultPath.h"
#include "ui/controls/OVT.FMX.TabItem.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <gtest/gtest.h>

namespace {

class TabControl : public testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      FItems[i] = new TOVTTabItem;
      FTabs.addTab(FItems[i], QStringLiteral("Tab %1").arg(i));
    }
    FPlain = new QWidget;
    FTabs.addTab(FPlain, QStringLiteral("Plain"));
  }

  std::vector<bool> Bold() const {
    std::vector<bool> bold;
    for (const TOVTTabItem* item : FItems) {
      bold.push_back(item->TitleBold());
    }
    return bold;
  }

  TOVTTabControl FTabs;
  std::array<TOVTTabItem*, 3> FItems{};
  QWidget* FPlain = nullptr;
};

} // namespace

TEST_F(TabControl, OnlyTheSelectedTitleIsBold) {
  FTabs.setCurrentIndex(1);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, true, false}));
  FTabs.setCurrentIndex(2);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, false, true}));
  const QFont plainFont = FPlain->font();
  FTabs.setCurrentIndex(3);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FPlain->font(), plainFont);
  EXPECT_FALSE(FItems[0]->font().bold());
}

TEST_F(TabControl, WithoutHighlightNoTitleIsBoldAfterTheNextChange) {
  FTabs.setCurrentIndex(1);
  FTabs.SetHighlightSelected(false);
  EXPECT_TRUE(FItems[1]->TitleBold());
  FTabs.setCurrentIndex(0);
  EXPECT_EQ(Bold(), (std::vector<bool>{false, false, false}));
}

TEST_F(TabControl, BoldTitlesGetWiderTabs) {
  FTabs.setCurrentIndex(0);
  const int bold = FTabs.tabBar()->tabRect(0).width();
  FTabs.setCurrentIndex(1);
  EXPECT_GE(bold, FTabs.tabBar()->tabRect(0).width());
}

TEST(TabStrip, PaintedOnlyWithTabsOnTopAndNotFullSize) {
  EXPECT_TRUE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::PlatformDefault, true));
  EXPECT_TRUE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::False, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::True, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::South, TOVTTabFullSize::False, true));
  EXPECT_FALSE(ShouldPaintTabStrip(QTabWidget::North, TOVTTabFullSize::False, false));
}

TEST(TabStrip, LimitedToTheControlsHeight) {
  const TOVTTabStrip strip = TabStripGeometry(100, 20, 24);
  EXPECT_EQ(strip.Strip, QRectF(0, 0, 100, 20));
  EXPECT_EQ(strip.TopEdge, QLineF(0.5, 0.5, 99.5, 0.5));
  EXPECT_EQ(strip.RightEdge, QLineF(99.5, 0.5, 99.5, 19.5));
  EXPECT_EQ(TabStripGeometry(100, 200, 24).Strip.height(), 26);
}

TEST_F(TabControl, CloseButtonsAreFoundByName) {
  EXPECT_EQ(FTabs.CloseButton(0), nullptr);
  TOVTTransparentSpeedButton* button = FTabs.AddCloseButton(0);
  EXPECT_EQ(button->objectName(), QStringLiteral("closebutton"));
  EXPECT_EQ(FTabs.CloseButton(0), button);
  EXPECT_EQ(FTabs.CloseButton(1), nullptr);
  EXPECT_EQ(button->size(), QSize(16, 16));
  const auto* cross = button->findChild<TOVTDefaultPath*>();
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->Source(), TOVTPathSource::Close);
  EXPECT_EQ(cross->geometry(), QRect(2, 2, 12, 12)) << "the cross lies 2 units inside the button";
  EXPECT_TRUE(cross->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(TabControl, SidesAreStored) {
  EXPECT_EQ(FTabs.Sides(), AllSides);
  FTabs.SetSides(static_cast<TOVTSides>(TOVTSide::Top) | static_cast<TOVTSides>(TOVTSide::Bottom));
  EXPECT_EQ(FTabs.Sides(), 5);
}
