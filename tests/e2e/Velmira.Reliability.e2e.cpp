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
