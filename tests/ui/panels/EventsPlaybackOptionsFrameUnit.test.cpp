#include "ui/panels/EventsPlaybackOptionsFrameUnit.h"

#include "core/Velmira.UnitConversion.h"
#include "core/contracts/Velmira.Interfaces.PlaybackTool.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "files/events/Core.Events.h"
#include "tests/engine/ZTK.TestEngine.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "tests/ui/panels/ToolOptionsFrames.TestKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.ProgressBar.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QHBoxLayout>
#include <QTimer>

#include <gtest/gtest.h>

namespace PlaybackFrameTests {

using namespace std::chrono_literals;
using namespace ToolFrameKit;

class TBarPlaybackTool : public TKitTool<TToolName::Playback>, public IPlaybackTool {
public:
  // Does nothing, because the tests send the player's messages themselves through Status and
  // Finished.
  void Play(TEvents*, int32_t) override {}
  void Pause() override { Calls.append("Pause"); }
  void Resume() override { Calls.append("Resume"); }
  void Cancel() override { Calls.append("Cancel"); }
  int32_t GetProgress() const override { return Progress; }
  // Read by the frame, not pushed to it: a new value shows in the bar only after a timer tick or a
  // finish message.
  int32_t Progress = 0;
  QStringList Calls;
};

class EventsPlaybackOptionsFrame : public testing::Test {
protected:
  EventsPlaybackOptionsFrame() {
    // The tool must be in place before the frame is built from the same services.
    Services.Tools->Kept[TToolName::Playback] = Tool;
    Frame = std::make_unique<TEventsPlaybackOptionsFrame>(Services.Container);
  }
  void Status(TEventsPlayerStatus status) {
    Services.Messenger->SendMessage(nullptr, TEventsPlayerStatusChangedMessage(status));
  }
  // Separate from Status: it brings the report but does not make the buttons usable. The
  // statistics are the duration, the number of events and the number replayed, in that order.
  void Finished(TEventsPlayerStatus status, TEventsPlayerStatistics statistics) {
    Services.Messenger->SendMessage(nullptr, TPlaybackToolFinishedMessage(status, statistics));
  }
  // Needs at least one box, as back() on an empty vector is undefined. The box is returned as a
  // copy, so it does not depend on how long the list from Boxes() lives.
  TFakeDialogs::TBox LastBox() const { return Dialogs->Boxes().back(); }

  // First made, last gone: the documents' bitmaps need it.
  TTestEngine Engine;
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  // Dialogs is declared above, so it exists when this callback hands it to the container.
  TPaletteServices Services{[this](TContainer& container) {
    container.RegisterInstance<IDialogs>(Dialogs);
    container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
  }};
  std::shared_ptr<TBarPlaybackTool> Tool = std::make_shared<TBarPlaybackTool>();
  std::unique_ptr<TEventsPlaybackOptionsFrame> Frame;
};

TEST_F(EventsPlaybackOptionsFrame, TheRowAndTheDurationTexts) {
  QStringList names;
  auto* row = qobject_cast<QHBoxLayout*>(Frame->layout());
  // Layout items without a widget, such as spacers, give null here and are left out, so the list
  // below holds just the widgets from left to right.
  for (int i = 0; i < row->count(); ++i)
    if (QWidget* widget = row->itemAt(i)->widget())
      names.append(widget->objectName());
  EXPECT_EQ(names, QStringList({"Label1", "ProgressBar", "Separator1", "Background", "Separator2"}));
  EXPECT_EQ(Frame->ProgressBar()->size(), QSize(300, 14));
  EXPECT_EQ(Frame->ProgressBar()->maximum(), 100);
  EXPECT_EQ(Frame->ProgressTimer()->interval(), 500);
  EXPECT_EQ(Frame->CancelBtn()->property("imageIndex").toInt(), 74);
  EXPECT_EQ(Frame->PauseBtn()->property("imageIndex").toInt(), 73);

  // Seconds are rounded first, with halves going to the even number: 1.5 and 2.5 both give 2. The
  // choice of unit comes after that: 59.5 rounds to 60 and becomes 1 minute, where the unrounded
  // time would give 0.99. Minutes keep up to two decimals, so 100 seconds are 1.67.
  const struct {
    std::chrono::milliseconds Duration;
    const char* Text;
  } durations[] = {{999ms, "1 seconds"},    {1500ms, "2 seconds"},      {2500ms, "2 seconds"},
                   {59500ms, "1 minutes"}, {90000ms, "1.5 minutes"}, {100000ms, "1.67 minutes"}};
  const TStandInLocalization words;
  for (const auto& duration : durations)
    EXPECT_EQ(FormatDuration(duration.Duration, words), QString::fromLatin1(duration.Text)) << duration.Duration.count();
}

TEST_F(EventsPlaybackOptionsFrame, AttachingStartsTheTimerAtZeroAndTheButtonsWaitForThePlayer) {
  // The tool's 40 and the bar's 80 both differ from 0, so the 0 after show() can come neither from
  // the tool nor from a value left over.
  Tool->Progress = 40;
  Frame->ProgressBar()->setValue(80);
  Frame->show();
  EXPECT_TRUE(Frame->ProgressTimer()->isActive());
  EXPECT_EQ(Frame->ProgressBar()->value(), 0);
  EXPECT_FALSE(Frame->Background()->isEnabled());
  // Called directly, which saves the test an event loop and the wait of 500 ms.
  Frame->ProgressTimerTimer();
  EXPECT_EQ(Frame->ProgressBar()->value(), 40);
  Frame->hide();
  EXPECT_FALSE(Frame->ProgressTimer()->isActive());
  Frame->show();
  // The tool still answers 40; showing the frame again resets the bar and leaves the next value to
  // the timer.
  EXPECT_EQ(Frame->ProgressBar()->value(), 0);
}

TEST_F(EventsPlaybackOptionsFrame, PauseAndResumeFollowThePlayerAndADoubleClickAsksOnce) {
  Frame->show();
  Status(TEventsPlayerStatus::Playing);
  EXPECT_TRUE(Frame->Background()->isEnabled());
  EXPECT_EQ(Frame->PauseBtnImage(), 73);
  Frame->PauseBtn()->click();
  // The first click disables the background until the player reports back, so this one adds no
  // second "Pause".
  Frame->PauseBtn()->click();
  EXPECT_EQ(Tool->Calls, QStringList({"Pause"}));
  EXPECT_FALSE(Frame->Background()->isEnabled());
  Status(TEventsPlayerStatus::Paused);
  // The image follows the player's report, not the click. From here on the same button asks for
  // Resume.
  EXPECT_EQ(Frame->PauseBtnImage(), 75);
  EXPECT_EQ(Frame->PauseBtn()->property("imageIndex").toInt(), 75);
  Frame->PauseBtn()->click();
  Status(TEventsPlayerStatus::Playing);
  EXPECT_EQ(Frame->PauseBtnImage(), 73);
  Frame->CancelBtn()->click();
  Frame->CancelBtn()->click();
  // Cancel was clicked twice as well and is logged once; it locks the buttons just as Pause does.
  EXPECT_EQ(Tool->Calls, QStringList({"Pause", "Resume", "Cancel"}));
  Status(TEventsPlayerStatus::Canceled);
  EXPECT_FALSE(Frame->Background()->isEnabled());
  // The end of a playback leaves the buttons locked but puts the image back to pause, ready for
  // the next one.
  EXPECT_EQ(Frame->PauseBtnImage(), 73);
}

TEST_F(EventsPlaybackOptionsFrame, TheReportsOfAFinishedPlayback) {
  Frame->show();
  Tool->Progress = 100;
  // All events played: a plain box.
  Finished(TEventsPlayerStatus::Finished, {1500ms, 10, 10});
  // The bar stood at 0 since show() and no tick was run, so the finish message itself must fetch
  // the last progress.
  EXPECT_EQ(Frame->ProgressBar()->value(), 100);
  EXPECT_EQ(LastBox().Message, QStringLiteral("10 events were successfully replayed in 2 seconds."));
  EXPECT_TRUE(LastBox().Details.isEmpty());
  EXPECT_EQ(LastBox().OwnType, TOVTMsgDlgType::Information);
  // Some unknown: the note on unsupported events.
  Status(TEventsPlayerStatus::Playing);
  Finished(TEventsPlayerStatus::Finished, {90s, 120, 100});
  // The message takes the replayed 100, not the 120 in the statistics; the gap between the two is
  // what brings the note on unsupported events.
  EXPECT_EQ(LastBox().Message, QStringLiteral("100 events were successfully replayed in 1.5 minutes."));
  EXPECT_EQ(LastBox().Details,
            QStringLiteral("The event file contains unsupported events. Those events were ignored."));
  // Stopped: only the stop note, though not all were played.
  Status(TEventsPlayerStatus::Canceled);
  Finished(TEventsPlayerStatus::Canceled, {999ms, 120, 30});
  EXPECT_EQ(LastBox().Message, QStringLiteral("30 events were successfully replayed in 1 seconds."));
  EXPECT_EQ(LastBox().Details, QStringLiteral("Events replaying was stopped."));
  // A protected recording in the active document adds its note.
  auto document = OpenData(*Services.Documents, LayeredData(true, {}));
  // Set before the finish message, because the protection is looked up when the report is put
  // together. The note comes after the stop note, parted from it by an empty line.
  document->Data()->Events().Protection().ProtectFull();
  Finished(TEventsPlayerStatus::Canceled, {100s, 5, 2});
  EXPECT_EQ(LastBox().Details,
            QStringLiteral("Events replaying was stopped.\n\nThe event file is protected. Therefore events can only be "
                           "replayed."));
  // An error: only the unknown-error message.
  const size_t boxes = Dialogs->Boxes().size();
  Finished(TEventsPlayerStatus::Error, {1s, 120, 30});
  // The count is compared with the one before, since LastBox() alone would not reveal a success
  // report shown ahead of the error.
  ASSERT_EQ(Dialogs->Boxes().size(), boxes + 1);
  EXPECT_EQ(LastBox().Message, QStringLiteral("An unknown error has occurred while performing the current command."));
  // No details, though 30 of 120 were replayed and the protected document is still open: an error
  // suppresses both notes.
  EXPECT_TRUE(LastBox().Details.isEmpty());
  EXPECT_EQ(LastBox().OwnType, TOVTMsgDlgType::Error);
}

TEST_F(EventsPlaybackOptionsFrame, CountsThatDoNotAddUpArePrintedAsGiven) {
  Frame->show();
  Status(TEventsPlayerStatus::Playing);
  // More replayed than there were: the counts differ, but the note on unsupported events needs
  // fewer replayed than given, and 7 is not below 3.
  Finished(TEventsPlayerStatus::Finished, {2500ms, 3, 7});
  EXPECT_EQ(LastBox().Message, QStringLiteral("7 events were successfully replayed in 2 seconds."));
  EXPECT_TRUE(LastBox().Details.isEmpty());
  // The same with negative counts: -2 is above -4, so again there is no note, and the sign is
  // printed as it is.
  Finished(TEventsPlayerStatus::Finished, {59500ms, -4, -2});
  EXPECT_EQ(LastBox().Message, QStringLiteral("-2 events were successfully replayed in 1 minutes."));
  EXPECT_TRUE(LastBox().Details.isEmpty());
}

TEST_F(EventsPlaybackOptionsFrame, AStyleSwitchRecoloursTheBackground) {
  // The style type is shared outside this fixture, so it is kept here and put back at the end;
  // otherwise later tests would run in the dark style.
  const TOVTFMXStyleType before = GetStyleType();
  SetStyleType(TOVTFMXStyleType::Dark);
  // Sent after the new style is set, so that the frame finds the dark colours when it reacts to
  // the message.
  Services.Messenger->SendMessage(nullptr, TPreferencesEntryChangedMessage(TPreferencesEntry::Style));
  auto* background = static_cast<TThemedBackground*>(Frame->Background());
  EXPECT_EQ(background->FillColor(), ThemeColor(TOVTFMXStyleType::Dark, 0));
  EXPECT_EQ(background->OutlineColor(), ThemeColor(TOVTFMXStyleType::Dark, 1));
  SetStyleType(before);
}

} // namespace PlaybackFrameTests
