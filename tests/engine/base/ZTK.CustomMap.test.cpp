/*
 * Drives SetSize of the custom map through a subclass that records its calls and can correct or
 * refuse a size. A change passes through ChangeSize first, then the values are stored, and
 * OnChange and OnResize follow. Negative or unchanged sizes never reach ChangeSize. An open update
 * bracket holds back OnChange, and a refused change must leave neither bracket nor lock behind.
 */
#include "engine/base/ZTK.CustomMap.h"

#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A map whose storage is nothing but a record of the calls; it can correct or refuse.
class TRecordingMap : public TZTKCustomMap {
public:
  std::vector<std::string> Calls;
  bool Refuse = false;
  bool ForceGray = false;

protected:
  // The arguments are references, so a format written here is the one the map stores. The call is
  // recorded before any refusal, and the throw stands in for storage that cannot be made.
  void ChangeSize(int32_t& width, int32_t& height, TZTKColorFormat& format) override {
    Calls.push_back("ChangeSize " + std::to_string(width) + "x" + std::to_string(height));
    if (Refuse) {
      throw std::runtime_error("no room");
    }
    if (ForceGray) {
      format = TZTKColorFormat::Gray8;
    }
  }
};

// The callbacks refer to the map itself, so it must not be moved or destroyed while they can run.
// Comparing the sender's address shows that the event names the right map.
void Record(TRecordingMap& map) {
  map.OnChange = [&map](TZTKCustomMap& sender) {
    map.Calls.push_back(&sender == &map ? "OnChange" : "OnChange from another");
  };
  map.OnResize = [&map](TZTKCustomMap&) { map.Calls.push_back("OnResize"); };
}

}  // namespace

TEST(CustomMap, SetSizeStoresSizeFormatAndPixelSizeThenNotifies) {
  TRecordingMap map;
  Record(map);
  EXPECT_TRUE(map.SetSize(30, 20, TZTKColorFormat::RGBA16));
  EXPECT_EQ(map.Width(), 30);
  EXPECT_EQ(map.Height(), 20);
  // Four channels of two bytes each make 8 bytes per pixel.
  EXPECT_EQ(map.Bpp(), 8);
  EXPECT_EQ(map.ColorFormat(), TZTKColorFormat::RGBA16);
  EXPECT_EQ(map.BoundsRect(), (TRect{0, 0, 30, 20}));
  EXPECT_EQ(map.Calls, (std::vector<std::string>{"ChangeSize 30x20", "OnChange", "OnResize"}));
}

TEST(CustomMap, NegativeSidesAreRefusedAndChangeNothing) {
  const std::pair<int32_t, int32_t> sizes[] = {{-5, 10}, {10, -1}, {-1, -1}, {INT32_MIN, 0}};
  for (const auto& [width, height] : sizes) {
    TRecordingMap map;
    // Gives the map a recognisable state, so the checks after the refusal can tell kept values
    // from defaults. The call is then cleared from the record.
    map.SetSize(3, 4, TZTKColorFormat::Gray8);
    map.Calls.clear();
    try {
      map.SetSize(width, height, TZTKColorFormat::RGBA8);
      ADD_FAILURE() << "no error for " << width << " x " << height;
    } catch (const EZTKMapSizeError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Cannot make a map of %1 x %2 pixels: a side is negative").arg(width).arg(height));
    }
    EXPECT_TRUE(map.Calls.empty());
    EXPECT_EQ(map.BoundsRect(), (TRect{0, 0, 3, 4}));
    EXPECT_EQ(map.ColorFormat(), TZTKColorFormat::Gray8);
  }
}

TEST(CustomMap, UnchangedSizeAnswersFalseAndStaysQuiet) {
  TRecordingMap map;
  map.SetSize(4, 4, TZTKColorFormat::Gray16);
  Record(map);
  map.Calls.clear();
  // Capturing starts after the first SetSize, so only the message of the repeated call is
  // compared.
  TLoggerCapture log;
  EXPECT_FALSE(map.SetSize(4, 4, TZTKColorFormat::Gray16));
  EXPECT_TRUE(map.Calls.empty());
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{
                             {TZTKLoggerSeverity::Verbose,
                              "TZTKCustomMap.SetSize: No size changing needed"}}));
}

TEST(CustomMap, CorrectedValuesAreStored) {
  TRecordingMap map;
  map.ForceGray = true;
  map.SetSize(2, 3, TZTKColorFormat::RGBA16);
  EXPECT_EQ(map.ColorFormat(), TZTKColorFormat::Gray8);
  // The pixel size must follow the corrected format, 1 byte, not the 8 bytes of the requested one.
  EXPECT_EQ(map.Bpp(), 1);
}

TEST(CustomMap, OpenUpdateBracketHoldsBackOnlyOnChange) {
  TRecordingMap map;
  Record(map);
  map.BeginUpdate();
  map.SetSize(1, 1, TZTKColorFormat::RGB8);
  // No EndUpdate has run yet, so OnChange is missing, but OnResize comes at once.
  EXPECT_EQ(map.Calls, (std::vector<std::string>{"ChangeSize 1x1", "OnResize"}));
  map.EndUpdate();
}

TEST(CustomMap, FailedChangeClosesBracketAndLock) {
  TRecordingMap map;
  map.Refuse = true;
  EXPECT_THROW(map.SetSize(8, 8, TZTKColorFormat::RGB8), std::runtime_error);
  // The bracket that SetSize opens must be closed on the exception path too, or later OnChange
  // events would stay held back.
  EXPECT_EQ(map.UpdateCount(), 0);
  map.Lock();  // would wait forever if SetSize had kept it
  map.Unlock();
  // The refusal came before the new size was stored, so the width is still the initial 0.
  EXPECT_EQ(map.Width(), 0);
}
