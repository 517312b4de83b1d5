// The plug-ins' entries in the menus: where they go, in which order and under which stable
// names, how they are refreshed, what a click runs and when a filter becomes "Last Filter".

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.Plugin.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.PluginMenuItem.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "tests/ui/mainwindow/menus/MenuTestKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FilterItem.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A registry of filters that the host supports, with the host's menu calls recorded.
class TFilterPluginHost : public TFormatsPluginHost {
public:
  // Puts a filter straight into the host's registry, so no plug-in module has to be loaded. The
  // ASSERT inside returns from this helper only: after a failed Add the calling test runs on, with
  // the failure recorded.
  void AddFilter(const QByteArray& name, const QString& path, const QString& caption,
                 TPluginColorModes modes = AllPluginColorModes(), const QString& about = {}) {
    TPluginEntries entries = FilterPluginEntries(path, caption);
    // This entry becomes the caption in the About menu. It is empty unless a test passes a text,
    // as ImportAndAboutEntries does.
    entries[size_t(TPluginEntry::About)] = about;
    auto item = std::make_unique<TPluginRegistryItem>(name, TPluginEntryPoint{}, TPluginKind::Filter,
                                                      TPluginProperties{}, TPluginSelectors{}, modes,
                                                      TPluginFeatures{}, entries);
    ASSERT_TRUE(GetInterface()->Registry().Add(item));
  }
  // A name listed here still gets its menu entry. The refusal shows on the click, which then runs
  // no command.
  bool IsSupported(const QByteArray& name) override { return !Unsupported.contains(name); }
  // The size of this list tells how many entries reached the host during a refresh, which the
  // refresh test compares row by row.
  void UpdateMenu(const QByteArray& name) override { MenuUpdates.append(name); }
  void ShowAbout(const QByteArray& name) override { Abouts.append(name); }

  QList<QByteArray> Unsupported;
  QList<QByteArray> MenuUpdates;
  QList<QByteArray> Abouts;
};

// Keeps the result callbacks, so that a test answers them when and where it wants.
class TPendingResultFactory : public TRecordingCommandFactory {
public:
  std::vector<TCommandResult> Results;

protected:
  void ExecuteParameters(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult result) override {
    // The callback is stored here and the base gets an empty one, so the call is recorded but
    // stays unanswered until the test invokes the stored callback with true or false.
    // Results.back() belongs to the newest run.
    Results.push_back(result);
    TRecordingCommandFactory::ExecuteParameters(std::move(document), name, std::move(parameters), options, {});
  }
};

// Hidden actions are listed too, because QMenu::actions() returns them all. A test about
// visibility has to check isVisible() itself.
QStringList Captions(const QMenu& menu) {
  QStringList result;
  for (const QAction* item : menu.actions())
    result.append(item->isSeparator() ? QStringLiteral("-") : item->text());
  return result;
}

// Builds a menu of a separator and a trailing item around the helper under test. Entries inserted
// behind Root must land before "tail", so a caption list shows a wrong insertion point at once.
struct PluginMenu : TEngineTest {
  void SetUp() override {
    TEngineTest::SetUp();
    // The name takes part in the tests of the last filter: a run started under this menu is
    // remembered, one started under "MenuDocument" is not.
    FilterMenu.setObjectName(QStringLiteral("MenuFilter"));
    Root = FilterMenu.addSeparator();
    Root->setObjectName(QStringLiteral("MenuSeparator30"));
    Tail = FilterMenu.addAction(QStringLiteral("tail"));
  }
  void TearDown() override {
    // The helper goes first, while the menu and the shared fakes it was given still exist, and the
    // documents are released before the engine is torn down.
    Helper.reset();
    Documents->Documents.clear();
    TEngineTest::TearDown();
  }
  // The fixture owns the helper, so the returned reference is good until Helper is reset or Make
  // runs again. Tests call Make once and then go on through Helper to keep the same state.
  TMenuHelperPlugin& Make() {
    Helper = std::make_unique<TMenuHelperPlugin>(Factory, Host, MenuItems, Documents, Localization, Dialogs, Status);
    return *Helper;
  }
  // A 20 x 20 document whose active layer is of the given style (a pixel layer unless said).
  TDocumentData& Open(TLayerStyle style = TLayerStyle::Pixel, TZTKColorMode mode = TZTKColorMode::RGB8) {
    auto data = std::make_unique<TDocumentData>(QStringLiteral("a.vmd"), 20, 20, 72, mode, false, QString());
    data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    // The pixel format follows the document's mode: RGB16 gives an RGBA16 layer, every other mode
    // RGBA8. The 16-bit row of the refresh test relies on this to make an RGBA8-only filter refuse
    // the layer.
    const auto format = mode == TZTKColorMode::RGB16 ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8;
    // There is no default branch, so any other style leaves the document with its background layer
    // alone.
    switch (style) {
      case TLayerStyle::Pixel:
        data->Layer().NewPixel(QStringLiteral("Layer 1"), 20, 20, format, TColorRGBA8{1, 2, 3, 255}, 100,
                               TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
        break;
      case TLayerStyle::Text:
        data->Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
        break;
      case TLayerStyle::Group:
        data->Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, 1);
        break;
    }
    // The reference is taken before the move below, since data is null afterwards and could not be
    // dereferenced.
    TDocumentData& result = *data;
    // Documents add up over several calls. A test that needs exactly one open document clears the
    // list first, as the refresh test does.
    Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
    return result;
  }
  // Looks an entry up by the key of the plug-in's name, not by its caption. The search goes down
  // into category submenus and gives null when the plug-in has no entry.
  QAction* Entry(const QByteArray& name) {
    return FilterMenu.findChild<QAction*>(QStringLiteral("MenuPlugin") + PluginMenuKey(QString::fromUtf8(name)));
  }

  QMenu FilterMenu;
  QAction* Root = nullptr;
  QAction* Tail = nullptr;
  std::shared_ptr<TFilterPluginHost> Host = std::make_shared<TFilterPluginHost>();
  std::shared_ptr<TPendingResultFactory> Factory = std::make_shared<TPendingResultFactory>();
  std::shared_ptr<TPluginMenuItems> MenuItems = std::make_shared<TPluginMenuItems>();
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TCountingMenuStatus> Status = std::make_shared<TCountingMenuStatus>();
  // Declared last and therefore destroyed first, so the helper cannot outlive the menu or the
  // fakes above even if TearDown did not reset it.
  std::unique_ptr<TMenuHelperPlugin> Helper;
};

TEST(PluginMenuTexts, PathsOptionsAndKeysAreTheFixedOnes) {
  // A path has two texts: the MENUPATH_ form, which plug-ins carry in their entries, and a plain
  // name. They need not look alike: Files gives MENUPATH_FILE and Document gives MENUPATH_IMAGE.
  EXPECT_EQ(PluginMenuPathText(TPluginMenuPath::Files), QStringLiteral("MENUPATH_FILE"));
  EXPECT_EQ(PluginMenuPathText(TPluginMenuPath::Document), QStringLiteral("MENUPATH_IMAGE"));
  EXPECT_EQ(PluginMenuPathText(TPluginMenuPath::Adjustments), QStringLiteral("MENUPATH_IMAGEADJUSTMENTS"));
  EXPECT_EQ(PluginMenuPathText(TPluginMenuPath::Help), QStringLiteral("MENUPATH_HELP"));
  EXPECT_EQ(PluginMenuPathName(TPluginMenuPath::Files), QStringLiteral("Files"));
  EXPECT_EQ(PluginMenuPathName(TPluginMenuPath::Adjustments), QStringLiteral("Adjustments"));
  EXPECT_EQ(PluginMenuDefaultFilterPathText(TPluginMenuDefaultFilterPath::Blur), QStringLiteral("MENUPATH_FILTERBLUR"));
  EXPECT_EQ(PluginMenuDefaultFilterPathText(TPluginMenuDefaultFilterPath::Other), QStringLiteral("MENUPATH_FILTEROTHER"));
  // The published XXH64 of no bytes, seed 0, in unsigned decimal.
  EXPECT_EQ(PluginMenuKey(QString()), QStringLiteral("17241709254077376921"));
  // The key depends on the text alone and respects case, so "Blur" and "blur" are two different
  // entries.
  EXPECT_EQ(PluginMenuKey(QStringLiteral("Blur")), PluginMenuKey(QStringLiteral("Blur")));
  EXPECT_NE(PluginMenuKey(QStringLiteral("Blur")), PluginMenuKey(QStringLiteral("blur")));

  using O = TApplyFilterCommandOption;
  // The set for filters that change a layer. It is shared by the adjustment, layer and filter
  // paths and by every custom path in the table.
  const TApplyFilterCommandOptions layer{O::SetModified,      O::NeedsDocument,  O::CheckCapability, O::CreateUndo,
                                         O::ConvertTextLayer, O::ApplySelection, O::CheckLayerMemory};
  // Matching is exact, including case. "MENUPATH_VIEW" is a known path and gets no options, while
  // "menupath_view" matches nothing, counts as a custom category and gets the full layer set, just
  // as "Adjust" does.
  const struct {
    const char* Path;
    TApplyFilterCommandOptions Options;
  } cases[] = {
      {"MENUPATH_IMPORT", {}},
      {"MENUPATH_EXPORT", {O::NeedsDocument, O::CheckCapability}},
      {"MENUPATH_FILE", {O::NeedsDocument, O::CheckCapability}},
      {"MENUPATH_EDIT", {O::NeedsDocument, O::CheckCapability}},
      {"MENUPATH_IMAGE", {O::NeedsDocument, O::CheckCapability, O::CreateUndo}},
      {"MENUPATH_IMAGEADJUSTMENTS", layer},
      {"MENUPATH_LAYER", layer},
      {"MENUPATH_SELECT", {O::SetModified, O::NeedsDocument, O::CheckCapability, O::CreateUndo, O::CheckSelectionMemory}},
      {"MENUPATH_FILTER", layer},
      {"MENUPATH_FILTERBLUR", layer},
      {"Adjust", layer},
      {"menupath_view", layer},
      {"MENUPATH_VIEW", {}},
      {"MENUPATH_HELP", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PluginMenuFilterOptions(QString::fromLatin1(c.Path)), c.Options) << c.Path;
}

TEST_F(PluginMenu, EntriesFollowTheRootInCaptionOrderUnderStableNames) {
  // Registered in the order Blur, Add Noise, so the expected list proves sorting by caption. The
  // third filter has another path and must not appear.
  Host->AddFilter("blur", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Blur"));
  Host->AddFilter("noise", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Add Noise"));
  Host->AddFilter("other", QStringLiteral("MENUPATH_LAYER"), QStringLiteral("Elsewhere"));
  // With Append the entries go into the menu that holds Root, directly behind it, and not into a
  // submenu of Root.
  EXPECT_TRUE(Make().BuildEntries(Root, TPluginMenuPath::Filter, {TPluginMenuBuildOption::Append}));
  EXPECT_EQ(Captions(FilterMenu), (QStringList{"-", "Add Noise", "Blur", "tail"}));
  ASSERT_NE(Entry("blur"), nullptr);
  EXPECT_EQ(Entry("blur")->objectName(), QStringLiteral("MenuPlugin") + PluginMenuKey(QStringLiteral("blur")));
  EXPECT_EQ(Entry("blur")->property("shortCutMode").toInt(), int(TShortCutMode::Dynamic));
  EXPECT_EQ(MenuItems->GetMenuItems(QStringLiteral("Filter")).size(), 2u);

  // The same names in another run; without Append the entries are the submenu's children.
  QMenu submenu;
  // This helper gets its own item collection. With the shared one its entries would replace those
  // of the first helper, because both use the same plug-in keys.
  TMenuHelperPlugin other(Factory, Host, std::make_shared<TPluginMenuItems>(), Documents, Localization, Dialogs, Status);
  EXPECT_TRUE(other.BuildEntries(submenu.menuAction(), TPluginMenuPath::Filter, {}));
  EXPECT_EQ(Captions(submenu), (QStringList{"Add Noise", "Blur"}));
  // Index 1 is Blur after sorting. The name must not depend on the parent menu, the helper or the
  // build options.
  EXPECT_EQ(submenu.actions()[1]->objectName(), Entry("blur")->objectName());
}

TEST_F(PluginMenu, AnEmptyPathHidesItsRootWithHideEmpty) {
  Host->AddFilter("blur", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Blur"));
  // No filter has the Select path, so the result is false. Root stays visible here because hiding
  // is asked for only by HideEmpty, in the next call.
  EXPECT_FALSE(Make().BuildEntries(Root, TPluginMenuPath::Select, {TPluginMenuBuildOption::Append}));
  EXPECT_TRUE(Root->isVisible());
  EXPECT_FALSE(Helper->BuildEntries(Root, TPluginMenuPath::Select,
                                    {TPluginMenuBuildOption::Append, TPluginMenuBuildOption::HideEmpty}));
  EXPECT_FALSE(Root->isVisible());
  // A null root is accepted and reported as nothing built, although the Filter path does have an
  // entry.
  EXPECT_FALSE(Helper->BuildEntries(nullptr, TPluginMenuPath::Filter, {}));
}

TEST_F(PluginMenu, CategoriesTakeDefaultAndCustomPaths) {
  Host->AddFilter("gauss", QStringLiteral("MENUPATH_FILTERBLUR"), QStringLiteral("Gaussian Blur..."));
  Host->AddFilter("motion", QStringLiteral("MENUPATH_FILTERBLUR"), QStringLiteral("Motion Blur"));
  Host->AddFilter("bristle", QStringLiteral("Brushes"), QStringLiteral("Bristle"));
  Host->AddFilter("felt", QStringLiteral("Brushes"), QStringLiteral("Felt"));
  // In lower case this is not the fixed filter path, so it opens a custom category whose caption
  // is the path text itself.
  Host->AddFilter("lower", QStringLiteral("menupath_filter"), QStringLiteral("Lower"));
  Host->AddFilter("nopath", QString(), QStringLiteral("No Path"));
  EXPECT_TRUE(Make().BuildDefaultFilterEntries(Root));
  EXPECT_TRUE(Helper->BuildCustomFilterEntries(Root));

  QStringList visible;
  // The separator and "tail" have no submenu and drop out. The visibility test leaves out default
  // categories that received no filter.
  for (const QAction* item : FilterMenu.actions()) {
    if (item->menu() && item->isVisible())
      visible.append(item->text());
  }
  // Custom categories were placed last, so they come first after the root.
  EXPECT_EQ(visible, (QStringList{"Brushes", "menupath_filter", "Blur"}));
  // A default category carries its path text in its object name. A custom one carries a key
  // instead, since its text is whatever the plug-in supplies.
  const QMenu* blur = FilterMenu.findChild<QMenu*>(QStringLiteral("MenuPluginDefaultMENUPATH_FILTERBLUR"));
  ASSERT_NE(blur, nullptr);
  EXPECT_EQ(Captions(*blur), (QStringList{"Gaussian Blur...", "Motion Blur"}));
  const QMenu* brushes =
      FilterMenu.findChild<QMenu*>(QStringLiteral("MenuPluginCustom") + PluginMenuKey(QStringLiteral("Brushes")));
  ASSERT_NE(brushes, nullptr);
  EXPECT_EQ(Captions(*brushes), (QStringList{"Bristle", "Felt"}));
  EXPECT_EQ(brushes->menuAction()->property("shortCutMode").toInt(), int(TShortCutMode::Dynamic));
  // An empty path names no category and the entry is nowhere.
  EXPECT_EQ(Entry("nopath"), nullptr);
  // Gauss, motion, bristle, felt and lower make five: entries in default and custom categories are
  // all collected under "Filter", and only the one without a path is missing.
  EXPECT_EQ(MenuItems->GetMenuItems(QStringLiteral("Filter")).size(), 5u);
}

TEST_F(PluginMenu, OnlyFilledDefaultCategoriesShow) {
  // With no filters registered both builds return false. The loop accepts categories that exist
  // but are hidden as well as categories that were never created.
  EXPECT_FALSE(Make().BuildDefaultFilterEntries(Root));
  for (const QAction* item : FilterMenu.actions())
    EXPECT_TRUE(!item->menu() || !item->isVisible()) << item->text().toStdString();
  EXPECT_FALSE(Helper->BuildCustomFilterEntries(Root));
}

TEST_F(PluginMenu, CaptionsShowAsGiven) {
  const QString long1000(1000, QLatin1Char('x'));
  Host->AddFilter("amp", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Salt && Pepper & Co"));
  Host->AddFilter("lines", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Two\nLines"));
  Host->AddFilter("long", QStringLiteral("MENUPATH_FILTER"), long1000);
  Host->AddFilter("empty", QStringLiteral("MENUPATH_FILTER"), QString());
  Make().BuildEntries(Root, TPluginMenuPath::Filter, {TPluginMenuBuildOption::Append});
  // Qt reads a single ampersand in an action's text as a shortcut mark, so each one is doubled:
  // the two in "&&" become four and the lone one becomes two, and the user sees the caption as
  // given.
  EXPECT_EQ(Entry("amp")->text(), QStringLiteral("Salt &&&& Pepper && Co"));
  // A line break becomes a space, a text over the limit is cut to exactly PluginMenuCaptionLength,
  // and an empty caption falls back to the plug-in's name, so no entry is blank.
  EXPECT_EQ(Entry("lines")->text(), QStringLiteral("Two Lines"));
  EXPECT_EQ(Entry("long")->text().size(), PluginMenuCaptionLength);
  EXPECT_EQ(Entry("empty")->text(), QStringLiteral("empty"));
}

TEST_F(PluginMenu, ALaterEntryOfOnePluginReplacesTheEarlierUnderItsKey) {
  Host->AddFilter("blur", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Blur"));
  Make().BuildEntries(Root, TPluginMenuPath::Filter, {TPluginMenuBuildOption::Append});
  QMenu second;
  // Builds the same plug-in into a second menu. Its key is already taken in the collection, so the
  // size must stay at one.
  Helper->BuildEntries(second.menuAction(), TPluginMenuPath::Filter, {});
  const std::vector<std::shared_ptr<IPluginMenuItem>> items = MenuItems->GetMenuItems(QStringLiteral("Filter"));
  ASSERT_EQ(items.size(), 1u);
  // Both actions have equal captions, so the text of the second is changed to show which one the
  // remaining item refers to.
  second.actions()[0]->setText(QStringLiteral("second"));
  EXPECT_EQ(items[0]->GetCaption(), QStringLiteral("second"));
}

TEST_F(PluginMenu, RefreshFollowsTheLayerAndTheFormats) {
  Host->AddFilter("any", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Any"));
  // Accepts RGBA8 only, while "any" takes all modes. The pair separates a refusal by format from
  // one that hits every entry.
  Host->AddFilter("eight", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Eight"),
                  TPluginColorModes{TPluginColorMode::RGBA8});
  Make().BuildEntries(Root, TPluginMenuPath::Filter, {TPluginMenuBuildOption::Append});
  const TPluginMenuUpdateOptions pixel{TPluginMenuUpdateOption::ColorFormatPixel};
  const TPluginMenuUpdateOptions pixelOrText{TPluginMenuUpdateOption::ColorFormatPixel,
                                             TPluginMenuUpdateOption::ColorFormatText};
  // Blocking wins over everything and keeps the host from being asked. Without a document the
  // default state applies and the host is still asked for both entries, even when that state is
  // off. With a 16-bit pixel layer "any" passes and "eight" fails, hence one host update.
  const struct {
    const char* Name;
    std::optional<TLayerStyle> Layer;
    TZTKColorMode Mode;
    TPluginMenuUpdateOptions Options;
    bool Blocked, Default;
    bool Any, Eight;
    // How many entries the host was asked to update: those that passed the tests.
    int HostUpdates;
  } cases[] = {
      {"no document: the default state", std::nullopt, TZTKColorMode::RGB8, pixel, false, true, true, true, 2},
      {"no document, default off", std::nullopt, TZTKColorMode::RGB8, pixel, false, false, false, false, 2},
      {"blocked", TLayerStyle::Pixel, TZTKColorMode::RGB8, pixel, true, true, false, false, 0},
      {"8-bit pixel layer", TLayerStyle::Pixel, TZTKColorMode::RGB8, pixel, false, true, true, true, 2},
      {"16-bit pixel layer", TLayerStyle::Pixel, TZTKColorMode::RGB16, pixel, false, true, true, false, 1},
      {"group layer", TLayerStyle::Group, TZTKColorMode::RGB8, pixel, false, true, false, false, 0},
      {"text layer, pixel only", TLayerStyle::Text, TZTKColorMode::RGB8, pixel, false, true, false, false, 0},
      {"text layer, pixel or text", TLayerStyle::Text, TZTKColorMode::RGB8, pixelOrText, false, true, true, true, 2},
      {"group layer, no format test", TLayerStyle::Group, TZTKColorMode::RGB8, {}, false, true, true, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each row starts without documents, so a row with no layer style really has none open and the
    // others have just their own.
    Documents->Documents.clear();
    if (c.Layer)
      Open(*c.Layer, c.Mode);
    Host->MenuUpdates.clear();
    Helper->UpdateEntries(TPluginMenuPath::Filter, c.Blocked, c.Default, c.Options);
    EXPECT_EQ(Entry("any")->isEnabled(), c.Any);
    EXPECT_EQ(Entry("eight")->isEnabled(), c.Eight);
    EXPECT_EQ(Host->MenuUpdates.size(), c.HostUpdates);
  }
  // An item that carries no plug-in is left alone.
  Tail->setEnabled(false);
  // Unblocked and with no format test, an entry of a plug-in would be enabled here. Tail was
  // disabled just before, so staying disabled shows that it was skipped.
  Helper->UpdateEntries(QList<QAction*>{Tail}, false, true, {});
  EXPECT_FALSE(Tail->isEnabled());
}

TEST_F(PluginMenu, OnlyRunsFromTheFilterMenuBecomeTheLastFilter) {
  Host->AddFilter("gauss", QStringLiteral("MENUPATH_IMAGEADJUSTMENTS"), QStringLiteral("Gaussian Blur..."));
  // A custom path puts this entry in a submenu of the filter menu, so the test also shows that a
  // nested entry counts as run from there.
  Host->AddFilter("invert", QStringLiteral("Adjust"), QStringLiteral("Invert"));
  QMenu documentMenu;
  documentMenu.setObjectName(QStringLiteral("MenuDocument"));
  QMenu* adjustments = documentMenu.addMenu(QStringLiteral("Adjustments"));
  Make().BuildEntries(adjustments->menuAction(), TPluginMenuPath::Adjustments, {});
  Helper->BuildCustomFilterEntries(Root);
  Open();

  adjustments->actions()[0]->trigger();
  ASSERT_EQ(Factory->Calls.size(), 1u);
  EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("ApplyFilter"));
  // The run succeeded, yet nothing is remembered, because the entry sits under the document menu.
  Factory->Results.back()(true);
  EXPECT_TRUE(Helper->LastFilter().isEmpty());

  Entry("invert")->trigger();
  ASSERT_EQ(Factory->Calls.size(), 2u);
  const auto* parameter = dynamic_cast<TApplyFilterCommandParameter*>(Factory->Calls[1].Parameters[0].get());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->FilterName, QByteArray("invert"));
  EXPECT_FALSE(parameter->Options.Contains(TApplyFilterCommandOption::Silent));
  // A failed run leaves the last filter empty. Only the following attempt, answered with true,
  // sets it.
  Factory->Results.back()(false);
  EXPECT_TRUE(Helper->LastFilter().isEmpty());
  Entry("invert")->trigger();
  Factory->Results.back()(true);
  EXPECT_EQ(Helper->LastFilter(), QByteArray("invert"));

  // A repeat runs silently and keeps the filter only when it succeeds.
  Helper->ExecuteLastFilter();
  ASSERT_EQ(Factory->Calls.size(), 4u);
  EXPECT_TRUE(dynamic_cast<TApplyFilterCommandParameter*>(Factory->Calls[3].Parameters[0].get())
                  ->Options.Contains(TApplyFilterCommandOption::Silent));
  // Starting a repeat clears the name at once and success puts it back. While the answer is
  // pending there is no filter to repeat.
  EXPECT_TRUE(Helper->LastFilter().isEmpty());
  Factory->Results.back()(true);
  EXPECT_EQ(Helper->LastFilter(), QByteArray("invert"));
  Helper->ExecuteLastFilter();
  Factory->Results.back()(false);
  EXPECT_TRUE(Helper->LastFilter().isEmpty());
  // The failed repeat left no filter, so this does nothing: one adjustment, two clicks on Invert
  // and two repeats make the five calls.
  Helper->ExecuteLastFilter();
  EXPECT_EQ(Factory->Calls.size(), 5u);
}

TEST_F(PluginMenu, TheLastFilterComesBackFromTheWorkerToTheMainThread) {
  Host->AddFilter("invert", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Invert"));
  Make().BuildEntries(Root, TPluginMenuPath::Filter, {TPluginMenuBuildOption::Append});
  Open();
  Entry("invert")->trigger();
  ASSERT_EQ(Factory->Results.size(), 1u);
  // Written by the worker and read by the main thread, so it has to be atomic. It is set only
  // after the callback has returned.
  std::atomic<bool> answered{false};
  std::thread worker([&] {
    Factory->Results[0](true);
    answered = true;
    // Must come after the store: the main thread then checks its condition again and finds it
    // true.
    TMainThread::WakeServing();
  });
  // The main thread has to serve work handed over by the callback. Going straight to join would
  // leave that work waiting.
  TMainThread::ServeUntil([&] { return answered.load(); });
  worker.join();
  EXPECT_EQ(Helper->LastFilter(), QByteArray("invert"));

  // An answer that comes after the menus are gone is dropped.
  Entry("invert")->trigger();
  // The callback is copied out first and called after the helper is destroyed, so it must not
  // reach into the helper's memory.
  TCommandResult late = Factory->Results.back();
  Helper.reset();
  late(true);
}

TEST_F(PluginMenu, EntriesRunOnlyWhenTheyMay) {
  Host->AddFilter("invert", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Invert"));
  Host->AddFilter("gone", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Gone"));
  Host->Unsupported.append("gone");
  Make().BuildEntries(Root, TPluginMenuPath::Filter, {TPluginMenuBuildOption::Append});
  Open(TLayerStyle::Text);
  Entry("gone")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  // The entry is still there and supported, but a click while the status is locked runs no command
  // and opens no question.
  Status->Unlocked = false;
  Entry("invert")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  Status->Unlocked = true;
  // On a text layer the user is asked first; No runs nothing.
  Dialogs->PlatformAnswer = ModalResult::No;
  Entry("invert")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  // Exactly one box: the unsupported and the locked click were turned away before the user was
  // asked anything.
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Type, TMsgDlgType::Warning);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("This text layer must be rasterized before proceeding. Its text will no longer be editable. "
                           "Rasterize the text?"));
  Dialogs->PlatformAnswer = ModalResult::Yes;
  Entry("invert")->trigger();
  EXPECT_EQ(Factory->Calls.size(), 1u);
}

TEST_F(PluginMenu, ImportAndAboutEntries) {
  Host->AddFilter("tiff", QStringLiteral("MENUPATH_IMPORT"), QStringLiteral("TIFF"), AllPluginColorModes(),
                  QStringLiteral("About TIFF"));
  Host->AddFilter("blur", QStringLiteral("MENUPATH_FILTER"), QStringLiteral("Blur"), AllPluginColorModes(),
                  QStringLiteral("About Blur"));
  QMenu import;
  QMenu about;
  Factory->AllowAsync = true;
  Make().BuildEntries(import.menuAction(), TPluginMenuPath::Import, {});
  EXPECT_TRUE(Helper->BuildAboutEntries(about.menuAction()));
  // The About menu gathers plug-ins from different paths, here Import and Filter, and sorts them
  // by their About text.
  EXPECT_EQ(Captions(about), (QStringList{"About Blur", "About TIFF"}));
  EXPECT_EQ(about.actions()[0]->objectName(), QStringLiteral("MenuPluginAbout") + PluginMenuKey(QStringLiteral("blur")));
  EXPECT_EQ(about.actions()[0]->property("shortCutMode").toInt(), int(TShortCutMode::Static));

  import.actions()[0]->trigger();
  ASSERT_EQ(Factory->Calls.size(), 1u);
  // An import entry runs its own command instead of ApplyFilter, and it does so here with no
  // document open.
  EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("ImportDocument"));
  // Index 1 is TIFF after sorting. The host receives the plug-in's name, not the caption.
  about.actions()[1]->trigger();
  EXPECT_EQ(Host->Abouts, (QList<QByteArray>{"tiff"}));
}

TEST_F(PluginMenu, LastFilterShowsTheFilterOrItsOwnCaption) {
  EXPECT_EQ(TMenuHelperFilterItem::LastFilterCaption(QStringLiteral("Gaussian Blur...")), QStringLiteral("Gaussian Blur"));
  // Dots and spaces are removed from the end in any mixture, so "Blur . . " becomes "Blur". A
  // caption made only of dots ends up empty rather than unchanged.
  EXPECT_EQ(TMenuHelperFilterItem::LastFilterCaption(QStringLiteral("Blur . . ")), QStringLiteral("Blur"));
  EXPECT_EQ(TMenuHelperFilterItem::LastFilterCaption(QStringLiteral("...")), QString());
  EXPECT_EQ(TMenuHelperFilterItem::LastFilterCaption(QStringLiteral("Twirl")), QStringLiteral("Twirl"));
}

} // namespace
