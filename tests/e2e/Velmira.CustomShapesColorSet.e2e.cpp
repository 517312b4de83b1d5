// The colour set's road: a fresh start holds the built-in colours, a capture over the new
// document replaces them, quitting writes the user's "Color Set.aco" exactly as the library
// held it, and the next start reads it back.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "commands/Velmira.Command.CaptureColorSet.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/Core.MemoryStream.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "presets/Velmira.ColorSetLibrary.ACOWriter.h"
#include "presets/Velmira.ColorSetLibrary.DefaultSet.h"

#include <QFile>

namespace {

const TColorRGB8 White{255, 255, 255};

QString ColorSetFile(const TRoot& root) { return root.UserData() + QStringLiteral("/Color Set.aco"); }

QByteArray FileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ACOBytesOf(const std::vector<TColorRGB8>& swatches) {
  TMemoryStream stream;
  TColorSetACOWriter(&stream).WriteFile(swatches);
  return stream.Bytes();
}

TRoadStep HoldsSwatches(const char* name, std::vector<TColorRGB8> expected) {
  return {name, {}, [expected] { return Service<IColorSetLibrary>()->Swatches() == expected; }};
}

[[noreturn]] void RunCapturingStart(const TRoot& root) {
  root.Apply();
  std::vector<TColorRGB8> held;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady(); }, {}, 3000, 120000},
      HoldsSwatches("the built-in colours loaded", ColorSetDefaultSwatches()),
      FileNew(),
      {"Capture Colour Set replacing the set",
       [] {
         Service<ICommandFactory>()->Execute(QStringLiteral("CaptureColorSet"),
                                             std::make_shared<TCaptureColorSetCommandParameter>(0, true, true));
       },
       [&] {
         held = Service<IColorSetLibrary>()->Swatches();
         return Unlocked() && held == std::vector<TColorRGB8>{White};
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const bool written = !held.empty() && FileBytes(ColorSetFile(root)) == ACOBytesOf(held);
  std::fprintf(stderr, "code %d step %s written %d\n", code, at, int(written));
  std::_Exit(code == 0 && written ? 0 : 3);
}

[[noreturn]] void RunStartWithTheSet(const TRoot& root, std::vector<TColorRGB8> expected) {
  root.Apply();
  bool read = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady(); }, {}, 3000, 120000},
      {"the colour set as expected", {},
       [&] {
         read = Service<IColorSetLibrary>()->Swatches() == expected;
         return true;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "read", read);
}

}  // namespace

TEST(ColorSetRoad, QuittingWritesTheSetThatTheNextStartReadsBack) {
  const TSharedRoot shared("VELMIRA_E2E_COLORSET_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunCapturingStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit written 1");
  EXPECT_EXIT(RunStartWithTheSet(root, {White}), ::testing::ExitedWithCode(0), "code 0 step Exit read 1");
}
