/*
 * Runs the File menu through the program's own registration: SetUp builds a container from the
 * registered helper types, supplies scripted doubles for the services behind them and lets
 * TMenuHelper take hold of plain actions in a window. A test then sets the doubles, opens a
 * document if it needs one, updates a menu or triggers an item, and checks what the recording
 * factory, the dialogs or the recent list received. Menu and test share the doubles, so a change
 * is seen at the next update or trigger. Documents and recorded calls have to be released before
 * the engine is shut down.
 */
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.FileItem.h"

#include "commands/Velmira.Command.CloneDocument.h"
#include "commands/Velmira.Command.SaveEvents.h"
#include "commands/Velmira.MenuCommand.OpenDocument.h"
#include "core/contracts/Velmira.Interfaces.DocumentPrinter.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "tests/ui/mainwindow/menus/MenuPalettesKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "ui/mainwindow/MainformUnit.Helpers.Registration.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CloneDocument.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SaveEvents.h"
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <functional>

namespace {

// Counts the requests to close, so a test can tell an Exit that reached the main window from one
// that was held back.
class TClosingMainForm : public IMainForm {
public:
  TRect GetLocation() override { return {}; }
  uint64_t GetHandle() override { return 0; }
  void Close() override { ++Closes; }
  int Closes = 0;
};

// Blocking is a single switch here: whatever interactions Block and Unblock name, they just set or
// clear it.
class TSwitchInteraction : public IUserInteraction {
public:
  void Block(TInteractions) override { Blocked = true; }
  void Block(TInteractions, const TBlockExceptions&) override { Blocked = true; }
  void Unblock(TInteractions) override { Blocked = false; }
  // A block is reported for the main menu alone, so code that asks about another interaction is
  // let through even while Blocked is set.
  bool IsBlocked(TInteraction interaction) override { return Blocked && interaction == TInteraction::MainMenu; }
  bool Blocked = false;
};

// Printing as the tests switch it, with the dialogs answering as scripted and counted.
class TSwitchPrinter : public IDocumentPrinter {
public:
  // Stands for a printer being present; switching it off is expected to disable Page Setup and
  // both print items.
  bool CanPrint() override { return Printer; }
  void ShowPrintSetupDialog() override { Shown.append(QStringLiteral("setup")); }
  // Logged before the answer is given, so a cancelled dialog leaves its entry in Shown too.
  bool ShowPrintDialog() override {
    Shown.append(QStringLiteral("print"));
    return PrintAnswer;
  }
  bool ShowPrintPreview(TDocumentData& document) override {
    Shown.append(QStringLiteral("preview ") + document.FileName());
    return PreviewAnswer;
  }
  bool Print(const std::shared_ptr<IDocument>&) override { return false; }
  bool Printer = true;
  bool PrintAnswer = true;
  bool PreviewAnswer = true;
  // The dialogs in the order they were opened; the preview entry carries the file name, as in
  // "preview a.vmd".
  QStringList Shown;
};

// The events dialogs: the open dialog answers Open, the save dialog Save; empty means cancelled.
class TScriptedEventsDialogs : public IEventsFileDialogs, public IDocumentOpenDialog, public IDocumentSaveDialog {
public:
  // One object plays both dialogs, so the initial folder, the shown name and the count are common
  // to them.
  IDocumentOpenDialog& OpenDialog() override { return *this; }
  IDocumentSaveDialog& SaveDialog() override { return *this; }
  void SetInitialDir(const QString& dir) override { InitialDir = dir; }
  bool Execute() override {
    ++Shown;
    // Confirmed as soon as either answer is filled in. A test must fill the one that belongs to
    // the dialog it opens: with just Save set, the open dialog would be confirmed with an empty
    // list of files.
    return !Open.isEmpty() || !Save.isEmpty();
  }
  QStringList FileNames() const override { return Open; }
  // Kept apart from Save, so that the suggestion made by the menu can be checked without changing
  // what the dialog answers.
  void SetFileName(const QString& fileName) override { NameShown = fileName; }
  QString FileName() const override { return Save; }
  void SetFilter(const QString&) override {}
  QString Filter() const override { return {}; }
  void SetFilterIndex(int) override {}
  int FilterIndex() const override { return 1; }
  QStringList Open;
  QString Save;
  QString InitialDir;
  QString NameShown;
  int Shown = 0;
};

// The options dialog of Save Events, answering as the test set it; counts how often it opened.
struct TScriptedEventsOptions {
  int Result = QDialog::Accepted;
  TEventsProtectionKind Protection = TEventsProtectionKind::None;
  bool EmbedPresets = false;
  int Shown = 0;
};

// Lives for one opening of the dialog and reads everything from the script it refers to. The
// fixture owns that script, so the count and the answers survive the form.
class TScriptedEventsOptionsForm : public ISaveEventsOptions {
public:
  explicit TScriptedEventsOptionsForm(TScriptedEventsOptions& script) : FScript(script) {}
  int ShowModal() override {
    ++FScript.Shown;
    return FScript.Result;
  }
  TEventsProtectionKind Protection() const override { return FScript.Protection; }
  bool EmbedPresets() const override { return FScript.EmbedPresets; }

private:
  TScriptedEventsOptions& FScript;
};

// The active tool as set, with how many commands had run when it was set.
class TRecordingTools : public ITools {
public:
  explicit TRecordingTools(const TRecordingCommandFactory& factory) : FFactory(factory) {}
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  // Notes the number of commands already run, which shows whether the tool was switched before or
  // after a command: 1 after the clone command, 0 if it came first.
  void SetActive(TToolName name) override {
    Active = name;
    CallsBefore = int(FFactory.Calls.size());
  }
  std::shared_ptr<ITool> GetActive() const override { return nullptr; }
  std::shared_ptr<ITool> GetTool(TToolName) const override { return nullptr; }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {}; }
  TToolName Active = TToolName::Unknown;
  // -1 cannot come from a call count, so it marks that no tool was set.
  int CallsBefore = -1;

private:
  const TRecordingCommandFactory& FFactory;
};

// A registered command that is never run here: its registration is what the items look for.
class TIdleCommand : public ICommand {
public:
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) override {
    return TCanExecuteResult::Ok;
  }
  bool Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) override { return true; }
  void Update(std::shared_ptr<IDocument>&) override {}
};

// The Edit menu's preset import is built with the other menu commands; nothing here runs it.
class TFileMenuPresetHelper : public IPresetManagerImportExportHelper {
public:
  void ImportPresets() override {}
  void ImportPreset(const QString&) override {}
  void ExportPreset(TPresetsExporterPreset, const QUuid&) override {}
};

// The recent files as the tests set them; every change runs Changed, as the main window's
// rebuild of Open Recent follows the list's change message.
class TFileMenuRecentFiles : public IMostRecentlyUsed {
public:
  bool LoadSession(const TSessionValues&) override { return false; }
  bool SaveSession(TSessionValues&) override { return false; }
  // An already listed name moves instead of appearing twice: adding b to a, b gives b, a.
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
  // Tests assign this directly, which does not run Changed; they then update the submenu
  // themselves.
  QStringList Names;
  // May be empty: TearDown clears it before the helper it calls is gone.
  std::function<void()> Changed;

private:
  void Change() {
    if (Changed)
      Changed();
  }
};

// Fixes the length of both the name list and the expected rows, so the same index means the same
// item in each.
constexpr std::size_t FileItemCount = 14;
using TFileItemsEnabled = std::array<bool, FileItemCount>;
// In binding order.
const std::array<const char*, FileItemCount> FileItems = {
    "MenuNewDocument",    "MenuOpenDocument",          "MenuOpenEvents", "MenuCloneDocument", "MenuCloseDocument",
    "MenuSaveDocument",   "MenuSaveDocumentAs",        "MenuSaveDocumentIterative",         "MenuSaveEvents",
    "MenuFileInformation", "MenuExit",                  "MenuPrintSetup", "MenuPrint",         "MenuPrintWithPreview"};

// The File menu over the real menu framework, registered as the program registers it, with
// fakes for the services outside the menus.
struct FileMenu : TEngineTest {
  // The order matters: registrations first, then Build(), then the actions and submenus, and the
  // helper at the end, since Initialize() is handed a window that must already hold the named
  // items.
  void SetUp() override {
    TEngineTest::SetUp();
    const TTypesRegistry& registry = TTypesRegistry::Instance();
    // The registry is shared by the whole process, so just the items appended by the next call are
    // taken. With 40 items before and 55 after, the loop would copy 40 to 54.
    const int32_t first = registry.Count();
    RegisterMainWindowHelpersTypes();
    for (int32_t i = first; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      auto registration = Container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
      if (item.AsSingleton)
        registration.AsSingleton();
    }
    // From here on ready-made objects are registered. The test keeps its own pointers to several
    // of them and so works on the very instances the menu uses.
    Container.RegisterInstance<IDocuments>(Documents);
    Container.RegisterInstance<IUserInteraction>(Interaction);
    Container.RegisterInstance<IDialogs>(std::make_shared<TFakeDialogs>());
    Container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
    Container.RegisterInstance<IPreferences>(std::make_shared<TStandInPreferences>());
    Container.RegisterInstance<ICommandFactory>(Factory);
    Container.RegisterInstance<IPluginHost>(Host);
    Container.RegisterInstance<TPluginMenuItems>(std::make_shared<TPluginMenuItems>());
    Container.RegisterInstance<IMessenger>(std::make_shared<TTestMessenger>());
    Container.RegisterInstance<IPalettes>(std::make_shared<TMenuKitPalettes>());
    Container.RegisterInstance<IPalettesLayoutLibrary>(std::make_shared<TMenuKitLayouts>());
    Container.RegisterInstance<TLayersDialogHelper>(std::make_shared<TLayersDialogHelper>(
        std::make_shared<TFakeDialogs>(), std::make_shared<TStandInLocalization>(),
        std::vector<std::shared_ptr<ILayerDialogs>>{}));
    Container.RegisterInstance<IDocumentFileDialogs>(std::make_shared<TScriptedFileDialogs>());
    Container.RegisterInstance<IFileCommandParameters>(std::make_shared<TRecordingFileCommandParameters>());
    Container.RegisterInstance<IMainForm>(MainForm);
    Container.RegisterInstance<IMostRecentlyUsed>(Recent);
    Container.RegisterInstance<IClipboard>(std::make_shared<TMemoryClipboard>());
    Container.RegisterInstance<IEventsFileDialogs>(EventsDialogs);
    Container.RegisterInstance<ITools>(Tools);
    Container.RegisterInstance<IColors>(Colors);
    Container.RegisterInstance<IDocumentPrinter>(Printer);
    Container.RegisterInstance<IPresetManagerImportExportHelper>(std::make_shared<TFileMenuPresetHelper>());
    for (TCommandName name : {TCommandName::PrintDocument, TCommandName::ShowFileInformation})
      Container.RegisterInstance<ICommand>(std::make_shared<TIdleCommand>(), CommandNameToString(name));
    // Save Events with its options dialog answered by the test.
    Container.RegisterType(typeid(IMenuCommand), typeid(MenuCommands::TSaveEventsCommand),
                           QStringLiteral("TSaveEventsCommand"), [this](TContainer& container) -> std::shared_ptr<void> {
                             // Converted to the interface pointer before it becomes a shared_ptr
                             // to void. The type is lost there, and a cast back is valid just for
                             // the type that went in.
                             std::shared_ptr<IMenuCommand> command = std::make_shared<MenuCommands::TSaveEventsCommand>(
                                 container.Resolve<IMenuCommandStatus>(), container.Resolve<ICommandFactory>(),
                                 container.Resolve<IEventsFileDialogs>(), container.Resolve<IDialogs>(),
                                 container.Resolve<ILocalization>(), [this] {
                                   // Makes a new form for each opening; all of them write to the
                                   // same EventsOptions, where the test reads the count.
                                   return std::make_unique<TScriptedEventsOptionsForm>(EventsOptions);
                                 });
                             return command;
                           })
        .AsSingleton();
    Container.Build();
    // The object names are what connects these plain actions with the menu; Item() looks them up
    // by the same names. The window owns them.
    for (const char* name : FileItems) {
      auto* action = new QAction(QString::fromLatin1(name), &Window);
      action->setObjectName(QString::fromLatin1(name));
    }
    // Open Recent as the main window makes it.
    OpenRecent = new QMenu(QStringLiteral("Open Recent"), &Window);
    OpenRecent->setObjectName(QStringLiteral("MenuOpenRecent"));
    // The separator and Clear Recent are fixed entries; the files are later inserted above them,
    // and a rebuild has to leave both in place.
    OpenRecent->addSeparator()->setObjectName(QStringLiteral("MenuSeparator3"));
    OpenRecent->addAction(QStringLiteral("Clear Recent"))->setObjectName(QStringLiteral("MenuClearRecent"));
    Import = new QMenu(QStringLiteral("Import"), &Window);
    Import->setObjectName(QStringLiteral("MenuImportDocument"));
    Export = new QMenu(QStringLiteral("Export"), &Window);
    Export->setObjectName(QStringLiteral("MenuExportDocument"));
    // Helper is read when the list changes, not now, so the callback may be set before the next
    // line creates it.
    Recent->Changed = [this] { Helper->UpdateMenu(QStringLiteral("MenuOpenRecent")); };
    Helper = Container.Resolve<TMenuHelper>();
    Helper->Initialize(&Window);
  }
  void TearDown() override {
    // Cut first: the callback goes through Helper, which the next line destroys.
    Recent->Changed = nullptr;
    Helper.reset();
    // The recorded calls hold documents too, which must go before the engine does.
    Factory->Calls.clear();
    Documents->Documents.clear();
    TEngineTest::TearDown();
  }
  QAction* Item(const char* name) { return Window.findChild<QAction*>(QString::fromLatin1(name)); }
  // Which of the items are enabled after the menu opened, in binding order.
  TFileItemsEnabled Enabled() {
    // The items' state is brought up to date when the menu opens, so reading them without this
    // update would show an earlier state.
    Helper->UpdateMenu(QStringLiteral("MenuFile"));
    TFileItemsEnabled result{};
    for (size_t i = 0; i < FileItems.size(); ++i)
      result[i] = Item(FileItems[i])->isEnabled();
    return result;
  }
  TDocumentData& Open(bool modified, const QString& fileName = QStringLiteral("a.vmd")) {
    auto data = std::make_unique<TDocumentData>(fileName, 8, 8, 72, TZTKColorMode::RGB8, false, QString());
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
  std::shared_ptr<TScriptedEventsDialogs> EventsDialogs = std::make_shared<TScriptedEventsDialogs>();
  // Built from *Factory, so it must stay below that member.
  std::shared_ptr<TRecordingTools> Tools = std::make_shared<TRecordingTools>(*Factory);
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  std::shared_ptr<TSwitchPrinter> Printer = std::make_shared<TSwitchPrinter>();
  TScriptedEventsOptions EventsOptions;
  QMenu* OpenRecent = nullptr;
  QMenu* Import = nullptr;
  QMenu* Export = nullptr;
  std::shared_ptr<TMenuHelper> Helper;

  // Open Recent's items: text, object name and tag; separators as "-".
  QStringList RecentItems() const {
    QStringList items;
    // The three-argument arg() fills in all places at once, so a file name holding something like
    // %2 is not replaced again.
    for (const QAction* item : OpenRecent->actions())
      items.append(item->isSeparator() ? QStringLiteral("-")
                                       : QStringLiteral("%1|%2|%3").arg(item->text(), item->objectName(),
                                                                        item->data().toString()));
    return items;
  }
  QAction* RecentItem(const char* name) const { return OpenRecent->findChild<QAction*>(QString::fromLatin1(name)); }
  // Files written into the test's folder; the names of the others stay unwritten.
  QString FilePath(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }
  // Creates an empty file, which is enough where the menu just looks whether it exists; the QFile
  // closes it on leaving.
  void Write(const char* name) const {
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Removed with its contents when the fixture goes, so file names cannot clash between tests.
  QTemporaryDir Folder;
};

} // namespace

TEST_F(FileMenu, ItemsAreEnabledAsTheStatusSays) {
  // Everything after Unmodified counts as modified and carries events; the set-up below relies on
  // that.
  enum TDocument { None, Unmodified, Modified, Protected, WithoutMetadata };
  struct TCase {
    const char* Name;
    bool Blocked;
    bool Printer;
    TDocument Document;  // with recorded events from Modified on
    // New, Open, Open Events, Clone, Close, Save, Save As, Iterative Save, Save Events,
    // File Information, Exit, Page Setup, Print, Print with Preview
    TFileItemsEnabled Enabled;
  };
  // For the unmodified document, positions 6, 8 and 9 are 0: without changes Save and Iterative
  // Save have nothing to write, and without recorded events Save Events has none either. Printing
  // and Save As stay on.
  const TCase cases[] = {
      {"no document", false, true, None, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}},
      {"unmodified document", false, true, Unmodified, {1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1}},
      {"modified document", false, true, Modified, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"protected document", false, true, Protected, {1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1}},
      {"document without metadata", false, true, WithoutMetadata, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
      {"no printer", false, false, Modified, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
      {"no printer nor document", false, false, None, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"main menu blocked", true, true, Modified, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Documents->Documents.clear();
    if (c.Document != None) {
      TDocumentData& data = Open(c.Document != Unmodified);
      // One recorded event is enough to make Save Events available; its kind does not matter here.
      if (c.Document != Unmodified)
        data.Events().Add(std::make_shared<TCloneDocumentCommandParameter>(QStringLiteral("x"), 25));
      if (c.Document == Protected)
        data.Events().Protection().ProtectFull();
      // A new document comes with metadata, since the modified row expects File Information to be
      // on; here both stores are emptied to turn it off.
      if (c.Document == WithoutMetadata) {
        data.Exif().ExifData().clear();
        data.Exif().XmpData().clear();
      }
    }
    Interaction->Blocked = c.Blocked;
    Printer->Printer = c.Printer;
    EXPECT_EQ(Enabled(), c.Enabled);
  }
}

TEST_F(FileMenu, ImportAndExportOfferThePlugInsEntriesExportOnlyForAnUnprotectedDocument) {
  struct TCase {
    const char* Name;
    bool Entries;
    int Document;  // -1 none, 0 open, 1 protected
    bool Blocked;
    bool Import, Export;
  };
  const TCase cases[] = {
      {"no plug-in entries", false, 0, false, false, false},
      {"entries without a document", true, -1, false, true, false},
      {"entries and a document", true, 0, false, true, true},
      {"entries and a protected document", true, 1, false, true, false},
      {"main menu blocked", true, 0, true, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The two menus live as long as the fixture, so entries of the preceding row are taken out
    // before the new ones go in.
    Import->clear();
    Export->clear();
    if (c.Entries) {
      Import->addAction(QStringLiteral("PNG..."));
      Export->addAction(QStringLiteral("PNG..."));
    }
    Documents->Documents.clear();
    if (c.Document >= 0) {
      TDocumentData& data = Open(false);
      if (c.Document == 1)
        data.Events().Protection().ProtectFull();
    }
    Interaction->Blocked = c.Blocked;
    Helper->UpdateMenu(QStringLiteral("MenuFile"));
    EXPECT_EQ(Import->menuAction()->isEnabled(), c.Import);
    EXPECT_EQ(Export->menuAction()->isEnabled(), c.Export);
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
  // The document is named by its ID inside the parameter, while the factory's own document
  // argument stays null.
  EXPECT_EQ(Factory->Calls[0].Document, nullptr);
  EXPECT_EQ(Recorded(Factory->Calls[0].Parameters.at(0)).DocumentID, 7);
}

TEST_F(FileMenu, ExitAsksTheMainWindowToClose) {
  Item("MenuExit")->trigger();
  EXPECT_EQ(MainForm->Closes, 1);
  // No menu update follows the block, so it has to be noticed when the item is run and not just
  // through a disabled action.
  Interaction->Blocked = true;
  Item("MenuExit")->trigger();
  EXPECT_EQ(MainForm->Closes, 1);
}

TEST_F(FileMenu, SaveAndIterativeSaveOfANeverSavedDocumentAskForAName) {
  // A name without a folder marks a document that was never saved, so neither item has a file to
  // write to and each opens the file dialog: two showings for two clicks.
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
  // A second rebuild over the first: if the earlier items were not removed, the three files would
  // be listed twice.
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  // Text and object name count from 1, the tag from 0; the tag is the index into the list, so
  // MenuMRU3 carries 2.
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
  // A child that is not an action. It is taken off the menu again when it goes out of scope,
  // before the menu is deleted.
  QObject other(OpenRecent);
  // Differs from MenuMRU1 just in letter case and still counts as taken, so names are compared
  // without regard to case. The first file gets MenuMRU1 plus 0, the second keeps MenuMRU2.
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
  // Qt reads a single & in an action's text as the mark of a shortcut letter, so the path's own
  // one is doubled. iconText(), derived from that text, shows it single again.
  EXPECT_EQ(RecentItems().value(0), QStringLiteral("1: /p/Salt && Pepper.vmd|MenuMRU1|0"));
  EXPECT_EQ(RecentItem("MenuMRU1")->iconText(), QStringLiteral("1: /p/Salt & Pepper.vmd"));
}

TEST_F(FileMenu, ClearRecentEmptiesTheListAndLeavesOnlyTheSeparatorAndItself) {
  Recent->Names = {QStringLiteral("/p/one.vmd"), QStringLiteral("/p/two.png")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  // Clearing runs Changed, which rebuilds the submenu; hence no update is called before its items
  // are compared.
  RecentItem("MenuClearRecent")->trigger();
  EXPECT_TRUE(Recent->Names.isEmpty());
  EXPECT_EQ(Factory->Actions.size(), 1u);
  EXPECT_EQ(RecentItems(), (QStringList{QStringLiteral("-"), QStringLiteral("Clear Recent|MenuClearRecent|")}));
  Helper->UpdateMenu(QStringLiteral("MenuFile"));
  EXPECT_FALSE(OpenRecent->menuAction()->isEnabled());
}

TEST_F(FileMenu, ARecentFileThatExistsIsOpenedAsOneThatGoesBackToTheTopOfTheList) {
  // Just the clicked file is created. The first entry's absence from the disk must not matter.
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
  // The list keeps its order here: moving up is left to the command, asked for by AddToRecent, and
  // the factory merely records it.
  EXPECT_EQ(Recent->Names, (QStringList{FilePath("one.vmd"), FilePath("two.vmd")}));
}

TEST_F(FileMenu, ARecentFileGoneFromDiskIsReportedAndDroppedAndTheOthersKeepTheirOrder) {
  Write("one.vmd");
  Write("three.vmd");
  Recent->Names = {FilePath("one.vmd"), FilePath("two.vmd"), FilePath("three.vmd")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  // MenuMRU2 has the tag 1, which picks two.vmd, the one name not written above.
  RecentItem("MenuMRU2")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  const auto& dialogs = std::static_pointer_cast<TFakeDialogs>(Container.Resolve<IDialogs>());
  ASSERT_EQ(dialogs->Boxes().size(), 1u);
  EXPECT_EQ(dialogs->Boxes()[0].Message, QStringLiteral("Cannot find the file \"%1\".").arg(FilePath("two.vmd")));
  EXPECT_EQ(dialogs->Boxes()[0].Type, TMsgDlgType::Error);
  EXPECT_EQ(dialogs->Boxes()[0].Buttons, TMsgDlgButtons{TMsgDlgBtn::OK});
  // three.vmd moves up a place, and with the rebuild its item changes from MenuMRU3 with tag 2 to
  // MenuMRU2 with tag 1.
  EXPECT_EQ(Recent->Names, (QStringList{FilePath("one.vmd"), FilePath("three.vmd")}));
  // The list's change rebuilt the submenu from inside the click.
  EXPECT_EQ(RecentItems(), (QStringList{QStringLiteral("1: %1|MenuMRU1|0").arg(FilePath("one.vmd")),
                                        QStringLiteral("2: %1|MenuMRU2|1").arg(FilePath("three.vmd")),
                                        QStringLiteral("-"), QStringLiteral("Clear Recent|MenuClearRecent|")}));
  // A folder of the name is no file either.
  ASSERT_TRUE(QDir().mkpath(FilePath("one.vmd.d")));
  // The path exists but is a folder, so a bare check for existence would open it. It is dropped
  // from the list like a file that is gone.
  Recent->Names = {FilePath("one.vmd.d")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  RecentItem("MenuMRU1")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  EXPECT_TRUE(Recent->Names.isEmpty());
}

TEST_F(FileMenu, ARecentItemBeyondAListThatShrankSinceTheRebuildDoesNothing) {
  Recent->Names = {QStringLiteral("/p/one.vmd"), QStringLiteral("/p/two.png")};
  Helper->UpdateMenu(QStringLiteral("MenuOpenRecent"));
  // Shortens the list without running Changed, so the submenu still shows two items. The second
  // has tag 1, which no longer lies within a list of one name, and the click must be ignored.
  Recent->Names = {QStringLiteral("/p/one.vmd")};
  RecentItem("MenuMRU2")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  EXPECT_TRUE(std::static_pointer_cast<TFakeDialogs>(Container.Resolve<IDialogs>())->Boxes().empty());
  EXPECT_EQ(Recent->Names, QStringList{QStringLiteral("/p/one.vmd")});
}

TEST_F(FileMenu, OpenEventsPlaysEveryChosenFileInTheDialogsOrderInOneExecution) {
  // The dialog's order is not alphabetical and the second name has an upper-case extension; both
  // go through unchanged.
  EventsDialogs->Open = {QStringLiteral("/p/b.vme"), QStringLiteral("/p/a.VME")};
  Item("MenuOpenEvents")->trigger();
  ASSERT_EQ(Factory->Calls.size(), 1u);
  EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("OpenEvents"));
  EXPECT_TRUE(Factory->Calls[0].Options.Contains(TCommandOption::IgnoreBlockedUserInteraction));
  ASSERT_EQ(Factory->Calls[0].Parameters.size(), 2u);
  EXPECT_EQ(Recorded(Factory->Calls[0].Parameters[0]).FileName, QStringLiteral("/p/b.vme"));
  EXPECT_EQ(Recorded(Factory->Calls[0].Parameters[1]).FileName, QStringLiteral("/p/a.VME"));
  // Cancelled, the dialog plays nothing.
  EventsDialogs->Open.clear();
  Item("MenuOpenEvents")->trigger();
  EXPECT_EQ(EventsDialogs->Shown, 2);
  EXPECT_EQ(Factory->Calls.size(), 1u);
}

TEST_F(FileMenu, CloneOpensTheCloneAtAQuarterOpacityThenTakesUpTheBrushInCloneMode) {
  Open(false, QStringLiteral("/p/photo.vmd"));
  Factory->AllowAsync = true;
  // Answer is what the factory returns as the command's outcome; true lets the menu go on to the
  // tool and the colours.
  Factory->Answer = true;
  Item("MenuCloneDocument")->trigger();
  ASSERT_EQ(Factory->Calls.size(), 1u);
  const auto& call = Factory->Calls[0];
  EXPECT_EQ(call.Name, QStringLiteral("CloneDocument"));
  EXPECT_EQ(call.Document, Documents->Documents.back());
  // Running synchronously means the outcome is known when the call returns, which the steps after
  // it depend on.
  EXPECT_EQ(call.Options, (TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction,
                                           TCommandOption::ExecuteSynchronous}));
  const auto* parameter = dynamic_cast<const TCloneDocumentCommandParameter*>(call.Parameters.at(0).get());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->Name, QStringLiteral("Clone of photo"));
  EXPECT_EQ(parameter->Opacity, 25);
  EXPECT_EQ(Tools->Active, TToolName::Brush);
  EXPECT_EQ(Tools->CallsBefore, 1) << "the brush is taken up once the clone exists";
  EXPECT_TRUE(Colors->CloneMode);
}

TEST_F(FileMenu, ACloneThatFailedLeavesTheToolAndTheColoursAlone) {
  Open(false, QStringLiteral("/p/photo.vmd"));
  Factory->AllowAsync = true;
  Factory->Answer = false;
  Item("MenuCloneDocument")->trigger();
  EXPECT_EQ(Factory->Calls.size(), 1u);
  // Unknown is the value TRecordingTools starts with, so it shows that no tool was chosen.
  EXPECT_EQ(Tools->Active, TToolName::Unknown);
  EXPECT_FALSE(Colors->CloneMode);
}

TEST_F(FileMenu, TheCloneIsNamedAfterTheSourcesFileNameWithoutFolderAndExtension) {
  const TStandInLocalization localization;
  // Just the part from the last dot on is dropped, so my.photo.png keeps my.photo. In .hidden that
  // dot is the first character, which leaves an empty name after the prefix.
  const struct {
    const char* FileName;
    const char* Clone;
  } cases[] = {{"/p/photo.vmd", "Clone of photo"},
               {"/p/my.photo.png", "Clone of my.photo"},
               {"Untitled 1", "Clone of Untitled 1"},
               {"/p/.hidden", "Clone of "}};
  for (const auto& c : cases)
    EXPECT_EQ(MenuCommands::TCloneDocumentCommand::CloneName(QString::fromLatin1(c.FileName), localization),
              QString::fromLatin1(c.Clone))
        << c.FileName;
}

// Starts from a document with a recorded event, without which Save Events would be disabled.
struct FileMenuSaveEvents : FileMenu {
  void SetUp() override {
    FileMenu::SetUp();
    TDocumentData& data = Open(true, QStringLiteral("/p/photo.vmd"));
    data.Events().Add(std::make_shared<TCloneDocumentCommandParameter>(QStringLiteral("x"), 25));
  }
  // Returns null unless there has been exactly one call with exactly one parameter of the expected
  // type. Tests that save twice must clear the calls in between.
  const TSaveEventsCommandParameter* Saved() const {
    if (Factory->Calls.size() != 1 || Factory->Calls[0].Parameters.size() != 1)
      return nullptr;
    return dynamic_cast<const TSaveEventsCommandParameter*>(Factory->Calls[0].Parameters[0].get());
  }
};

TEST_F(FileMenuSaveEvents, TheDialogsAnswersGoIntoSaveEventsForTheActiveDocument) {
  EventsDialogs->Save = QStringLiteral("/q/events.vme");
  EventsOptions.Protection = TEventsProtectionKind::Full;
  EventsOptions.EmbedPresets = true;
  Item("MenuSaveEvents")->trigger();
  // Both suggestions come from the document's path /p/photo.vmd: its folder, and its name without
  // the extension.
  EXPECT_EQ(EventsDialogs->NameShown, QStringLiteral("photo"));
  EXPECT_EQ(EventsDialogs->InitialDir, QStringLiteral("/p"));
  ASSERT_NE(Saved(), nullptr);
  EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("SaveEvents"));
  EXPECT_EQ(Factory->Calls[0].Document, Documents->Documents.back());
  EXPECT_EQ(Factory->Calls[0].Options, TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  EXPECT_EQ(Saved()->FileName, QStringLiteral("/q/events.vme"));
  EXPECT_EQ(Saved()->Protection, TEventsProtectionKind::Full);
  EXPECT_TRUE(Saved()->EmbedPresets);
}

TEST_F(FileMenuSaveEvents, ACancelledFileDialogNeverShowsTheOptionsAndCancelledOptionsSaveNothing) {
  // Save is still empty here, which the script treats as a cancelled dialog.
  Item("MenuSaveEvents")->trigger();
  EXPECT_EQ(EventsDialogs->Shown, 1);
  EXPECT_EQ(EventsOptions.Shown, 0);
  EventsDialogs->Save = QStringLiteral("/q/events.vme");
  EventsOptions.Result = QDialog::Rejected;
  Item("MenuSaveEvents")->trigger();
  EXPECT_EQ(EventsOptions.Shown, 1);
  EXPECT_TRUE(Factory->Calls.empty());
  // Both attempts went through the factory as actions, though neither led to a command.
  EXPECT_EQ(Factory->Actions.size(), 2u);
}

TEST_F(FileMenuSaveEvents, ANameWithAnotherExtensionTakesTheEventsOneAndAsksBeforeReplacingThatFile) {
  const auto dialogs = std::static_pointer_cast<TFakeDialogs>(Container.Resolve<IDialogs>());
  EventsDialogs->Save = FilePath("events.txt");
  Item("MenuSaveEvents")->trigger();
  ASSERT_NE(Saved(), nullptr);
  // The extension is appended, not exchanged: events.txt becomes events.txt.vme. The name picked
  // in the dialog is thus not the one written, so the menu itself has to ask before replacing it.
  EXPECT_EQ(Saved()->FileName, FilePath("events.txt.vme"));
  EXPECT_TRUE(dialogs->Boxes().empty()) << "nothing to replace";
  // Now that name is taken: No keeps the file, Yes replaces it.
  Write("events.txt.vme");
  // Saved() accepts a single recorded call, so the one from the first save has to go.
  Factory->Calls.clear();
  dialogs->OwnAnswer = ModalResult::No;
  Item("MenuSaveEvents")->trigger();
  EXPECT_TRUE(Factory->Calls.empty());
  // One box in total: the first save found no file and did not ask.
  ASSERT_EQ(dialogs->Boxes().size(), 1u);
  EXPECT_EQ(dialogs->Boxes()[0].Message,
            QStringLiteral("The file \"%1\" already exists. Do you want to replace it?").arg(FilePath("events.txt.vme")));
  dialogs->OwnAnswer = ModalResult::Yes;
  Item("MenuSaveEvents")->trigger();
  ASSERT_NE(Saved(), nullptr);
  EXPECT_EQ(Saved()->FileName, FilePath("events.txt.vme"));
}

// A name ending in .vme in any letter case stays as it is; anything else gets .vme appended.
// "/p/vme" has no dot and "/p/a.vme." ends in one, so these become "/p/vme.vme" and
// "/p/a.vme..vme".
TEST(EventsFileName, EndsInTheEventsExtensionInAnyLetterCase) {
  const struct {
    const char* Chosen;
    const char* Saved;
  } cases[] = {{"/p/a.vme", "/p/a.vme"},   {"/p/a.VME", "/p/a.VME"},     {"/p/a.Vme", "/p/a.Vme"},
               {"/p/a", "/p/a.vme"},       {"/p/a.txt", "/p/a.txt.vme"}, {"/p/a.vmd", "/p/a.vmd.vme"},
               {"/p/vme", "/p/vme.vme"},   {"/p/a.vme.", "/p/a.vme..vme"}};
  for (const auto& c : cases)
    EXPECT_EQ(WithEventsExtension(QString::fromLatin1(c.Chosen)), QString::fromLatin1(c.Saved)) << c.Chosen;
}

TEST_F(FileMenu, PageSetupShowsTheSetUpDialogAndRunsNothing) {
  Item("MenuPrintSetup")->trigger();
  EXPECT_EQ(Printer->Shown, QStringList{QStringLiteral("setup")});
  // The item still counts as an action of the factory, but it runs no command by name.
  EXPECT_EQ(Factory->Actions.size(), 1u);
  EXPECT_TRUE(Factory->Calls.empty());
}

TEST_F(FileMenu, PrintingRunsPrintDocumentOnlyOnceEachDialogOnTheWayWasConfirmed) {
  struct TCase {
    const char* Name;
    const char* Item;
    bool Preview, Print;
    // The dialogs expected to open, in order. The list ends at the first refusal: with the preview
    // closed, "print" is not in it although Print is true.
    QStringList Shown;
    bool Printed;
  };
  const QString preview = QStringLiteral("preview a.vmd"), print = QStringLiteral("print");
  const TCase cases[] = {
      {"print confirmed", "MenuPrint", true, true, {print}, true},
      {"print cancelled", "MenuPrint", true, false, {print}, false},
      {"preview and print confirmed", "MenuPrintWithPreview", true, true, {preview, print}, true},
      {"preview closed without OK", "MenuPrintWithPreview", false, true, {preview}, false},
      {"preview confirmed, print cancelled", "MenuPrintWithPreview", true, false, {preview, print}, false},
  };
  Open(false);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The log and the calls add up across rows, so both are emptied to make the comparison per
    // row.
    Printer->Shown.clear();
    Factory->Calls.clear();
    Printer->PreviewAnswer = c.Preview;
    Printer->PrintAnswer = c.Print;
    Item(c.Item)->trigger();
    EXPECT_EQ(Printer->Shown, c.Shown);
    ASSERT_EQ(Factory->Calls.size(), c.Printed ? 1u : 0u);
    if (c.Printed) {
      EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("PrintDocument"));
      EXPECT_TRUE(Factory->Calls[0].Options.Contains(TCommandOption::IgnoreBlockedUserInteraction));
    }
  }
}

TEST_F(FileMenu, FileInformationShowsTheDocumentsMetadataWindow) {
  Open(false);
  Item("MenuFileInformation")->trigger();
  ASSERT_EQ(Factory->Calls.size(), 1u);
  EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("ShowFileInformation"));
  // The call has one parameter and it is null: at(0) would throw on an empty list, so this also
  // checks that an entry is there.
  EXPECT_EQ(Factory->Calls[0].Parameters.at(0), nullptr);
}
