/*
 * Checks the command that rotates a whole document by a free angle. The tests cover which angles
 * and parameters are accepted, compare a turn by -90 with the fixed quarter-turn command, and look
 * at canvas size, corner colour and undo. The fill colour ties them together: a run takes it from
 * the fixture's Colors and writes it into the parameter, so a replay gives the same picture after
 * the background colour has changed.
 */
#include "commands/Velmira.Command.FreeRotateDocument.h"

#include "commands/Velmira.Command.RotateDocument.h"
#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

class FreeRotateDocument : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TFreeRotateDocumentCommand> NewCommand() {
    return std::make_shared<TFreeRotateDocumentCommand>(Localization, Check, Progress, Colors);
  }
  static std::shared_ptr<TFreeRotateDocumentCommandParameter> Parameter(
      int16_t angle, TBitmapTransformQuality quality = TBitmapTransformQuality::Linear) {
    return std::make_shared<TFreeRotateDocumentCommandParameter>(angle, quality);
  }
};

TEST_F(FreeRotateDocument, AcceptsOnlyAnglesWithinOneTurn) {
  auto document = OpenRich(1, 20, 20);
  // Zero and full turns are refused as well as anything beyond them, so an accepted angle lies
  // from -359 to 359 without 0. 32767 is the largest value the 16-bit angle can hold.
  for (int16_t angle : {0, 360, -360, 400, -400, 32767})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(angle)), TCanExecuteResult::InvalidParameter) << angle;
  for (int16_t angle : {359, -359, 1, -1, 90})
    EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(angle)), TCanExecuteResult::Ok) << angle;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(45, TBitmapTransformQuality(2))),
            TCanExecuteResult::InvalidParameter);
  auto damaged = Parameter(45);
  // An RGB colour takes three bytes, so an array of two has to be refused before anything is
  // drawn.
  damaged->FillColor = QByteArray(2, '\0');
  EXPECT_EQ(NewCommand()->CanExecute(document, damaged), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, Parameter(45)), TCanExecuteResult::InvalidParameter);
}

TEST_F(FreeRotateDocument, MinusNinetyIsAQuarterTurnAntiClockwise) {
  auto turned = OpenRich(1, 30, 20);
  auto quarter = OpenRich(1, 30, 20);
  ASSERT_TRUE(Run(*NewCommand(), turned, Parameter(-90)));
  ExpectWholeDocumentChanged(*turned->Data(), {TDocumentChange::Size});
  // Turning by -90 ends where 360 - 90 = 270 degrees clockwise does, so the fixed rotation serves
  // as the expected result.
  ASSERT_TRUE(Run(*std::make_shared<TRotateDocumentCommand>(Localization, Check, Progress), quarter,
                  std::make_shared<TRotateDocumentCommandParameter>(TBitmapRotateAngle::CW270)));
  // The two documents were built separately, so their IDs are left out and the content alone is
  // compared.
  EXPECT_SAME_WHOLE_STATE(WithoutIDs(CaptureWholeState(*turned->Data())), WithoutIDs(CaptureWholeState(*quarter->Data())));
}

TEST_F(FreeRotateDocument, AHalfTurnKeepsTheSizeAndDrawsTheWholeImageAgain) {
  auto document = OpenRich(1, 30, 20);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter(180)));
  EXPECT_EQ(document->Data()->Width(), 30);
  EXPECT_EQ(document->Data()->Height(), 20);
  // The empty set means that no size change is expected, unlike the quarter turn, where 30 by 20
  // becomes 20 by 30.
  ExpectWholeDocumentChanged(*document->Data(), {});
}

TEST_F(FreeRotateDocument, FortyFiveDegreesGrowTheCanvasAndFillTheCornersWithTheBackgroundColour) {
  auto document = OpenRich(1, 100, 100);
  TDocumentData& data = *document->Data();
  Colors->Background = {10, 200, 30};
  const TWholeDocumentState before = CaptureWholeState(data);
  // Kept in a variable because the run writes the colour it used back into this object, which is
  // read further down.
  auto parameter = Parameter(45);
  ASSERT_TRUE(Run(*NewCommand(), document, parameter));
  // The diagonal of a 100 by 100 square is about 141.4, and the range leaves room for rounding up
  // and a pixel more.
  EXPECT_GE(data.Width(), 141);
  EXPECT_LE(data.Width(), 143);
  EXPECT_EQ(data.Height(), data.Width());
  // The turned square touches the edges of the new canvas near their middles, so all four corners
  // lie outside the image and must show the fill.
  for (const auto& [x, y] : {std::pair{0, 0}, {data.Width() - 1, 0}, {0, data.Height() - 1},
                             {data.Width() - 1, data.Height() - 1}})
    EXPECT_EQ(BackgroundPixel(data, x, y), (TColorRGB8{10, 200, 30})) << x << "," << y;
  // The colour used is kept in the parameter for replays.
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(parameter->FillColor), (TColorRGB8{10, 200, 30}));
  ExpectWholeDocumentChanged(data, {TDocumentChange::Size});
  ExpectWholeUndoRedo(data, before, CaptureWholeState(data));
}

TEST_F(FreeRotateDocument, AReplayAfterTheColourChangedFillsWithTheRecordedColour) {
  auto original = OpenRich(1, 50, 40);
  Colors->Background = {1, 2, 3};
  auto parameter = Parameter(30, TBitmapTransformQuality::Nearest);
  ASSERT_TRUE(Run(*NewCommand(), original, parameter));
  // Copied after the run, when the parameter already holds the colour {1, 2, 3}. A copy made
  // earlier would not carry it.
  auto copy = Replayed(*parameter);
  EXPECT_EQ(copy->Angle, 30);
  EXPECT_EQ(copy->Quality, TBitmapTransformQuality::Nearest);
  // With another colour present, the replay matches the original only if it fills from the
  // recorded one.
  Colors->Background = {200, 100, 50};
  auto replay = OpenRich(1, 50, 40);
  ASSERT_TRUE(Run(*NewCommand(), replay, copy));
  EXPECT_SAME_WHOLE_STATE(WithoutIDs(CaptureWholeState(*replay->Data())), WithoutIDs(CaptureWholeState(*original->Data())));
  // An older recording without the colour takes the present one.
  auto older = NewEventsItem<TFreeRotateDocumentCommandParameter>();
  // An empty array stands for a colour that was not recorded, which differs from black with its
  // three zero bytes. The angle of 0 is one that CanExecute refuses.
  EXPECT_TRUE(older->FillColor.isEmpty());
  EXPECT_EQ(older->Angle, 0);
}

}  // namespace
