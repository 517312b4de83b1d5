#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileItem.h"

#include "commands/Velmira.MenuCommand.OpenDocument.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "ui/mainwindow/MainformUnit.Helpers.Registration.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <functional>

namespace {

class TClosingMainForm : public IMainForm {
public:
  TRect GetLocation() override { return {}; }
  uint64_t GetHandle() override { return 0; }
  void Close() override { ++Closes; }
  int Closes = 0;
};

class TSwitchInteraction : public IUserInteraction {
public:
  void Block(TInteractions) override { Blocked = true; }
  void Block(TInteractions, const TBlockExceptions&) override { Blocked = true; }
  void Unblock(TInteractions) override { Blocked = false; }
  bool IsBlocked(TInteraction interaction) override { return Blocked && interaction == TInteraction::MainMenu; }
  bool Blocked = false;
};

// The recent files as the tests set them; every change runs Changed, as the main window's
// rebuild of Open Recent follows the list's change message.
class TFileMenuRecentFiles : public IMostRecentlyUsed {
public:
  bool LoadSession(const TSessionValues&) override { return false; }
  bool SaveSession(TSessionValues&) override { return false; }
  void AddFileName(const QString& fileName) override {
    Names.removeAll(fileName);
    Names.prepend(fileName);
    Change();
  }
  void RemoveFileName(const QString& fileName) override {
    Names.removeAll(fileName);
    Change();
  }
  QStringList GetFileNames() const override { return Names; }
  int32_t Count() const override { return int32_t(Names.size()); }
  void Clear() override {
    Names.clear();
    Change();
  }
  QStringList Names;
  std::function<void()> Changed;

private:
  void Change() {
    if (Changed)
      Changed();
  }
};

const std::array<const char*, 7> FileItems = {"MenuNewDocument",    "MenuOpenDocument",
                                              "MenuCloseDocument",  "MenuSaveDocument",
                                              "MenuSaveDocumentAs", "MenuSaveDocumentIterative",
                                              "MenuExit"};

// The File menu over the real menu framework, registered as the program registers it, with
// fakes for the services outside the menus.
struct FileMenu : TEngineTest {
  void SetUp() override {
    TEngineTest::SetUp();
    const TTypesRegistry& registry = TTypesRegistry::Instance();
    const int32_t first = registry.Count();
    RegisterMainWindowHelpersTypes();
    for (int32_t i = first; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      auto registration = Container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
      if (item.AsSingleton)
        registration.AsSingleton();
    }
    Container.RegisterInstance<IDocuments>(Documents);
    Container.RegisterInstance<IUserInteraction>(Interaction);
    Container.RegisterInstance<IDialogs>(std::make_shared<TFakeDialogs>());
    Container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
    Container.RegisterInstance<IPreferences>(std::make_shared<TStandInPreferences>());
    Container.RegisterInstance<ICommandFactory>(Factory);
    Container.RegisterInstance<IPluginHost>(Host);
    Container.RegisterInstance<IDocumentFileDialogs>(std::make_shared<TScriptedFileDialogs>());
    Container.RegisterInstance<IFileCommandParameters>(std::make_shared<TRecordingFileCommandParameters>());
    Container.RegisterInstance<IMainForm>(MainForm);
    Container.RegisterInstance<IMostRecentlyUsed>(Recent);
    Container.RegisterInstance<IClipboard>(std::make_shared<TMemoryClipboard>());
    Container.Build();
    for (const char* name : FileItems) {
      auto* action = new QAction(QString::fromLatin1(name), &Window);
      action->setObjectName(QString::fromLatin1(name));
    }
    // Open Recent as the main window makes it.
    OpenRecent = new QMenu(QStringLiteral("Open Recent"), &Window);
    OpenRecent->setObjectName(QStringLiteral("MenuOpenRecent"));
    OpenRecent->addSeparator()->setObjectName(QStringLiteral("MenuSeparator3"));
    OpenRecent->addAction(QStringLiteral("Clear Recent"))->setObjectName(QStringLiteral("MenuClearRecent"));
    Recent->Changed = [this] { Helper->UpdateMenu(QStringLiteral("MenuOpenRecent")); };
    Helper = Container.Resolve<TMenuHelper>();
    Helper->Initialize(&Window);
  }
  void TearDown() override {
    Recent->Changed = nullptr;
    Helper.reset();
    Documents->Documents.clear();
    TEngineTest::TearDown();
  }
  QAction* Item(const char* name) { return Window.findChild<QAction*>(QString::fromLatin1(name)); }
  // Which of the items are enabled after the menu opened, in menu order.
  std::array<bool, 7> Enabled() {
    Helper->UpdateMenu(QStringLiteral("MenuFile"));
    std::array<bool, 7> result{};
    for (size_t i = 0; i < FileItems.size(); ++i)
      result[i] = Item(FileItems[i])->isEnabled();
    return result;
  }
  TDocumentData& Open(bool modified) {
    auto data = std::make_unique<TDocumentData>(QStringLiteral("a.vmd"), 8, 8, 72, TZTKColorMode::RGB8, false,
                                                QString());
    data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    data->SetModified(modified);
    TDocumentData& result = *data;
    Documents->Documents.push_back(std::make_shared<TDataDocument>(7, std::move(data)));
    return result;
  }

  QWidget Window;
  TContainer Container;
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TSwitchInteraction> Interaction = std::make_shared<TSwitchInteraction>();
  std::shared_ptr<TRecordingCommandFactory> Factory = std::make_shared<TRecordingCommandFactory>();
  std::shared_ptr<TFormatsPluginHost> Host = std::make_shared<TFormatsPluginHost>();
  std::shared_ptr<TClosingMainForm> MainForm = std::make_shared<TClosingMainForm>();
  std::shared_ptr<TFileMenuRecentFiles> Recent = std::make_shared<TFileMenuRecentFiles>();
  QMenu* OpenRecent = nullptr;
  std::shared_ptr<TMenuHelper> Helper;

  // Open Recent's items: text, object name and tag; separators as "-".
  QStringList RecentItems() const {
    QStringList items;
    for (const QAction* item : OpenRecent->actions())
      items.append(item->isSeparator() ? QStringLiteral("-")
                                       : QStringLiteral("%1|%2|%3").arg(item->text(), item->objectName(),
                                                                        item->data().toString()));
    return items;
  }
  QAction* RecentItem(const char* name) const { return OpenRecent->findChild<QAction*>(QString::fromLatin1(name)); }
  // Files written into the test's folder; the names of the others stay unwritten.
  QString FilePath(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }
  void Write(const char* name) const {
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTemporaryDir Folder;
};

} // namespace

TEST_F(FileMenu, ItemsAreEnabledAsTheStatusSays) {
  struct TCase {
    const char* Name;
    bool Blocked;
    int Document;  // -1 none, 0 unmodified, 1 modified, 2 modified and protected
    std::array<bool, 7> Enabled;  // New, Open, Close, Save, Save As, Iterative Save, Exit
  };
  const TCase cases[] = {
      {"no document", false, -1, {true, true, false, false, false, false, true}},
      {"unmodified document", false, 0, {true, true, true, false, true, false, true}},
      {"modified document", false, 1, {true, true, true, true, true, true, true}},
      {"protected document", false, 2, {true, true, true, false, false, false, true}},
      {"main menu blocked", true, 1, {false, false, false, false, false, false, false}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Documents->Documents.clear();
    if (c.Document >= 0) {
      TDocumentData& data = Open(c.Document > 0);
      if (c.Document == 2)
        data.Events().Protection().ProtectFull();
    }
    Interaction->Blocked = c.Blocked;
    EXPECT_EQ(Enabled(), c.Enabled);
  }
}

TEST_F(FileMenu, ItemsTakePartInTheCustomShortcuts) {
  for (const char* name : FileItems)
    EXPECT_EQ(Item(name)->property("shortCutMode").toInt(), 1) << name;
}

TEST_F(FileMenu, NewShowsTheNewDocumentDialog) {
  Item("MenuNewDocument")->trigger();
  EXPECT_EQ(Factory->Dialogs, std::vector<QString>{QStringLiteral("NewDocument")});
}

TEST_F(FileMenu, CloseNamesTheActiveDocumentAndGivesTheFactoryNone) {
  Open(false);
  Item("MenuCloseDocument")->trigger();
  ASSERT_EQ(Factory->Calls.size(), 1u);
  EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("CloseDocument"));
  EXPECT_EQ(Factory->Calls[0].Document, nullptr);
  EXPECT_EQ(Recorded(Factory->Calls[0].Parameters.at(0)).DocumentID, 7);
}

TEST_F(FileMenu, ExitAsksTheMainWindowToClose) {
  Item("MenuExit")->trigger();
  EXPECT_EQ(MainForm->Closes, 1);
  Interaction->Blocked = true;
  Item("MenuExit")->trigger();
  EXPECT_EQ(MainForm->Closes, 1);
}

TEST_F(FileMenu, SaveAndIterativeSaveOfANeverSavedDocumentAskForAName) {
  Open(true).SetFileName(QStringLiteral("Untitled 1"));
  Item("MenuSaveDocument")->trigger();
  Item("MenuSaveDocumentIterative")->trigger();
  EXPECT_EQ(Factory->Actions.size(), 2u);
  EXPECT_EQ(std::static_pointer_cast<TScriptedFileDialogs>(Container.Resolve<IDocumentFileDialogs>())->Shown, 2);
}

TEST_F(FileMenu, OpenRecentIsEnabledWhileTheMenusAreUnlockedAndAFileIsListed) {
  struct TCase {
    const char* Name;
    bool Blocked;
    QStringList Files;
    bool Enabled;
  };
  const TCase cases[] = {
      {"no recent file", false, {}, false},
      {"one recent file", false, {QStringLiteral("/a.vmd")}, true},
      {"main menu blocked", true, {QStringLiteral("/a.vmd")}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Recent->Names = c.Files;
    Interaction->Blocked = c.Blocked;
    Helper->UpdateMenu(QStringLiteral("MenuFile"));
    EXPECT_EQ(OpenRecent->menuAction()->isEnabled(), c.Enabled);
  }
}

TEST_F(FileMenu, OpenRecentListsTheFilesInOrderAboveTheSeparatorOnceHoweverOftenItIsRebuilt) {
  Recent->Names = {QStringLiteral("/p/one.vmd"), QStringLiteral("/p/two.png"), QStringLiteral("/p/three.jpg")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  const QStringList expected{QStringLiteral("1: /p/one.vmd|MenuMRU1|0"), QStringLiteral("2: /p/two.png|MenuMRU2|1"),
                             QStringLiteral("3: /p/three.jpg|MenuMRU3|2"), QStringLiteral("-"),
                             QStringLiteral("Clear Recent|MenuClearRecent|")};
  EXPECT_EQ(RecentItems(), expected);
  // A shorter list leaves no item of the longer one behind.
  Recent->Names = {QStringLiteral("/p/two.png")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  EXPECT_EQ(RecentItems(), (QStringList{QStringLiteral("1: /p/two.png|MenuMRU1|0"), QStringLiteral("-"),
                                        QStringLiteral("Clear Recent|MenuClearRecent|")}));
}

TEST_F(FileMenu, ARecentItemNameTakenByAnotherChildOfTheMenuGetsZerosAppended) {
  QObject other(OpenRecent);
  other.setObjectName(QStringLiteral("menumru1"));
  Recent->Names = {QStringLiteral("/p/one.vmd"), QStringLiteral("/p/two.png")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  EXPECT_EQ(RecentItems(), (QStringList{QStringLiteral("1: /p/one.vmd|MenuMRU10|0"),
                                        QStringLiteral("2: /p/two.png|MenuMRU2|1"), QStringLiteral("-"),
                                        QStringLiteral("Clear Recent|MenuClearRecent|")}));
}

TEST_F(FileMenu, AnAmpersandInARecentPathIsShownAndMarksNoShortcut) {
  Recent->Names = {QStringLiteral("/p/Salt & Pepper.vmd")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  EXPECT_EQ(RecentItems().value(0), QStringLiteral("1: /p/Salt && Pepper.vmd|MenuMRU1|0"));
  EXPECT_EQ(RecentItem("MenuMRU1")->iconText(), QStringLiteral("1: /p/Salt & Pepper.vmd"));
}

TEST_F(FileMenu, ClearRecentEmptiesTheListAndLeavesOnlyTheSeparatorAndItself) {
  Recent->Names = {QStringLiteral("/p/one.vmd"), QStringLiteral("/p/two.png")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  RecentItem("MenuClearRecent")->trigger();
  EXPECT_TRUE(Recent->Names.isEmpty());
  EXPECT_EQ(Factory->Actions.size(), 1u);
  EXPECT_EQ(RecentItems(), (QStringList{QStringLiteral("-"), QStringLiteral("Clear Recent|MenuClearRecent|")}));
  Helper->UpdateMenu(QStringLiteral("MenuFile"));
  EXPECT_FALSE(OpenRecent->menuAction()->isEnabled());
}

TEST_F(FileMenu, ARecentFileThatExistsIsOpenedAsOneThatGoesBackToTheTopOfTheList) {
  Write("two.vmd");
  Recent->Names = {FilePath("one.vmd"), FilePath("two.vmd")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  RecentItem("MenuMRU2")->trigger();
  const auto& dialogs = std::static_pointer_cast<TFakeDialogs>(Container.Resolve<IDialogs>());
  EXPECT_TRUE(dialogs->Boxes().empty());
  ASSERT_EQ(Factory->Calls.size(), 1u);
  EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("OpenDocument"));
  EXPECT_TRUE(Factory->Calls[0].Options.Contains(TCommandOption::IgnoreBlockedUserInteraction));
  ASSERT_EQ(Factory->Calls[0].Parameters.size(), 1u);
  EXPECT_EQ(Recorded(Factory->Calls[0].Parameters[0]).FileName, FilePath("two.vmd"));
  EXPECT_TRUE(Recorded(Factory->Calls[0].Parameters[0]).AddToRecent);
  EXPECT_EQ(Recent->Names, (QStringList{FilePath("one.vmd"), FilePath("two.vmd")}));
}

TEST_F(FileMenu, ARecentFileGoneFromDiskIsReportedAndDroppedAndTheOthersKeepTheirOrder) {
  Write("one.vmd");
  Write("three.vmd");
  Recent->Names = {FilePath("one.vmd"), FilePath("two.vmd"), FilePath("three.vmd")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  RecentItem("MenuMRU2")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  const auto& dialogs = std::static_pointer_cast<TFakeDialogs>(Container.Resolve<IDialogs>());
  ASSERT_EQ(dialogs->Boxes().size(), 1u);
  EXPECT_EQ(dialogs->Boxes()[0].Message, QStringLiteral("Cannot find the file \"%1\".").arg(FilePath("two.vmd")));
  EXPECT_EQ(dialogs->Boxes()[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(dialogs->Boxes()[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
  EXPECT_EQ(Recent->Names, (QStringList{FilePath("one.vmd"), FilePath("three.vmd")}));
  // The list's change rebuilt the submenu from inside the click.
  EXPECT_EQ(RecentItems(), (QStringList{QStringLiteral("1: %1|MenuMRU1|0").arg(FilePath("one.vmd")),
                                        QStringLiteral("2: %1|MenuMRU2|1").arg(FilePath("three.vmd")),
                                        QStringLiteral("-"), QStringLiteral("Clear Recent|MenuClearRecent|")}));
  // A folder of the name is no file either.
  ASSERT_TRUE(QDir().mkpath(FilePath("one.vmd.d")));
  Recent->Names = {FilePath("one.vmd.d")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  RecentItem("MenuMRU1")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  EXPECT_TRUE(Recent->Names.isEmpty());
}

TEST_F(FileMenu, ARecentItemBeyondAListThatShrankSinceTheRebuildDoesNothing) {
  Recent->Names = {QStringLiteral("/p/one.vmd"), QStringLiteral("/p/two.png")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  Recent->Names = {QStringLiteral("/p/one.vmd")};
  RecentItem("MenuMRU2")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  EXPECT_TRUE(std::static_pointer_cast<TFakeDialogs>(Container.Resolve<IDialogs>())->Boxes().empty());
  EXPECT_EQ(Recent->Names, QStringList{QStringLiteral("/p/one.vmd")});
}
