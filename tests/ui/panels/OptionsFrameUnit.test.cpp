#include "ui/panels/OptionsFrameUnit.h"

#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"

#include <QLayout>

#include <gtest/gtest.h>

namespace {

class OptionsFrame : public testing::Test {
protected:
  TPaletteServices Services;
  std::unique_ptr<TOptionsFrame> Frame = std::make_unique<TOptionsFrame>(Services.Container);
};

TEST_F(OptionsFrame, IsAPropertyBarOneRowHighCalledPropertyBar) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("options"));
  EXPECT_EQ(Frame->objectName(), QStringLiteral("TOptionsFrame"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Property Bar"));
  EXPECT_EQ(Frame->GetKind(), TPaletteKind::Default);
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::PropertyBar);
  EXPECT_EQ(Frame->size(), QSize(1000, 30));
  EXPECT_EQ(Frame->MinSize(), QPointF(1000, 30));
  Frame->resize(1000, 50);
  EXPECT_EQ(Frame->height(), 30);
  Frame->show();
  Frame->layout()->activate();
  const QRect separator = Frame->Separator()->geometry();
  EXPECT_EQ(separator, QRect(6, 3, 1, 24));
}

// The bar keeps no values of its own, and only a missing table fails.
TEST_F(OptionsFrame, AnswersSessionCallsWithoutKeepingValues) {
  TSessionValues values{{QStringLiteral("Other.Key"), QStringLiteral("kept")}};
  EXPECT_TRUE(Frame->LoadSession(&values));
  EXPECT_TRUE(Frame->SaveSession(&values));
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Other.Key"), QStringLiteral("kept")}}));
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
}

// A tool that edits blocks the palettes but names the bar, so that its options stay usable.
TEST_F(OptionsFrame, ABlockThatNamesTheBarLeavesItUsable) {
  TOptionsFrameBlockablePalette blockable;
  struct TCase {
    TBlockExceptions Exceptions;
    bool Blocked;
  };
  const TCase cases[] = {{{}, true},
                         {{QStringLiteral("Palette.Options")}, false},
                         {{QStringLiteral("Palette.Layers"), QStringLiteral("Palette.Options")}, false},
                         {{QStringLiteral("palette.options")}, true},
                         {{QStringLiteral("options")}, true}};
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Exceptions.join(u',').toStdString());
    blockable.BlockPalette(test.Exceptions);
    EXPECT_EQ(Frame->IsBlocked(), test.Blocked);
    blockable.UnblockPalette();
    EXPECT_FALSE(Frame->IsBlocked());
  }
  Frame.reset();
  blockable.BlockPalette({});
  blockable.UnblockPalette();
}

} // namespace
