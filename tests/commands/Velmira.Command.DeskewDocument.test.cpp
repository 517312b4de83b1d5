/*
 * Straightens scanned-looking pages: the tests draw sloping lines on a white page, let the command
 * find the angle and turn the whole document, and compare states through undo, redo and replay.
 * CanExecute guards the ranges of angle and threshold, the fill colour and the memory. The run
 * stores the background colour it used in the parameter, so a recorded parameter must be copied
 * after the run, and its replay does not depend on the colours set at that time.
 */
#include "commands/Velmira.Command.DeskewDocument.h"

#include "engine/tiles/ZTK.TileManager.h"
#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class DeskewDocument : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TDeskewDocumentCommand> NewCommand() {
    return std::make_shared<TDeskewDocumentCommand>(Localization, Check, Progress, Colors);
  }
  static std::shared_ptr<TDeskewDocumentCommandParameter> Parameter(int32_t maxAngle, int32_t threshold) {
    return std::make_shared<TDeskewDocumentCommandParameter>(TBitmapTransformQuality::Linear, false, maxAngle,
                                                             threshold);
  }
  // A white page with black lines three pixels thick sloping down to the right by degrees.
  std::shared_ptr<TRecordingDocument> Page(int32_t id, double degrees, int32_t lines) {
    auto document = OpenRich(id, 200, 150);
    TZTKBitmap& pixel = document->Data()->Layer().GetLayer(0)->Pixel();
    const std::vector<uint8_t> white(size_t(200) * 150 * 3, 255), black(3 * 3, 0);
    // Tile coordinates include the last pixel, so 0 to 199 and 0 to 149 cover the 200 by 150 page.
    // The final argument is the length of a row in bytes.
    pixel.TileManager()->WriteTileData(0, 0, 199, 149, white.data(), 200 * 3);
    const double slope = std::tan(degrees * std::numbers::pi / 180);
    for (int32_t k = 0; k < lines; ++k)
      for (int32_t x = 20; x < 180; ++x) {
        // Line k starts at an integer fraction of the height. For 6 lines at 4 degrees the first
        // base is 150 * 1 / 8 = 18; at x = 20 the slope adds about 1.4, giving y = 19, and at x =
        // 179 about 12.5, giving y = 31.
        const int32_t y = int32_t(std::lround(150 * (k + 1) / (lines + 2) + x * slope));
        // Writes a strip one pixel wide and three high; columns that would leave the page are
        // skipped.
        if (y >= 0 && y + 2 < 150) pixel.TileManager()->WriteTileData(x, y, x, y + 2, black.data(), 3);
      }
    // Hides the layer above, so the page alone determines what the angle search sees.
    document->Data()->Layer().GetLayer(1)->SetVisible(false);
    return document;
  }
};

TEST_F(DeskewDocument, RefusesAnglesAndThresholdsOutOfRange) {
  auto document = OpenRich(1, 40, 30);
  // Angles run from 1 to 90 and thresholds from 0 to 100. These pairs step just outside each
  // bound, and the next loop tests the bounds themselves.
  for (const auto& [angle, threshold] : {std::pair{0, 50}, {91, 50}, {-1, 50}, {10, -1}, {10, 101}})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(angle, threshold)), TCanExecuteResult::InvalidParameter)
        << angle << " " << threshold;
  for (const auto& [angle, threshold] : {std::pair{1, 0}, {90, 100}})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(angle, threshold)), TCanExecuteResult::Ok);
  // The gray rendering counts too.
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 3 + 20 * 10 * 4 + 20 * 10 * 3 + 2 * 10 * 8 + 40 * 30);
  auto damaged = Parameter(10, 50);
  // Angle and threshold are in range, so the refusal is due to the four-byte fill colour.
  damaged->FillColor = QByteArray(4, '\0');
  EXPECT_EQ(NewCommand()->CanExecute(document, damaged), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
}

TEST_F(DeskewDocument, StraightensAPageAndAReplayFillsWithTheRecordedColour) {
  auto original = Page(1, 4, 6);
  TDocumentData& data = *original->Data();
  Colors->Background = {9, 8, 7};
  const TWholeDocumentState before = CaptureWholeState(data);
  auto parameter = Parameter(10, 100);
  ASSERT_TRUE(Run(*NewCommand(), original, parameter));
  // Turning a page without cutting its corners widens it: 200 * cos 4 + 150 * sin 4 is about 210.
  EXPECT_GT(data.Width(), 200);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Deskew"));
  ExpectWholeDocumentChanged(data, {TDocumentChange::Size});
  const TWholeDocumentState after = CaptureWholeState(data);
  ExpectWholeUndoRedo(data, before, after);

  auto copy = Replayed(*parameter);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(copy->FillColor), (TColorRGB8{9, 8, 7}));
  // A different background now: if the replay used it instead of the recorded colour, the corners
  // would differ from the first run.
  Colors->Background = {255, 0, 255};
  auto replay = Page(1, 4, 6);
  ASSERT_TRUE(Run(*NewCommand(), replay, copy));
  // IDs are left out of the comparison, as they belong to each document and not to its content.
  EXPECT_SAME_WHOLE_STATE(WithoutIDs(CaptureWholeState(*replay->Data())), WithoutIDs(after));
}

TEST_F(DeskewDocument, ABlankPageTurnsNothing) {
  // With zero lines the page stays white and offers no angle to find, so the run returns false and
  // makes no change.
  auto document = Page(1, 0, 0);
  const TWholeDocumentState before = CaptureWholeState(*document->Data());
  EXPECT_FALSE(Run(*NewCommand(), document, Parameter(20, 50)));
  EXPECT_SAME_WHOLE_STATE(CaptureWholeState(*document->Data()), before);
  EXPECT_FALSE(document->Data()->Modified());
}

}  // namespace
