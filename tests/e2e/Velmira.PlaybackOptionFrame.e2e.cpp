// The playback frame in the real window: a recording saved with File > Save Events and played
// with File > Open Events shows the playback frame in the property bar while it plays and
// reports, when it ends, how many events were replayed and how long it took.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/e2e/Velmira.E2E.OptionFramesKit.h"

#include "document/Core.DocumentData.SelectionAccess.h"
#include "files/events/Core.Events.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

namespace PlaybackOptionFrameRoad {

using namespace OptionFramesKit;

// Walks one recording through the real window: Run makes a document, selects its content, saves
// the recorded events, opens the saved file and waits for the replay to end. Two locals carry
// results from step to step: the event count read while saving becomes part of the expected
// report, and a flag remembers that the playback frame was seen. ActiveData gives the conditions
// the active document's data, or null when no document is active, so they test it before use.
TDocumentData* ActiveData() {
  const std::shared_ptr<IDocument> active = Service<IDocuments>()->GetActive();
  return active ? active->Data() : nullptr;
}

[[noreturn]] void Run(const TRoot& root) {
  root.Apply();
  const QString events = root.In("recording");
  int32_t recorded = 0;
  bool framed = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Select > All", [] { Click("MenuSelectAll"); },
       [] { return Unlocked() && ActiveData() && ActiveData()->Selection().IsPresent(); }},
      {"File > Save Events", [] { Click("MenuSaveEvents"); },
       [events, &recorded] {
         QWidget* modal = ModalWindow();
         // An open file dialog or save form keeps this condition false: it is answered, and the
         // file and the count are looked at on a later call.
         if (qobject_cast<QFileDialog*>(modal)) {
           AnswerFileDialog(events);
           return false;
         }
         if (modal && modal->objectName() == u"SaveEventsForm") {
           modal->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
           return false;
         }
         recorded = ActiveData() ? ActiveData()->Events().Count() : 0;
         // The dialog was given the name without an extension, so "recording" has to appear on
         // disk as "recording.vme".
         return QFileInfo::exists(events + QStringLiteral(".vme")) && Unlocked() && recorded > 0;
       }},
      {"File > Open Events", [] { Click("MenuOpenEvents"); },
       [events, &recorded, &framed] {
         QWidget* modal = ModalWindow();
         if (qobject_cast<QFileDialog*>(modal)) {
           AnswerFileDialog(events + QStringLiteral(".vme"));
           return false;
         }
         // While it plays the bar shows the playback frame.
         framed = framed || Shown("TEventsPlaybackOptionsFrame") != nullptr;
         const QString report = QStringLiteral("%1 events were successfully replayed in 1 seconds.").arg(recorded);
         // With 7 recorded events the report must contain "7 events were successfully replayed in
         // 1 seconds."; a success message with another count or time fails the road here and shows
         // its wording.
         if (modal && IsMessage(modal) && Describe(modal).contains(QStringLiteral("successfully replayed")) &&
             !Describe(modal).contains(report))
           FailRoad("File > Open Events", Describe(modal));
         return AnswerMessage(report, ModalResult::OK);
       },
       {}, 3000, 30000, true},
      {"the playback ended", {},
       [&framed] {
         // The flag was latched during the previous step, because by now the frame is expected to
         // be gone.
         if (!framed)
           FailRoad("the playback ended", QStringLiteral("the playback frame was not shown"));
         return Unlocked() && Shown("TEventsPlaybackOptionsFrame") == nullptr;
       }},
      ExitWithoutSaving(),
  };
  WalkRoadToExit(steps);
}

} // namespace PlaybackOptionFrameRoad

TEST(PlaybackOptionFrame, ARecordingPlaysAndReports) {
  const TSharedRoot shared("VELMIRA_E2E_PLAYBACK_OPTION_FRAME_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(PlaybackOptionFrameRoad::Run(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
