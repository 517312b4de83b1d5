// The colour set's road: a fresh start holds the built-in colours, a capture over the new
// document replaces them, quitting writes the user's "Color Set.aco" exactly as the library
// held it, and the next start reads it back. The custom shapes' road: a fresh start lists the
// installation's shapes with the default one active, the choice of another lasts past
// quitting, and the next start draws with it again.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "commands/Velmira.Command.CaptureColorSet.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/Core.MemoryStream.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "document/vector/Core.Vector.Figure.h"
#include "presets/Velmira.ColorSetLibrary.ACOWriter.h"
#include "presets/Velmira.ColorSetLibrary.DefaultSet.h"

#include <QDir>
#include <QFile>

namespace {

const TColorRGB8 White{255, 255, 255};

QString ColorSetFile(const TRoot& root) { return root.UserData() + QStringLiteral("/Color Set.aco"); }

// An empty result stands for an empty file and for one that cannot be opened.
QByteArray FileBytes(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The expected bytes come from the library's own writer, so the test compares the file with a
// fresh encoding of the same colours and not with a stored sample.
QByteArray ACOBytesOf(const std::vector<TColorRGB8>& swatches) {
  TMemoryStream stream;
  TColorSetACOWriter(&stream).WriteFile(swatches);
  return stream.Bytes();
}

// The colours are copied into the check, which runs after this call has returned. The comparison
// covers number and order of the swatches too.
TRoadStep HoldsSwatches(const char* name, std::vector<TColorRGB8> expected) {
  return {name, {}, [expected] { return Service<IColorSetLibrary>()->Swatches() == expected; }};
}

[[noreturn]] void RunCapturingStart(const TRoot& root) {
  root.Apply();
  // Stays empty until the capture step is checked, which lets the end of the road tell whether
  // that step was reached.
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
         // Read anew on each check, so it ends up as the set that met the condition. The new
         // document is white all over, so the capture must leave a single swatch.
         held = Service<IColorSetLibrary>()->Swatches();
         return Unlocked() && held == std::vector<TColorRGB8>{White};
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  // The file is compared after the road, when the application has quit. Without the test for an
  // empty set, a road that stopped before the capture could compare two sets that were never
  // captured.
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
         // The check returns true whatever it finds and leaves the verdict in read. A wrong set
         // thus ends in a normal exit and a printed "read 0", not in a step that waits until its
         // time is up.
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

namespace {

const QUuid DefaultShape{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E1A4242D6}")};

std::shared_ptr<ICustomShapeLibrary> Shapes() { return Service<IPresets>()->CustomShape(); }

// The item of the library named name; none when no item has it.
std::shared_ptr<ICustomShapeItem> ShapeNamed(const QString& name) {
  // The first item with the name wins. A misspelt name gives null, which RunStartWithTheTarget
  // tests for.
  for (const auto& item : Shapes()->Items())
    if (item->GetName() == name)
      return item;
  return nullptr;
}

// The target's three rings: the foreground, the background, the foreground.
bool IsTarget(const TVectorFigureGroup& group) {
  // The sizes are tested ahead of the elements they guard: three figures before Figures[2], one
  // path entry before Path[0]. The exact float comparison asks that the corner come through
  // storage unchanged.
  return group.Figures.size() == 3 && group.Figures[0].Color == 0 && group.Figures[1].Color == 255 &&
         group.Figures[2].Color == 0 && group.Figures[1].Path.size() == 1 &&
         group.Figures[1].Path[0].Kind == TVectorFigurePathKind::Ellipse &&
         group.Figures[1].Path[0].P1 == TFloatPoint{-0.6f, -0.6f};
}

[[noreturn]] void RunChoosingTheTarget(const TRoot& root) {
  root.Apply();
  bool chosen = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady(); }, {}, 3000, 120000},
      {"the installation's shapes, the default one active", {},
       [] {
         const auto items = Shapes()->Items();
         // The default shape has one figure and the target three, so IsTarget cannot be true of
         // the heart and the later steps cannot pass without a change of shape.
         return items.size() == 7 && items.front()->Id() == DefaultShape && items.front()->GetName() == u"Heart" &&
                items.front()->IsReadOnly() && Shapes()->GetActiveItem() == DefaultShape &&
                Shapes()->GetActiveItemData()->Figures.size() == 1;
       }},
      {"the target chosen",
       [] { Shapes()->SetActiveItem(ShapeNamed(QStringLiteral("Target"))->Id()); },
       [&] {
         // As with the colour set, the result is kept for the final line and the road goes on to a
         // normal exit either way.
         chosen = IsTarget(*Shapes()->GetActiveItemData());
         return true;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "chosen", chosen);
}

[[noreturn]] void RunStartWithTheTarget(const TRoot& root) {
  root.Apply();
  bool restored = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady(); }, {}, 3000, 120000},
      {"the target active again", {},
       [&] {
         // This start chooses no shape itself, so an active target can only have been restored.
         // The pointer is tested before its id is read.
         const auto target = ShapeNamed(QStringLiteral("Target"));
         restored = target && Shapes()->GetActiveItem() == target->Id() && IsTarget(*Shapes()->GetActiveItemData());
         return true;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "restored", restored);
}

}  // namespace

// The second start depends on the session that the first one saves on quitting, so both use one
// root and keep this order.
TEST(CustomShapeRoad, TheActiveCustomShapeIsRestoredFromTheSession) {
  const TSharedRoot shared("VELMIRA_E2E_CUSTOMSHAPE_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunChoosingTheTarget(root), ::testing::ExitedWithCode(0), "code 0 step Exit chosen 1");
  EXPECT_EXIT(RunStartWithTheTarget(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1");
}

TEST(ColorSetRoad, ADamagedUserFileStartsWithTheBuiltInColoursAndAWarning) {
  const TSharedRoot shared("VELMIRA_E2E_COLORSET_DAMAGED_ROOT");
  const TRoot root = shared.Root();
  // QFile does not create folders, and no start has run in this root yet to make the user data
  // folder.
  ASSERT_TRUE(QDir().mkpath(root.UserData()));
  QFile damaged(ColorSetFile(root));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // A version 1 header that counts two colours, cut inside the first.
  damaged.write(QByteArray("\x00\x01\x00\x02\x00\x00\xFF", 7));
  // Closing writes the buffered bytes out before the child process opens the file.
  damaged.close();
  // The warning must come before the closing line, as the pattern has them in that order.
  // Expecting exactly the built-in set also rules out that part of the cut colour was taken over.
  EXPECT_EXIT(RunStartWithTheSet(root, ColorSetDefaultSwatches()), ::testing::ExitedWithCode(0),
              "using the built-in colours.*code 0 step Exit read 1");
}
