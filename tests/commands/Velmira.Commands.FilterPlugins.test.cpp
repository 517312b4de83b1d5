// Filters run through the apply-filter command and the plug-in host as the program assembles
// them, on real plug-in libraries: the program's filter library, the host test plug-in (which
// keeps settings through the host block and answers as told) and a plug-in that raises. A
// recorded run is played back on a copy of the document made before it.

#include "commands/Velmira.Command.ApplyFilter.h"
#include "commands/Velmira.Command.DuplicateDocument.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.FilterData.h"
#include "plugins/registration/Velmira.PluginHost.Registration.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/plugins/TestPlugin.HostScenario.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "tests/support/Velmira.StandIn.NoFonts.h"
#include "tests/support/Velmira.StandIn.PluginHostServices.h"
#include "tests/support/Velmira.StandIn.UserDataFolder.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Option = TApplyFilterCommandOption;

// The options the plug-in menu runs a filter with.
const TApplyFilterCommandOptions MenuOptions{Option::NeedsDocument, Option::CheckCapability, Option::CreateUndo,
                                             Option::SetModified};

// The menu's options plus Silent. The runs in these tests that start with MenuOptions still leave
// items with exactly these bits, so Silent is added on the way into the recording.
const TApplyFilterCommandOptions RecordedOptions{Option::NeedsDocument, Option::CheckCapability, Option::CreateUndo,
                                                 Option::SetModified, Option::Silent};

const QByteArray HostFilter = "tph.filter";
// SetUp enters the raising filter in the plug-in registry under this very name, and the failure
// cases run it by the same name.
const QByteArray RaisingFilter = "tp.raises";

// The host's registrations, taken once from the types registry, where the commands' stay.
const std::vector<TTypesRegistryItem>& PluginHostTypes() {
  // The static runs its lambda once per process, however many tests ask. The two commands register
  // before first is read, so they fall outside the slice. With 10 items in the registry at that
  // point, first is 10 and the host's own types and blocks are the items from index 10 up.
  static const std::vector<TTypesRegistryItem> items = [] {
    RegisterApplyFilterCommand();
    RegisterDuplicateDocumentCommand();
    TTypesRegistry& registry = TTypesRegistry::Instance();
    const int32_t first = registry.Count();
    RegisterPluginHostTypes();
    RegisterPluginHostBlocks();
    std::vector<TTypesRegistryItem> added;
    for (int32_t i = first; i < registry.Count(); ++i) added.push_back(registry.GetItem(i));
    return added;
  }();
  return items;
}

// The folder comes from a macro joined to the literal at compile time, and %1 takes the bare
// library name: "tp_host" gives that folder followed by /tp_host.plg.
QString TestPluginPath(const char* name) {
  return QStringLiteral(VELMIRA_TEST_PLUGINS "/%1.plg").arg(QLatin1String(name));
}

// Runs filters through the command factory with a plug-in host of its own for each test. The tests
// drive the host test plug-in by filling in Scenario before a run and read from the same struct
// what the plug-in was asked and answered.
class FilterPlugins : public TFactoryCommandTest {
protected:
  void SetUp() override {
    // Each test has its own container while the list is gathered only once, so the saved items are
    // entered again here, before the base SetUp and the first Resolve.
    for (const TTypesRegistryItem& item : PluginHostTypes()) {
      TContainer::TRegistration registration =
          Container->RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
      // The lifetime is a separate flag on the item, so it has to be carried over by hand. Host
      // and Store below are meant to be the same objects the command works with.
      if (item.AsSingleton) registration.AsSingleton();
    }
    Container->RegisterInstance(std::shared_ptr<IMessenger>(std::make_shared<TTestMessenger>()));
    Container->RegisterInstance(std::shared_ptr<IColorDialog>(std::make_shared<TStandInColorDialog>()));
    Container->RegisterInstance(std::shared_ptr<IMainForm>(std::make_shared<TStandInMainFormInfo>()));
    Container->RegisterInstance(std::shared_ptr<IScreen>(std::make_shared<TStandInScreen>()));
    Container->RegisterInstance(std::shared_ptr<IProductInfo>(std::make_shared<TStandInProductInfo>()));
    Container->RegisterInstance(std::shared_ptr<IFontsManager>(std::make_shared<TNoFonts>()));
    Container->RegisterInstance(std::shared_ptr<IDialogs>(Dialogs));
    Container->RegisterInstance(std::shared_ptr<IUserDataFolder>(std::make_shared<TStandInUserDataFolder>(Folder.path())));
    TFactoryCommandTest::SetUp();
    // The lambda captures the fixture and not the factory, so the factory is looked up at the
    // moment the handler asks.
    ErrorHandler->Executing = [this] { return Factory->GetExecuting(); };
    Host = Container->Resolve<IPluginHost>();
    Store = Container->Resolve<IPluginHostFilterData>();
    // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, which is
    // why it checks Host for null.
    ASSERT_TRUE(Host && Store);
    Host->Initialize();
    // The block goes in before RegisterPlugins, because registering already starts the plug-in.
    // The host is given the address of Scenario, so tests reset it by assigning a new value to the
    // same object.
    Host->GetInterface()->Blocks().Add(TP_HOST_SCENARIO_BLOCK, &Scenario);
    // The filter library from a folder of its own, so that a case can take it away.
    FilterLibrary = Folder.filePath(QStringLiteral("Filter.plg"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMIRA_FILTER_PLUGIN), FilterLibrary));
    // The cache lies in the temporary folder too, so no test starts from the plug-in list another
    // one left behind.
    Host->RegisterPlugins(Folder.filePath(QStringLiteral("Plugin Cache")),
                          {{FilterLibrary, true}, {TestPluginPath("tp_host"), true}});
    // A library that raises out of every call cannot register itself: its filter is entered
    // by hand, as the cache would hold it.
    auto raising = std::make_unique<TPluginRegistryItem>(
        RaisingFilter, TestPluginPath("tp_bad_throws"), TPluginKind::Filter, TPluginProperties{}, TPluginSelectors{},
        AllPluginColorModes(), AllPluginFeatures(), TPluginEntries{});
    Host->GetInterface()->Registry().Add(raising);
  }
  void TearDown() override {
    // The host is released while Scenario, the folder and the base fixture still exist. Members
    // are destroyed in reverse order, so without these resets Folder and Scenario would go before
    // the Host and Store pointers.
    if (Host) Host->Release();
    Host.reset();
    Store.reset();
    TFactoryCommandTest::TearDown();
  }

  static std::shared_ptr<TApplyFilterCommandParameter> Param(const QByteArray& name,
                                                             TApplyFilterCommandOptions options = MenuOptions) {
    return std::make_shared<TApplyFilterCommandParameter>(name, options);
  }
  // Size is asked first and Read is skipped when it is zero, so a filter without settings gives an
  // empty array. That lets callers compare directly with QByteArray().
  QByteArray Stored(const QByteArray& name) {
    const uint32_t size = Store->Size(name);
    QByteArray block(qsizetype(size), '\0');
    if (size) Store->Read(name, block.data(), size);
    return block;
  }
  // A failed ASSERT in a helper returns from the helper only. The test is marked as failed, but
  // its body carries on.
  void Keep(const QByteArray& name, const QByteArray& block) {
    ASSERT_TRUE(Store->Write(name, block.constData(), uint32_t(block.size())));
  }
  // Picks the filter items out of the document's events in their recorded order and skips other
  // kinds. The pointers are to the document's own items, not to copies.
  std::vector<std::shared_ptr<TApplyFilterCommandParameter>> Recorded(const TDocumentData& data) {
    std::vector<std::shared_ptr<TApplyFilterCommandParameter>> items;
    for (const auto& item : data.Events().AllItems())
      if (auto filter = std::dynamic_pointer_cast<TApplyFilterCommandParameter>(item)) items.push_back(filter);
    return items;
  }
  // The document DuplicateDocument opened from source, made active.
  std::shared_ptr<IDocument> Duplicate(const std::shared_ptr<IDocument>& source) {
    Execute(source, TCommandName::DuplicateDocument,
            std::make_shared<TDuplicateDocumentCommandParameter>(QStringLiteral("Copy"), false));
    // Opened is expected to hold just this one document, so the helper suits a single call per
    // test. A null return means nothing was opened, and the caller has to check for it.
    EXPECT_EQ(Documents->Opened.size(), 1u);
    if (Documents->Opened.empty()) return nullptr;
    std::shared_ptr<IDocument> copy = Documents->Opened.back();
    Documents->Add(copy);
    return copy;
  }
  QStringList BoxMessages() const {
    QStringList messages;
    for (const TFakeDialogs::TBox& box : Dialogs->Boxes()) messages << box.Message;
    return messages;
  }

  std::shared_ptr<IPluginHost> Host;
  std::shared_ptr<IPluginHostFilterData> Store;
  // Works both ways: the test sets fields such as DataSize, DataFill and ReturnValue, and the
  // plug-in fills in SelectorCount, Selectors and the results. Assigning {} clears both sides, so
  // the settings have to be made again after it.
  THostScenario Scenario{};
  // Holds the copied filter library, the plug-in cache and the user data folder, and is deleted
  // with the fixture.
  QTemporaryDir Folder;
  QString FilterLibrary;
};

TEST_F(FilterPlugins, ARecordedRunReplaysOnACopyMadeBeforeItToTheSameBytes) {
  auto original = OpenLayered(1);
  original->Data()->Layer().SetActiveIndex(Layer1);
  const TDocumentState before = CaptureState(*original->Data());
  auto copy = Duplicate(original);
  ASSERT_TRUE(copy);
  // The duplicate is a document with IDs of its own, so the two are compared with the IDs taken
  // out.
  ASSERT_EQ(WithoutIDs(CaptureState(*copy->Data())), WithoutIDs(before));

  // Duplicate left the copy active, so the original is made active again before the filters run on
  // it.
  Documents->SetActive(original);
  const int32_t entries = original->Data()->History().EntryIndex();
  Execute(original, TCommandName::ApplyFilter, Param("filter.boxblur"));
  Execute(original, TCommandName::ApplyFilter, Param("filter.invert"));
  TDocumentData& filtered = *original->Data();
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_TRUE(BoxMessages().isEmpty()) << BoxMessages().join(u'\n').toStdString();
  EXPECT_EQ(filtered.History().EntryIndex(), entries + 2);
  EXPECT_TRUE(filtered.Modified());
  const TDocumentState after = CaptureState(filtered);
  // Without a real change in the pixels the comparisons after the replay would hold even if no
  // filter had done anything.
  ASSERT_NE(after.Layers[Layer1].Pixel, before.Layers[Layer1].Pixel);
  // The copy shared the original's tiles: the filters wrote only the original's.
  EXPECT_EQ(WithoutIDs(CaptureState(*copy->Data())), WithoutIDs(before));

  const auto recorded = Recorded(filtered);
  ASSERT_EQ(recorded.size(), 2u);
  const QByteArray names[] = {"filter.boxblur", "filter.invert"};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(recorded[i]->FilterName, names[i]);
    EXPECT_EQ(recorded[i]->Options.Bits(), RecordedOptions.Bits());
    // The filter library keeps no settings.
    EXPECT_TRUE(recorded[i]->FilterData.isEmpty());
  }

  Documents->SetActive(copy);
  Replay(filtered.Events(), copy);
  EXPECT_TRUE(ErrorHandler->Reports().empty());
  EXPECT_EQ(WithoutIDs(CaptureState(*copy->Data())), WithoutIDs(after));
  // A replayed run is itself recorded, so the copy ends with two filter items of its own.
  EXPECT_EQ(Recorded(*copy->Data()).size(), 2u);
  // Undoing the original's runs brings it back whole, and leaves the copy alone.
  THistoryItemRestoreOptions options;
  // One step back for each of the two runs. The result is compared with its IDs this time, since
  // it is the same document that before was taken from.
  ASSERT_TRUE(filtered.History().StepBack(options));
  ASSERT_TRUE(filtered.History().StepBack(options));
  EXPECT_SAME_STATE(CaptureState(filtered), before);
  EXPECT_EQ(WithoutIDs(CaptureState(*copy->Data())), WithoutIDs(after));
}

TEST_F(FilterPlugins, ReplayRunsWithTheRecordedSettingsAndLeavesTheUsersBlockByteEqual) {
  auto document = OpenLayered(1);
  document->Data()->Layer().SetActiveIndex(Layer1);
  // The host started the plug-in when it registered.
  Scenario.SelectorCount = 0;
  // The plug-in stores 16 bytes of 0x5A during the run, and the recorded item has to carry exactly
  // that block.
  Scenario.DataSize = 16;
  Scenario.DataFill = 0x5A;
  Execute(document, TCommandName::ApplyFilter, Param(HostFilter));
  ASSERT_EQ(Scenario.SelectorCount, 1);
  // A run with the menu's options reaches the plug-in as the plain run selector. The playback
  // below gets the silent one.
  EXPECT_EQ(Scenario.Selectors[0], PLUGIN_SELECTOR_RUN);
  EXPECT_EQ(Scenario.SetDataResult, PLUGIN_OK);
  auto recorded = Recorded(*document->Data());
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0]->FilterData, QByteArray(16, '\x5A'));
  const auto replayed = Replayed(*recorded[0]);

  struct TCase {
    const char* What;
    QByteArray Users;
  };
  const TCase cases[] = {{"the user keeps settings", QByteArray(16, '\x11')}, {"the user keeps none", QByteArray()}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // The store still holds a block from the run before: 0x5A from the first run, or what the
    // previous case kept. It is emptied so that the second case really starts with no settings.
    Store->Remove(HostFilter);
    if (!c.Users.isEmpty()) Keep(HostFilter, c.Users);
    Scenario = {};
    // The plug-in reads what it is handed, then stores its own settings of the run.
    Scenario.DataSize = 16;
    // Three different fills show where a block came from: 0x5A is the recorded run, 0x11 the user
    // and 0x77 this playback.
    Scenario.DataFill = 0x77;
    // Each case gets a parameter of its own, so nothing a run changes on it carries over to the
    // next case.
    auto parameter = Replayed(*replayed);
    Execute(document, TCommandName::ApplyFilter, parameter, Playback);
    ASSERT_EQ(Scenario.SelectorCount, 1);
    EXPECT_EQ(Scenario.Selectors[0], PLUGIN_SELECTOR_RUN_SILENT);
    EXPECT_EQ(Scenario.GetDataResult, PLUGIN_OK);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(Scenario.DataBack), 16), QByteArray(16, '\x77'));
    // The plug-in stored 0x77 during the run, yet afterwards the store holds the user's 0x11 block
    // again, or nothing at all if there was none.
    EXPECT_EQ(Stored(HostFilter), c.Users);
    EXPECT_EQ(Store->Size(HostFilter), uint32_t(c.Users.size()));
    // The replayed item records the settings that run used.
    EXPECT_EQ(Recorded(*document->Data()).back()->FilterData, QByteArray(16, '\x77'));
  }
}

TEST_F(FilterPlugins, RecordedSettingsTheHostWouldNotTakeAreIgnored) {
  auto document = OpenLayered(1);
  document->Data()->Layer().SetActiveIndex(Layer1);
  Keep(HostFilter, QByteArray(16, '\x11'));
  struct TCase {
    const char* What;
    QByteArray Recorded;
  };
  // The user's block is 16 bytes. The cases offer 0 bytes, 8 bytes and 3 << 20, which is 3145728
  // bytes.
  const TCase cases[] = {{"none", QByteArray()},
                         {"another size than the user's", QByteArray(8, '\x01')},
                         {"megabytes", QByteArray(3 << 20, '\x01')}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Scenario = {};
    Scenario.NoOp = 1;
    auto parameter = Param(HostFilter, RecordedOptions);
    parameter->FilterData = c.Recorded;
    Execute(document, TCommandName::ApplyFilter, Replayed(*parameter), Playback);
    EXPECT_EQ(Scenario.SelectorCount, 1);
    EXPECT_EQ(Stored(HostFilter), QByteArray(16, '\x11'));
    // The new item records the user's 0x11 block and not the rejected one, so the recording tells
    // which settings were in force.
    EXPECT_EQ(Recorded(*document->Data()).back()->FilterData, QByteArray(16, '\x11'));
  }
}

TEST_F(FilterPlugins, FailuresLeaveTheDocumentTheRecordingAndTheSettingsAsTheyWere) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  data.Layer().SetActiveIndex(Layer1);
  Keep(HostFilter, QByteArray(16, '\x11'));
  const TDocumentState before = CaptureState(data);
  const int32_t entries = data.History().EntryIndex();
  struct TCase {
    const char* What;
    QByteArray Filter;
    // Called after Scenario is reset, so what it sets there lasts for the run.
    std::function<void()> Arrange;
    QString Box;     // the message box the user sees, if any
    QString Report;  // the error the factory reports, if any
    QString Logged;  // a line of the log, if any
  };
  // The order matters: the second case deletes the filter library for the rest of the test, so the
  // cases after it use only the other two plug-ins.
  const TCase cases[] = {
      {"a filter no plug-in registered", "filter.missing", [] {},
       QStringLiteral("Could not complete your request because the command is not supported."), {}, {}},
      {"a library gone since it registered", "filter.invert",
       [this] { ASSERT_TRUE(QFile::remove(FilterLibrary)); }, {}, {}, QStringLiteral("Cannot load %1").arg(FilterLibrary)},
      {"a plug-in that answers failure", HostFilter,
       [this] {
         // The plug-in is told to store 0x77 settings as well as to fail, so the case also covers
         // taking back a block written during a failed run.
         Scenario.ReturnValue = PLUGIN_ERROR;
         Scenario.DataSize = 16;
         Scenario.DataFill = 0x77;
       },
       {}, {}, {}},
      {"a plug-in that raises", RaisingFilter, [] {}, {},
       TestPluginPath("tp_bad_throws") + QStringLiteral(" raised an exception: test plug-in failure"), {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Scenario = {};
    c.Arrange();
    TLogRecorder log;
    // Reports and boxes pile up over the cases. Their counts are taken before each run so that
    // only what this run added is compared.
    const std::size_t reports = ErrorHandler->Reports().size();
    const qsizetype boxes = Dialogs->Boxes().size();
    auto parameter = Param(c.Filter);
    // Recorded settings to put in place for the run, and to take back after it.
    parameter->FilterData = QByteArray(16, '\x01');
    Execute(document, TCommandName::ApplyFilter, parameter);
    EXPECT_EQ(BoxMessages().mid(boxes), c.Box.isEmpty() ? QStringList() : QStringList{c.Box});
    const auto allReports = ErrorHandler->Reports();
    // Fatal, because the lines below read the last report. The count also shows that cases with no
    // expected report add none.
    ASSERT_EQ(allReports.size(), reports + (c.Report.isEmpty() ? 0 : 1));
    if (!c.Report.isEmpty()) {
      EXPECT_EQ(allReports.back().Message, c.Report);
      EXPECT_EQ(allReports.back().Phase, TErrorCode::ExecuteCommandInternal);
    }
    if (!c.Logged.isEmpty()) {
      const QStringList lines = log.Lines();
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(c.Logged); }))
          << lines.join(u'\n').toStdString();
    }
    EXPECT_SAME_STATE(CaptureState(data), before);
    EXPECT_EQ(data.History().EntryIndex(), entries);
    EXPECT_FALSE(data.Modified());
    EXPECT_TRUE(Recorded(data).empty());
    // Checked after every case, including those that run another filter: neither the parameter's
    // 0x01 block nor the plug-in's 0x77 may stay in the store.
    EXPECT_EQ(Stored(HostFilter), QByteArray(16, '\x11'));
  }
}

}  // namespace
