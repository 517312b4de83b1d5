// The presets migration road: a first start in an empty XDG root asks the real migrator, which
// finds no earlier release, copies nothing and makes no folder; the program starts as before.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "presets/Velmira.PresetsMigrator.h"

#include <QDirIterator>

namespace PresetsMigrationRoad {

// Whatever a migration leaves while it runs: its note and its hidden copies.
bool HoldsMigrationTraces(const QString& folder) {
  // QDirIterator leaves out dot files unless QDir::Hidden is given, so without that flag the
  // hidden copies would go unnoticed. The whole tree is walked, and a folder that does not exist
  // yields no entries, which counts as no traces.
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString name = QFileInfo(it.next()).fileName();
    // The note has to match by its full name, while a copy is known by ".migrating-" anywhere in
    // its name, whatever stands before or after it.
    if (name == QLatin1String(TPresetsMigrator::PendingFileName) || name.contains(QStringLiteral(".migrating-")))
      return true;
  }
  return false;
}

// Runs in the child process of EXPECT_EXIT and never returns. The verdict stays false unless the
// second step sets it.
[[noreturn]] void RunFirstStart(const TRoot& root) {
  root.Apply();
  bool clean = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the start used the real migrator and left no trace of it", {},
       [&] {
         // The cast gives null when the registered service is any other implementation, so a
         // replaced migrator shows as "real 0".
         const bool real = dynamic_cast<TPresetsMigrator*>(Service<IPresetsMigrator>().get()) != nullptr;
         const QStringList data = QDir(root.In("data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
         const QStringList releases =
             QDir(root.In("data") + QStringLiteral("/Velmira")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
         // The lists must be equal, not just contain the name: a data folder holding "Other" and
         // "Velmira" fails, and so does a second release folder beside the running one.
         clean = real && data == QStringList{QStringLiteral("Velmira")} && releases == QStringList{GetShortVersion()} &&
                 !HoldsMigrationTraces(root.In("data")) && !HoldsMigrationTraces(root.In("cache"));
         std::fprintf(stderr, "real %d data %s releases %s\n", int(real), qPrintable(data.join(u',')),
                      qPrintable(releases.join(u',')));
         // The step ends at once even when the check failed. The road still goes on to Exit, and
         // the failure shows as "clean 0" with the values printed above, not as a step that ran
         // out of time.
         return true;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "clean", clean);
}

}  // namespace PresetsMigrationRoad

TEST(PresetsMigrationRoad, AFirstStartInAnEmptyRootCopiesNothingAndStartsAsBefore) {
  const TRoot root;
  EXPECT_EXIT(PresetsMigrationRoad::RunFirstStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit clean 1");
}

TEST(PresetsMigrationRoad, TheStartLogsTheReleaseItRunsAndThatNoneWasInstalled) {
  const TRoot root;
  root.EnableLogging();
  TProgram program(root);
  // The log is polled because the program is a separate process that is still starting. On failure
  // the whole output is printed.
  EXPECT_TRUE(WaitFor([&] { return program.Output().contains(QStringLiteral("{TPresetsMigrator} Installed: None")); }))
      << program.Output().toStdString();
  EXPECT_TRUE(program.Output().contains(QStringLiteral("{TPresetsMigrator} Current: Velmira %1").arg(GetShortVersion())));
  EXPECT_TRUE(WaitFor([&] { return root.SocketExists(); }));
  EXPECT_EQ(program.Process().state(), QProcess::Running);
}
