// The program under the conditions a demanding user meets: quitting again and again, a
// damaged document, a missing temporary folder.

#include "tests/e2e/Velmira.E2E.Kit.h"

namespace {

// Starts the entry, waits for the main window and quits through File > Exit. The process then
// ends through exit(), so every destructor the program leaves to the end of the process runs.
[[noreturn]] void RunStartAndQuit(const TRoot& root) {
  root.Apply();
  const auto [code, at] = WalkRoad({{"the main window is ready", {}, MainWindowReady, {}, 3000, 120000}, FileExit()});
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::fflush(stderr);
  std::exit(code == 0 && std::string(at) == "Exit" ? 0 : 3);
}

}  // namespace

// Twenty starts in a row, each quit from the menu, each ending its process cleanly.
TEST(Reliability, QuittingTwentyTimesInARowNeverCrashes) {
  const TSharedRoot shared("VELMIRA_E2E_QUIT_ROOT");
  const TRoot root = shared.Root();
  for (int start = 1; start <= 20; ++start) {
    SCOPED_TRACE(start);
    EXPECT_EXIT(RunStartAndQuit(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
  }
}

namespace {

// Starts the entry with TMPDIR naming a folder that is not there and no runtime folder, and
// quits as soon as the main window is ready.
[[noreturn]] void RunWithoutATemporaryFolder(const TRoot& root) {
  root.Apply();
  qputenv("TMPDIR", QFile::encodeName(root.In("missing")));
  qunsetenv("XDG_RUNTIME_DIR");
  const auto [code, at] = WalkRoad({{"the main window is ready", {}, MainWindowReady, {}, 3000, 120000}, FileExit()});
  std::fprintf(stderr, "code %d step %s\n", code, at);
  std::_Exit(code == 0 && std::string(at) == "Exit" ? 0 : 3);
}

}  // namespace

TEST(Reliability, StartsWithoutATemporaryFolderOrARuntimeFolder) {
  TRoot root;
  EXPECT_EXIT(RunWithoutATemporaryFolder(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}

namespace {

// Saves a new document, closes it, cuts its file in half and opens it again: the damage is
// shown, the document is modified, and the first File > Save asks before it replaces the file.
[[noreturn]] void RunDamagedDocument(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/damaged.vmd");
  qint64 whole = 0;
  bool told = false, asked = false;
  const auto ready = [] { return Unlocked(); };
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"File > New", [] { Click("MenuNewDocument"); },
       [] {
         TakeNewDocumentDialog(ModalWindow());
         return OnlyFrame() && Unlocked();
       }},
      {"File > Save As", [] { Click("MenuSaveDocumentAs"); }, [&] { return AnswerFileDialog(path); }},
      FileSaved(path),
      {"File > Close", [] { Click("MenuCloseDocument"); }, [] { return DocumentFrames().empty() && Unlocked(); }},
      {"the file cut in half",
       [&] {
         QFile file(path);
         whole = file.size();
         if (!file.resize(whole / 2))
           FailRoad("the file cut in half", file.errorString());
       },
       ready},
      {"File > Open", [] { Click("MenuOpenDocument"); }, [&] { return AnswerFileDialog(path); }},
      {"the damage is shown", {},
       [&] { return told = AnswerMessage(QStringLiteral("is damaged"), ModalResult::OK); }, {}, 3000, 30000, true},
      {"the document opened as damaged", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && Unlocked() && frame->Data()->Modified() &&
                QFileInfo(frame->Data()->DamagedFileName()) == QFileInfo(path);
       }},
      {"File > Save asks first", [] { Click("MenuSaveDocument"); },
       [&] { return asked = AnswerMessage(QStringLiteral("was damaged when it was opened"), ModalResult::Yes); }, {},
       3000, 30000, true},
      {"the save over the damaged file", {},
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         return frame && Unlocked() && !frame->Data()->Modified() && frame->Data()->DamagedFileName().isEmpty() &&
                QFileInfo(path).size() > whole / 2;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s told %d asked %d\n", code, at, int(told), int(asked));
  std::_Exit(code == 0 && told && asked ? 0 : 3);
}

}  // namespace

TEST(Reliability, ADocumentCutInHalfOpensWithTheDamageShownAndItsFirstSaveAsks) {
  TRoot root;
  EXPECT_EXIT(RunDamagedDocument(root), ::testing::ExitedWithCode(0), "code 0 step Exit told 1 asked 1");
}
