#include "app/startup/Velmira.StartupShutdown.SessionInit.h"

#include "app/services/Velmira.Messenger.h"
#include "app/settings/Velmira.Preferences.h"
#include "app/settings/Velmira.SessionStore.h"
#include "app/startup/Velmira.StartupShutdown.SessionRelease.h"
#include "app/startup/Velmira.StartupShutdown.ToolsInit.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tests/app/startup/StartupPresetsKit.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tools/Velmira.Tools.h"

#include <gtest/gtest.h>

namespace {

// A tool that keeps one setting of its own in the session's Tools section.
class TSessionTool : public ITool, public IToolSession {
public:
  TSessionTool(TToolName name, QString size) : Size(std::move(size)), FName(name) {}
  TToolName Name() const override { return FName; }
  void Initialize() override { ++Initialized; }
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
  bool LoadSession(const TSessionValues& values) override {
    // A missing key leaves Size as the constructor set it and still counts as success, so a
    // partial section keeps the tool's default.
    if (const auto found = values.find(Key()); found != values.end())
      Size = found->second;
    return true;
  }
  bool SaveSession(TSessionValues& values) override {
    values[Key()] = Size;
    return true;
  }

  QString Size;
  int Initialized = 0;

private:
  // The tools share one section, so the tool's name goes in front: Brush.Size and Hand.Size stay
  // apart.
  QString Key() const { return ToolNameToString(FName) + QStringLiteral(".Size"); }
  TToolName FName;
};

// The program's tool registry over two tools, the presets facade over recording stand-ins, the
// session services and the three tasks that reach the tools.
struct TSessionRun {
  // The services are registered and built first and the tools are then initialised, so a run is
  // ready for either session task when the constructor returns.
  TSessionRun(QString brushSize, QString handSize)
      : Brush(std::make_shared<TSessionTool>(TToolName::Brush, std::move(brushSize))),
        Hand(std::make_shared<TSessionTool>(TToolName::Hand, std::move(handSize))) {
    Container.RegisterInstance<IErrorHandler>(Errors);
    Container.RegisterType<IMessenger, TMessenger>().AsSingleton();
    Container.RegisterType<IPreferences, TPreferences>().AsSingleton();
    Container.RegisterType<ISessionStore, TSessionStore>().AsSingleton();
    Container.RegisterInstance<IPresets>(Presets.Presets);
    Container.RegisterType<IPalettes, TStartupPalettes>().AsSingleton();
    // The instances need names because two of them serve the same interface. The shared pointers
    // kept in the run let a test look at the very tools the registry uses.
    Container.RegisterInstance<ITool>(Brush, QStringLiteral("Brush"));
    Container.RegisterInstance<ITool>(Hand, QStringLiteral("Hand"));
    Container.RegisterType<ITools, TTools>().AsSingleton();
    Container.RegisterType<TStartupShutdownToolsInitTask, TStartupShutdownToolsInitTask>();
    Container.RegisterType<TStartupShutdownSessionInitTask, TStartupShutdownSessionInitTask>();
    Container.RegisterType<TStartupShutdownSessionReleaseTask, TStartupShutdownSessionReleaseTask>();
    Container.Build();
    Container.Resolve<TStartupShutdownToolsInitTask>()->Execute();
  }
  ITools& Tools() { return *Container.Resolve<ITools>(); }

  // These are declared before Container, so they exist when it is filled and are still there while
  // it is destroyed.
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  TStartupPresets Presets;
  std::shared_ptr<TSessionTool> Brush, Hand;
  TContainer Container;
};

TEST(ToolsSession, TheActiveToolAndEachToolsSettingsOutliveTheRun) {
  TIsolatedFolders folders;
  QDir().mkpath(GetUserDataPath());
  {
    TSessionRun first(QStringLiteral("10"), QStringLiteral("3"));
    EXPECT_EQ(first.Brush->Initialized, 1);
    EXPECT_EQ(first.Hand->Initialized, 1);
    ASSERT_NE(first.Tools().GetActive(), nullptr);
    EXPECT_EQ(first.Tools().GetActive()->Name(), TToolName::Brush);
    // Brush is active by default, so Hand is picked to make the stored choice differ from what a
    // fresh run would give.
    first.Tools().SetActive(TToolName::Hand);
    first.Container.Resolve<TStartupShutdownSessionReleaseTask>()->Execute();
    EXPECT_TRUE(first.Errors->Reports.empty());
  }
  // The file is read by a store of its own, which shows what was written without help from the
  // loading task.
  TSessionStore stored;
  ASSERT_TRUE(stored.LoadFrom(GetSessionFileName()));
  EXPECT_EQ(stored.ReadSection(TSessionSection::Tools),
            (TSessionValues{{QStringLiteral("Active"), QStringLiteral("Hand")},
                            {QStringLiteral("Brush.Size"), QStringLiteral("10")},
                            {QStringLiteral("Hand.Size"), QStringLiteral("3")}}));

  // Empty sizes go in, so the 10 and 3 found later must have come from the file.
  TSessionRun second{QString(), QString()};
  second.Container.Resolve<TStartupShutdownSessionInitTask>()->Execute();
  EXPECT_TRUE(second.Errors->Reports.empty());
  EXPECT_EQ(second.Tools().GetActive()->Name(), TToolName::Hand);
  EXPECT_EQ(second.Brush->Size, QStringLiteral("10"));
  EXPECT_EQ(second.Hand->Size, QStringLiteral("3"));
}

TEST(ToolsSession, WithoutASessionFileTheToolsKeepTheirDefaults) {
  TIsolatedFolders folders;
  TSessionRun run(QStringLiteral("10"), QStringLiteral("3"));
  run.Container.Resolve<TStartupShutdownSessionInitTask>()->Execute();
  EXPECT_TRUE(run.Errors->Reports.empty());
  EXPECT_EQ(run.Tools().GetActive()->Name(), TToolName::Brush);
  EXPECT_EQ(run.Brush->Size, QStringLiteral("10"));
}

// The lines of the presets' log that name a session operation.
QStringList SessionCalls(const TStartupPresets& presets) {
  return presets.Log->Calls().filter(QStringLiteral("Session"));
}

TEST(PresetsSession, TheTasksVisitTheLibrariesInTheirOrdersThroughTheFacade) {
  TIsolatedFolders folders;
  QDir().mkpath(GetUserDataPath());
  {
    // A leftover entry is put in the file first, to show that saving replaces the presets section
    // and does not merge into it.
    TSessionStore stale;
    ASSERT_TRUE(stale.CreateEmpty(GetSessionFileName()));
    stale.WriteSection(TSessionSection::Presets, {{QStringLiteral("Stale.1"), QStringLiteral("left over")}});
    ASSERT_TRUE(stale.SaveTo(GetSessionFileName()));
  }
  QUuid chosen;
  {
    TSessionRun first(QStringLiteral("10"), QStringLiteral("3"));
    chosen = first.Presets.Paper->GetItemID(2);
    first.Presets.Paper->SetActiveItem(chosen);
    first.Container.Resolve<TStartupShutdownSessionReleaseTask>()->Execute();
    EXPECT_TRUE(first.Errors->Reports.empty());
    // Saving begins with PalettesLayout and Brushes, while loading below begins with Captured and
    // ends with PalettesLayout: the two orders are separate, and neither is the other reversed.
    EXPECT_EQ(SessionCalls(first.Presets),
              QStringList({"PalettesLayout SaveSession", "Brushes SaveSession", "Paper SaveSession",
                           "Captured SaveSession", "Imagestamp SaveSession", "Gradient SaveSession",
                           "CustomShape SaveSession"}));
  }
  TSessionStore stored;
  ASSERT_TRUE(stored.LoadFrom(GetSessionFileName()));
  const auto section = stored.ReadSection(TSessionSection::Presets);
  ASSERT_TRUE(section);
  EXPECT_EQ(section->count(QStringLiteral("Stale.1")), 0u) << "a fresh section";
  EXPECT_EQ(section->at(QStringLiteral("Paper")), PresetIdToText(chosen));
  EXPECT_EQ(section->count(QStringLiteral("Paper.4")), 1u);
  EXPECT_EQ(section->count(QStringLiteral("BrushVariant")), 1u);

  TSessionRun second{QString(), QString()};
  ASSERT_NE(second.Presets.Paper->GetActiveItem(), chosen);
  second.Container.Resolve<TStartupShutdownSessionInitTask>()->Execute();
  EXPECT_TRUE(second.Errors->Reports.empty());
  EXPECT_EQ(SessionCalls(second.Presets),
            QStringList({"Captured LoadSession", "Paper LoadSession", "Imagestamp LoadSession", "Gradient LoadSession",
                         "Brushes LoadSession", "CustomShape LoadSession", "PalettesLayout LoadSession"}));
  EXPECT_EQ(second.Presets.Paper->GetActiveItem(), chosen);
}

} // namespace
