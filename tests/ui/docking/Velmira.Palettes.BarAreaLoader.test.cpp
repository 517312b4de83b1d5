// Saving and loading the property bars: docks and panels round-trip, a closed bar comes back
// closed, and a set naming a bar that does not exist changes nothing.

#include "ui/docking/Velmira.Palettes.BarAreaLoader.h"
#include "ui/docking/Velmira.Palettes.BarAreaSaver.h"

#include "ui/controls/OVT.FMX.DockFrame.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"

#include "tests/app/services/LogLines.h"
#include "tests/ui/docking/PaletteLayoutKit.h"

#include <gtest/gtest.h>

namespace {

// Puts stored bar values into a property bar area and saves them back, expecting the same keys and
// values to come out. The fixture owns two frames, "buttons" and "options", and hands the loader a
// map that finds them by ident. Load and Save create a new loader or saver for each call, so what
// carries over from one call to the next is the area and its frames.
class PalettesBarArea : public testing::Test {
protected:
  void SetUp() override {
    for (const char* id : {"buttons", "options"}) {
      FFrames.push_back(std::make_unique<TOVTDockFrame>(TOVTDockFrameStyle::PropertyBar, QString::fromLatin1(id)));
      FFrames.back()->SetMinSize(QPointF(200, 30));
      FBarFrames.insert(FFrames.back()->Ident(), FFrames.back().get());
    }
  }
  // Members are destroyed in reverse order, frames before the area, so the area's panel is deleted
  // here while both still exist.
  void TearDown() override { FArea.DeletePanel(); }
  bool Load(const TSessionValues& values) { return TPalettesBarAreaLoader(FArea, FBarFrames, nullptr).LoadFrom(values); }
  TSessionValues Save() {
    TSessionValues values;
    EXPECT_TRUE(TPalettesBarAreaSaver(FArea).SaveTo(values));
    return values;
  }
  // The standard set also holds dock values, which the bar saver does not write; keeping just the
  // "Bar" keys makes the two sets comparable.
  static TSessionValues BarKeys(const TSessionValues& values) {
    TSessionValues bar;
    for (const auto& [key, value] : values) {
      if (key.startsWith("Bar"))
        bar.insert({key, value});
    }
    return bar;
  }

  TOVTPropertyBarArea FArea;
  std::vector<std::unique_ptr<TOVTDockFrame>> FFrames;
  TPaletteBarFrames FBarFrames;
};

TEST_F(PalettesBarArea, TheStandardBarsLoadAndSaveBack) {
  ASSERT_TRUE(Load(StandardLayoutValues()));
  ASSERT_EQ(FArea.DockCount(), 1);
  ASSERT_EQ(FArea.GetDock(0)->Panels().size(), 2u);
  EXPECT_EQ(FArea.GetDock(0)->Panels()[0]->GetID(), "buttons");
  EXPECT_FALSE(FArea.GetPanel(QStringLiteral("options"))->IsClosed());
  EXPECT_EQ(Save(), BarKeys(StandardLayoutValues()));
}

TEST_F(PalettesBarArea, AClosedBarComesBackClosed) {
  TSessionValues values = StandardLayoutValues();
  // BarPanel1 is "options", the second panel of the single top dock.
  values["BarPanel1.Visible"] = "False";
  ASSERT_TRUE(Load(values));
  EXPECT_TRUE(FArea.GetPanel(QStringLiteral("options"))->IsClosed());
  EXPECT_EQ(Save().at("BarPanel1.Visible"), "False");
}

TEST_F(PalettesBarArea, ASetNamingAnUnknownBarChangesNothing) {
  ASSERT_TRUE(Load(StandardLayoutValues()));
  TSessionValues values = StandardLayoutValues();
  // Only the second panel is unknown. The first is still valid, so the unchanged count of two
  // below shows that nothing is applied before the whole set has been checked.
  values["BarPanel1.ID"] = "quickaccess";
  const TLogLines log;
  EXPECT_FALSE(Load(values));
  EXPECT_TRUE(log.Contains("{TPalettesBarAreaLoader} Failed to load bar area from values"));
  EXPECT_EQ(FArea.GetDock(0)->Panels().size(), 2u);
  EXPECT_FALSE(Load({}));
}

} // namespace
