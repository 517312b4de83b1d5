#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileItem.h"

#include "commands/Velmira.MenuCommand.OpenDocument.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "ui/mainwindow/MainformUnit.Helpers.Registration.h"

#include <QAction>
#include <QWidget>

#include <array>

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
    Container.Build();
    for (const char* name : FileItems) {
      auto* action = new QAction(QString::fromLatin1(name), &Window);
      action->setObjectName(QString::fromLatin1(name));
    }
    Helper = Container.Resolve<TMenuHelper>();
    Helper->Initialize(&Window);
  }
  void TearDown() override {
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
  std::shared_ptr<TMenuHelper> Helper;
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
