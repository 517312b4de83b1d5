/*
 * Tests the size handling of TZTKCustomMap through a subclass that records calls instead of
 * allocating pixels. SetSize cleans up the requested size, lets ChangeSize correct or refuse it,
 * stores the outcome and then notifies. The recorded strings therefore show both which steps ran
 * and in which order.
 */
#include "engine/ZTK.CustomMap.h"

#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A map whose storage is nothing but a record of the calls; it can correct or refuse.
class TRecordingMap : public TZTKCustomMap {
public:
  std::vector<std::string> Calls;
  // Makes ChangeSize throw after the call has been recorded, as a failing allocation would.
  bool Refuse = false;
  bool ForceGray = false;

protected:
  // The parameters are references, so whatever an override writes into them is what SetSize
  // stores.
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

// The handlers append to the same list as ChangeSize, which puts storage changes and notifications
// into one sequence. They hold the map by reference and must not outlive it.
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
  EXPECT_EQ(map.Bpp(), 8);
  EXPECT_EQ(map.ColorFormat(), TZTKColorFormat::RGBA16);
  EXPECT_EQ(map.BoundsRect(), (TRect{0, 0, 30, 20}));
  EXPECT_EQ(map.Calls, (std::vector<std::string>{"ChangeSize 30x20", "OnChange", "OnResize"}));
}

TEST(CustomMap, NegativeSizesBecomeZero) {
  TRecordingMap map;
  EXPECT_TRUE(map.SetSize(-5, 10, TZTKColorFormat::RGBA8));
  // The negative width is already 0 when ChangeSize sees it, so overrides need not handle negative
  // sizes.
  EXPECT_EQ(map.Calls, (std::vector<std::string>{"ChangeSize 0x10"}));
  EXPECT_EQ(map.Width(), 0);
  EXPECT_TRUE(map.Empty());
}

TEST(CustomMap, UnchangedSizeAnswersFalseAndStaysQuiet) {
  TRecordingMap map;
  map.SetSize(4, 4, TZTKColorFormat::Gray16);
  Record(map);
  // The recording map logs ChangeSize even without handlers, so the entry from the first SetSize
  // must go before silence can be checked.
  map.Calls.clear();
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
  // The pixel size follows the corrected format: 1 byte for Gray8, not the 8 bytes of the
  // requested RGBA16.
  EXPECT_EQ(map.Bpp(), 1);
}

TEST(CustomMap, OpenUpdateBracketHoldsBackOnlyOnChange) {
  TRecordingMap map;
  Record(map);
  map.BeginUpdate();
  map.SetSize(1, 1, TZTKColorFormat::RGB8);
  // OnResize still fires inside the bracket, so its handlers can run before the update is
  // finished.
  EXPECT_EQ(map.Calls, (std::vector<std::string>{"ChangeSize 1x1", "OnResize"}));
  map.EndUpdate();
}

TEST(CustomMap, FailedChangeClosesBracketAndLock) {
  TRecordingMap map;
  map.Refuse = true;
  EXPECT_THROW(map.SetSize(8, 8, TZTKColorFormat::RGB8), std::runtime_error);
  // The exception must not leave the update count raised, or OnChange would stay held back for
  // good.
  EXPECT_EQ(map.UpdateCount(), 0);
  map.Lock();  // would wait forever if SetSize had kept it
  map.Unlock();
  // Nothing is stored when ChangeSize throws: the map keeps its former size.
  EXPECT_EQ(map.Width(), 0);
}
