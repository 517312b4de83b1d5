#include "ui/mainwindow/Velmira.CommandLineProcessor.h"

#include "tests/support/Velmira.StandIn.ToolsHelper.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Block and Unblock do nothing here; a test sets Blocked itself, and only the Application
// interaction reports it.
class TBlockableInteraction : public IUserInteraction {
public:
  void Block(TInteractions) override {}
  void Block(TInteractions, const TBlockExceptions&) override {}
  void Unblock(TInteractions) override {}
  bool IsBlocked(TInteraction interaction) override { return interaction == TInteraction::Application && Blocked; }
  bool Blocked = false;
};

class TRecordingPresetHelper : public IPresetManagerImportExportHelper {
public:
  void ImportPresets() override {}
  void ImportPreset(const QString& fileName) override { Imported.append(fileName); }
  void ExportPreset(TPresetsExporterPreset, const QUuid&) override {}
  QStringList Imported;
};

class CommandLineProcessor : public testing::Test {
protected:
  // Creates an empty file in the temporary folder and returns its full path. The file is closed
  // when the local QFile goes out of scope.
  QString File(const QString& name) {
    const QString path = Folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  // Each call makes a new processor over the same recorders. The arguments are read through the
  // lambda when the processor asks for them, so a test may set Arguments at any time before that.
  TCommandLineProcessor Processor(bool withPresets = true) {
    return TCommandLineProcessor(Interaction, Factory, std::make_shared<TRecordingFileCommandParameters>(),
                                 withPresets ? Presets : nullptr, Tools, [this] { return Arguments; });
  }
  // The files of the one command run, in order.
  QStringList Opened(const char* command) {
    // A failed EXPECT does not leave the function, so the size is tested again before Calls[0] is
    // read.
    EXPECT_EQ(Factory->Calls.size(), 1u);
    QStringList files;
    if (Factory->Calls.size() != 1)
      return files;
    EXPECT_EQ(Factory->Calls[0].Name, QString::fromLatin1(command));
    // The command must carry exactly this option, so that it runs although user interaction may be
    // blocked.
    EXPECT_EQ(Factory->Calls[0].Options, TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
    for (const TCommandParameterPtr& parameter : Factory->Calls[0].Parameters)
      files.append(Recorded(parameter).FileName);
    return files;
  }

  QTemporaryDir Folder;
  QStringList Arguments;
  std::shared_ptr<TBlockableInteraction> Interaction = std::make_shared<TBlockableInteraction>();
  std::shared_ptr<TRecordingCommandFactory> Factory = std::make_shared<TRecordingCommandFactory>();
  std::shared_ptr<TRecordingPresetHelper> Presets = std::make_shared<TRecordingPresetHelper>();
  std::shared_ptr<TStandInSpaceBarToolsHelper> Tools = std::make_shared<TStandInSpaceBarToolsHelper>(nullptr);
};

} // namespace

TEST(CommandLineFileType, ByExtensionWithoutRegardToCase) {
  using T = TCommandLineFileType;
  // Only the extension of the last path part counts: dir.vme/a.png is a document. A name without
  // an extension is taken for a document too.
  const std::pair<const char*, T> cases[] = {
      {"a.pap", T::Preset},  {"a.IMS", T::Preset},        {"a.grd", T::Preset},       {"a.pbv", T::Preset},
      {"a.Cbr", T::Preset},  {"a.vsh", T::Preset},        {"a.aco", T::Preset},       {"a.ABR", T::Preset},
      {"a.vme", T::Events},  {"a.VMD", T::Document},      {"a.png", T::Document},     {"/x/noextension", T::Document},
      {"a.asl", T::Unsupported}, {"a.VKS", T::Unsupported}, {"a.plg", T::Unsupported}, {"a.xml", T::Unsupported},
      {"a.vmteam", T::Unsupported}, {"dir.vme/a.png", T::Document},
  };
  for (const auto& [path, type] : cases)
    EXPECT_EQ(TCommandLineProcessor::GetFileType(QString::fromLatin1(path)), type) << path;
}

TEST_F(CommandLineProcessor, TheFirstPathsKindDecidesAndMissingFilesAreDropped) {
  const QString one = File(QStringLiteral("one.vmd")), two = File(QStringLiteral("two.VMD"));
  const QString events = File(QStringLiteral("play.vme")), bare = File(QStringLiteral("bare"));
  // The first file that exists sets the kind, and files of another kind are left out. With a
  // document first, play.vme is dropped while the file without an extension stays.
  struct TCase {
    const char* Name;
    QStringList Paths;
    const char* Command;
    QStringList Opened;
  } const cases[] = {
      {"a missing document first", {Folder.filePath(QStringLiteral("gone.vmd")), one, two}, "OpenDocument", {one, two}},
      {"events first", {events, one}, "OpenEvents", {events}},
      {"a document first", {one, events, bare}, "OpenDocument", {one, bare}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one factory, and Opened expects a single call, so the calls of the case
    // before must go.
    Factory->Calls.clear();
    Processor().Process(c.Paths);
    EXPECT_EQ(Opened(c.Command), c.Opened);
  }
  // Documents opened from outside join the recent files.
  Factory->Calls.clear();
  Processor().Process({one});
  ASSERT_EQ(Factory->Calls.size(), 1u);
  EXPECT_TRUE(Recorded(Factory->Calls[0].Parameters.at(0)).AddToRecent);
}

TEST_F(CommandLineProcessor, NothingHappensForRefusedKindsOrWhileTheProgramIsBusy) {
  const QString document = File(QStringLiteral("art.vmd"));
  const QString shortcuts = File(QStringLiteral("keys.vks"));
  // The refused file comes first and decides for the whole list, so the document after it is not
  // opened either.
  Processor().Process({shortcuts, document});
  Processor().Process({});
  Processor().Process({Folder.filePath(QStringLiteral("gone.vmd"))});
  Tools->Busy = true;
  Processor().Process({document});
  // Cleared again so that the next call is stopped by the blocked state alone.
  Tools->Busy = false;
  Interaction->Blocked = true;
  Processor().Process({document});
  EXPECT_TRUE(Factory->Calls.empty());
  // Only the refused kind got as far as the action, which warns.
  EXPECT_EQ(Factory->Actions.size(), 1u);
}

TEST_F(CommandLineProcessor, PresetFilesAreImportedOneByOne) {
  const QString paper = File(QStringLiteral("paper.pap")), brushes = File(QStringLiteral("set.ABR"));
  // The document between the two presets is skipped without ending the import of those after it.
  Processor().Process({paper, File(QStringLiteral("art.vmd")), brushes});
  EXPECT_EQ(Presets->Imported, (QStringList{paper, brushes}));
  EXPECT_TRUE(Factory->Calls.empty());
  // Without the preset manager nothing is imported.
  Presets->Imported.clear();
  Processor(false).Process({paper});
  EXPECT_TRUE(Presets->Imported.isEmpty());
}

// A later start hands its files over one by one; those that come while a message box keeps the
// program blocked are imported, in order, once it is free.
TEST_F(CommandLineProcessor, FilesHandedOverWhileBlockedAreKeptUntilTheProgramIsFree) {
  const QString paper = File(QStringLiteral("paper.pap")), gradient = File(QStringLiteral("dawn.grd"));
  // One processor is kept for the whole test because it holds the waiting files; a temporary one
  // would take them with it.
  TCommandLineProcessor processor = Processor();
  Interaction->Blocked = true;
  processor.HandOver(paper);
  processor.HandOver(gradient);
  // Two retry periods with the event loop running let the processor try again while still blocked,
  // which must import nothing.
  QTest::qWait(2 * TCommandLineProcessor::RetryMs);
  EXPECT_TRUE(Presets->Imported.isEmpty());
  Interaction->Blocked = false;
  EXPECT_TRUE(QTest::qWaitFor([&] { return Presets->Imported.size() == 2; }, 5000));
  EXPECT_EQ(Presets->Imported, (QStringList{paper, gradient}));
  // With nothing waiting and the program free, the import happens within the call, so the count is
  // checked without running the event loop.
  processor.HandOver(paper);
  EXPECT_EQ(Presets->Imported.size(), 3);
}

TEST_F(CommandLineProcessor, TheProgramsOwnArgumentsAreProcessedInOrder) {
  // The names are out of alphabetical order on purpose: a processor that sorted them would fail.
  Arguments = {File(QStringLiteral("b.vmd")), File(QStringLiteral("a.vmd"))};
  Processor().ProcessParams();
  EXPECT_EQ(Opened("OpenDocument"), Arguments);
}
