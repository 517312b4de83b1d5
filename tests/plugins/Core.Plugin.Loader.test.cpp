/*
 * Runs the plug-in loader against real library files and checks three things: what a register call
 * leaves in the registry, whether the library stays in memory, and what is logged on refusal. The
 * TPluginTest fixture supplies the loader, registry, main block and log shared by the steps of a
 * test. FScenario carries instructions to the test library and brings its results back, so it is
 * filled before PluginMain and read afterwards. Tests that leave a permanent library loaded finish
 * with UnloadPermanent.
 */
#include "tests/Velmira.TestPaths.h"
#include "plugins/Core.Plugin.Loader.h"

#include "plugins/Core.Plugin.FPUState.h"
#include "tests/plugins/PluginTestKit.h"

namespace {

// A global because the entry point is a plain function pointer and cannot capture test state; the
// test sets it to zero before calling.
int32_t InternalCalls = 0;

// Gives 0 only if name, selector and main block all arrive intact, and PluginMain is expected to
// turn that 0 into true. The counter rises before the check, so a call with wrong arguments is
// counted too.
int32_t InternalEntryPoint(const char* name, int32_t selector, TPluginMainBlock* main) {
  ++InternalCalls;
  return (name && QByteArray(name) == "internal" && selector == 2 && main) ? 0 : 1;
}

}  // namespace

using PluginLoader = TPluginTest;

TEST_F(PluginLoader, LibraryIsLoadedForOneCallOnly) {
  const QString path = TestPlugin("tp_register");
  // A library left over from earlier would make the later IsLoaded check say nothing about this
  // call, so the test stops here.
  ASSERT_FALSE(IsLoaded(path));
  EXPECT_TRUE(Loader().PluginMain(path, PLUGIN_SELECTOR_REGISTER));
  EXPECT_FALSE(IsLoaded(path));
  // Fatal on a wrong count, because some lookups below are dereferenced without a null check of
  // their own.
  ASSERT_EQ(Registry().GetCount(), 4);
  const TPluginRegistryItem* filter = Registry().Get("tp.filter");
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->FKind, TPluginKind::Filter);
  // The extra parentheses keep the comma inside the braces from splitting the macro argument.
  EXPECT_EQ(filter->FModule, (TPluginModule{TPluginModuleVerb::Lib, path}));
  EXPECT_EQ(filter->FColorModes, AllPluginColorModes());
  EXPECT_EQ(EntryOf(filter->FEntries, TPluginEntry::MenuPath), "Test");
  EXPECT_EQ(EntryOf(filter->FEntries, TPluginEntry::MenuItem), "Test filter");
  EXPECT_EQ(EntryOf(filter->FEntries, TPluginEntry::About), "About the test filter");
  EXPECT_EQ(Registry().Get("tp.loader")->FKind, TPluginKind::FileOpen);
  EXPECT_EQ(EntryOf(Registry().Get("tp.loader")->FEntries, TPluginEntry::FileExtension), ".tpi,.tpx");
  EXPECT_EQ(Registry().Get("tp.saver")->FFeatures, AllPluginFeatures());
  EXPECT_EQ(Registry().Get("tp.dummy")->FKind, TPluginKind::Dummy);
}

TEST_F(PluginLoader, PermanentLibraryStaysUntilUnloadPermanent) {
  const QString path = TestPlugin("tp_register");
  // The scenario has to be in place before PluginMain, since the library acts on it during its
  // register call.
  UseScenario();
  FScenario.PropertiesCalls = 1;
  FScenario.Properties[0] = PLUGIN_PROPERTY_PERMANENT;
  FScenario.Selector = PLUGIN_SELECTOR_HOST_SHOW;
  EXPECT_TRUE(Loader().PluginMain(path, PLUGIN_SELECTOR_REGISTER));
  EXPECT_TRUE(IsLoaded(path));
  EXPECT_TRUE(Loader().IsPermanent(path));
  EXPECT_TRUE(Registry().Get("tp.filter")->FProperties.Contains(TPluginProperty::Permanent));
  // Slot 5 carries the code for the requested selector; 0 goes together with the HostShow entry
  // found on tp.dummy next.
  EXPECT_EQ(FScenario.Results[5], 0);
  EXPECT_TRUE(Registry().Get("tp.dummy")->FSelectors.Contains(TPluginSelector::HostShow));

  // A notification reaches the permanent library without loading it again.
  EXPECT_TRUE(Loader().SendToPermanent(*Registry().Get("tp.dummy"), TPluginSelector::HostShow));
  // tp.dummy asked for HostShow only, so HostQuit is not delivered. Calls therefore stays at 1 and
  // LastSelector still shows the earlier notification. The register call is not part of that
  // count.
  EXPECT_FALSE(Loader().SendToPermanent(*Registry().Get("tp.dummy"), TPluginSelector::HostQuit));
  EXPECT_EQ(FScenario.Calls, 1);
  EXPECT_EQ(FScenario.LastSelector, PLUGIN_SELECTOR_HOST_SHOW);
  EXPECT_TRUE(IsLoaded(path));

  Loader().UnloadPermanent();
  EXPECT_FALSE(IsLoaded(path));
}

// The library sets its properties twice within one register call, first permanent and then 0. The
// last value decides, so the library is freed when the call returns.
TEST_F(PluginLoader, PermanentWithdrawnInTheSameCallIsFreed) {
  const QString path = TestPlugin("tp_register");
  UseScenario();
  FScenario.PropertiesCalls = 2;
  FScenario.Properties[0] = PLUGIN_PROPERTY_PERMANENT;
  FScenario.Properties[1] = 0;
  EXPECT_TRUE(Loader().PluginMain(path, PLUGIN_SELECTOR_REGISTER));
  EXPECT_FALSE(IsLoaded(path));
  EXPECT_FALSE(Loader().IsPermanent(path));
}

TEST_F(PluginLoader, RegisterToSelectorRules) {
  struct TCase {
    const char* name;
    int32_t properties, selector, expected;
  };
  // The first two rows fail for different reasons: 12 is refused with -4 even for a permanent
  // library, while a valid notification from a library that is not permanent gives -2.
  const TCase cases[] = {
      {"update menu is no notification", PLUGIN_PROPERTY_PERMANENT, 12, -4},
      {"not permanent", 0, PLUGIN_SELECTOR_HOST_START, -2},
      {"host start", PLUGIN_PROPERTY_PERMANENT, PLUGIN_SELECTOR_HOST_START, 0},
      {"document changed", PLUGIN_PROPERTY_PERMANENT, PLUGIN_SELECTOR_DOCUMENT_CHANGED, 0},
  };
  UseScenario();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round registers the same names from the same library, so items kept from the previous
    // round would be refused as duplicates.
    Registry().Clear();
    // Clears the old results as well, so a code from the previous row cannot satisfy this one.
    FScenario = {};
    FScenario.PropertiesCalls = 1;
    FScenario.Properties[0] = c.properties;
    FScenario.Selector = c.selector;
    EXPECT_TRUE(Loader().PluginMain(TestPlugin("tp_register"), PLUGIN_SELECTOR_REGISTER));
    EXPECT_EQ(FScenario.Results[5], c.expected);
    // A permanent row leaves the library in memory; unloading it lets the next row start from a
    // fresh load.
    Loader().UnloadPermanent();
  }
}

// The registry item is made by hand and no register call runs, so LoadPermanent has only the
// item's path and Permanent property to go by.
TEST_F(PluginLoader, LoadPermanentLoadsRegisteredPermanentLibraries) {
  const QString path = TestPlugin("tp_register");
  auto item = std::make_unique<TPluginRegistryItem>(QByteArray("cached"), path, TPluginKind::Dummy,
                                                    TPluginProperties{TPluginProperty::Permanent},
                                                    TPluginSelectors{TPluginSelector::HostStart},
                                                    AllPluginColorModes(), TPluginFeatures(), TPluginEntries());
  // Add takes the pointer by reference and empties it on success, so item must not be used after
  // this line.
  Registry().Add(item);
  UseScenario();
  Loader().LoadPermanent();
  EXPECT_TRUE(IsLoaded(path));
  // This overload names no item; the loader finds the receivers by their registered selectors. One
  // call in total shows that loading alone did not notify the library.
  Loader().SendToPermanent(TPluginSelector::HostStart);
  EXPECT_EQ(FScenario.Calls, 1);
  EXPECT_EQ(FScenario.LastSelector, PLUGIN_SELECTOR_HOST_START);
  // The name comes from the registry item, not from anything the library registered itself.
  EXPECT_STREQ(FScenario.LastName, "cached");
  Loader().UnloadPermanent();
  EXPECT_FALSE(IsLoaded(path));
}

TEST_F(PluginLoader, InternalEntryPointIsCalledByAddress) {
  const TPluginRegistryItem item("internal", &InternalEntryPoint, TPluginKind::Filter,
                                 TPluginProperties{TPluginProperty::Internal}, {}, AllPluginColorModes(), {}, {});
  QList<int32_t> seen;
  // Set before PluginMain so that it sees the call; the list must then hold exactly one selector.
  Loader().FOnPluginMain = [&](const char*, int32_t selector) { seen.push_back(selector); };
  InternalCalls = 0;
  EXPECT_TRUE(Loader().PluginMain(item, PLUGIN_SELECTOR_RUN));
  EXPECT_EQ(InternalCalls, 1);
  EXPECT_EQ(seen, QList<int32_t>{PLUGIN_SELECTOR_RUN});
  // A Func module keeps its address as decimal text. Text that does not parse must end in false,
  // not in a call to some address.
  EXPECT_FALSE(Loader().PluginMain("internal", TPluginModule{TPluginModuleVerb::Func, "not a number"}, 2));
}

// A bare file name and an empty string both give null. The log is searched once for both calls, so
// it proves a message for at least one of them.
TEST_F(PluginLoader, OnlyAbsolutePathsAreLoaded) {
  EXPECT_EQ(Loader().LoadModule("tp_register.plg"), nullptr);
  EXPECT_EQ(Loader().LoadModule(QString()), nullptr);
  EXPECT_TRUE(Logged(FLog, "not an absolute path"));
}

// Pins the numbers that stand for the notifications. They are 10, 11 and 13 to 16; the gap at 12
// is the selector that RegisterToSelectorRules expects to be refused.
TEST_F(PluginLoader, SelectorNumbers) {
  EXPECT_EQ(TPluginLoader::SelectorNumber(TPluginSelector::HostStart), 10);
  EXPECT_EQ(TPluginLoader::SelectorNumber(TPluginSelector::HostShow), 16);
  EXPECT_EQ(TPluginLoader::SelectorNumber(TPluginSelector::HostQuit), 11);
  EXPECT_EQ(TPluginLoader::SelectorNumber(TPluginSelector::DocumentActivated), 13);
  EXPECT_EQ(TPluginLoader::SelectorNumber(TPluginSelector::DocumentChanged), 15);
  EXPECT_EQ(TPluginLoader::SelectorNumber(TPluginSelector::DocumentAllClosed), 14);
}

// ====================================================================================
// Faulty libraries: each is refused with a log line, leaves the thread's floating-point
// state as it was, and is unloaded unless it made itself permanent first.

namespace {

struct TFaultCase {
  const char* name;
  const char* plugin;  // a built test plug-in, or the name of a file the test makes
  const char* logged;
  bool staysLoaded;
};

// The default member initialisers do the capturing, so declaring an object takes the snapshot at
// that very point. It covers the rounding mode, the enabled floating-point traps and the control
// state held by TPluginFPUState.
struct TFPUSnapshot {
  int rounding = fegetround();
  int enabled = fegetexcept();
  TPluginFPUState state = TPluginFPUState::Capture();
};

// The second snapshot is taken on entry, so call this straight after the code being measured.
void ExpectSameFPU(const TFPUSnapshot& before) {
  const TFPUSnapshot after;
  EXPECT_EQ(after.rounding, before.rounding);
  EXPECT_EQ(after.enabled, before.enabled);
  EXPECT_TRUE(after.state.SameControl(before.state));
}

}  // namespace

TEST_F(PluginLoader, FaultyLibrariesAreRefused) {
  const TFaultCase cases[] = {
      {"no PLGMain", "tp_bad_noentry", "exports no PLGMain", false},
      {"returns 1", "tp_bad_returns", "did not register", false},
      {"throws", "tp_bad_throws", "Failed to load file", false},
      {"permanent, then throws", "tp_bad_permanent_throws", "test plug-in failure", true},
      {"refused name", "tp_bad_refused", "refused the reserved name VELMIRA_FORMAT_READORA", false},
      {"duplicate name", "tp_bad_duplicate", "tp.duplicate is already registered", false},
      {"70,000-byte name", "tp_bad_longname", "a name longer than 65535 bytes", false},
      {"non-UTF-8 name", "tp_bad_utf8", "a name that is not UTF-8", false},
      {"changes the FPU", "tp_bad_fpu", "changed the floating-point state", false},
      {"text named .plg", "text.plg", "Cannot load", false},
      {"executable named .plg", "executable.plg", "Cannot load", false},
  };
  // The two files made here have the right extension but are not loadable libraries, which shows
  // that the name alone does not get a file accepted.
  const QString text = FDir.filePath("text.plg");
  {
    // The inner scope closes the file, so its content is written out before the loader opens it.
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
  }
  const QString executable = FDir.filePath("executable.plg");
  ASSERT_TRUE(QFile::copy("/bin/true", executable));
  TPluginCollector collector(Registry(), Loader());
  for (const TFaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row keeps an earlier message from counting again; two rows expect the
    // same "Cannot load" text.
    TLoggerCapture log;
    const QString made = FDir.filePath(QString::fromLatin1(c.plugin));
    // A file made by the test wins over a built plug-in: "text.plg" is found in FDir, while
    // "tp_bad_utf8" is not and goes through TestPlugin.
    const QString path = QFile::exists(made) ? made : TestPlugin(c.plugin);
    // Taken last before SearchFile, so the comparison covers that call and little else.
    const TFPUSnapshot before;
    EXPECT_FALSE(collector.SearchFile(path));
    ExpectSameFPU(before);
    EXPECT_TRUE(Logged(log, QString::fromUtf8(c.logged)));
    EXPECT_EQ(IsLoaded(path), c.staysLoaded);
  }
  EXPECT_FALSE(Registry().Contains("VELMIRA_FORMAT_READORA"));
  // The library that became permanent before throwing is still loaded after the loop and goes only
  // now.
  Loader().UnloadPermanent();
  EXPECT_FALSE(IsLoaded(TestPlugin("tp_bad_permanent_throws")));
}

// The library stores a block under 5001 and is then unloaded. Its pointer would lead into unmapped
// memory, so the loader has to take the entry out of the table.
TEST_F(PluginLoader, BlockOfAnUnloadedLibraryLeavesTheTable) {
  const QString path = TestPlugin("tp_bad_setblock");
  EXPECT_TRUE(Loader().PluginMain(path, PLUGIN_SELECTOR_REGISTER));
  EXPECT_FALSE(IsLoaded(path));
  EXPECT_EQ(Main().GetBlock(5001), nullptr);
  EXPECT_TRUE(Logged(FLog, "Removed block 5001 of the unloaded library"));
  // The id is free again for a library that stays.
  int block = 0;
  EXPECT_EQ(Main().SetBlock(5001, &block), 0);
}

TEST_F(PluginLoader, FilterLibraryRegistersItsFilters) {
  EXPECT_TRUE(Loader().PluginMain(QStringLiteral(VELMIRA_FILTER_PLUGIN), PLUGIN_SELECTOR_REGISTER));
  // A count of 3 together with the three names below means that nothing else was registered.
  EXPECT_EQ(Registry().GetCount(), 3);
  for (const char* name : {"filter.invert", "filter.boxblur", "filter.desaturate"})
    EXPECT_TRUE(Registry().Contains(name)) << name;
  EXPECT_FALSE(IsLoaded(QStringLiteral(VELMIRA_FILTER_PLUGIN)));
}
