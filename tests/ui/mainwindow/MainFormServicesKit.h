#pragma once
// A container with the services the main window injects, each a fake that writes what it is
// asked into one shared log, so that tests can check the order of the window's steps.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "core/contracts/Velmira.Interfaces.StartupWelcome.h"
#include "core/contracts/Velmira.Interfaces.Stylus.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tests/app/startup/RecordingPluginHost.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.ToolServices.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/mainwindow/MainFormTestKit.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "ui/mainwindow/MainformUnit.Documents.h"
#include "ui/mainwindow/MainformUnit.Services.h"

#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <stdexcept>

using TServiceCalls = std::shared_ptr<QStringList>;

struct TLogging {
  TServiceCalls Log;
  void Write(const QString& line) const { Log->append(line); }
};

class TLoggingMenuHelper : public IMainFormMenuHelper, TLogging {
public:
  explicit TLoggingMenuHelper(TServiceCalls log) : TLogging{std::move(log)} {}
  void Initialize(QMenuBar& menuBar) override {
    Write(QStringLiteral("MenuHelper.Initialize %1").arg(menuBar.actions().size()));
    if (FailInitialize)
      throw std::runtime_error("menus broken");
  }
  void UpdateMenu(const std::vector<QMenu*>& menus) override {
    QStringList names;
    for (QMenu* menu : menus)
      names.append(menu->objectName());
    Write(QStringLiteral("MenuHelper.UpdateMenu ") + names.join(u','));
    if (OnUpdate)
      OnUpdate(menus);
  }
  bool FailInitialize = false;
  // What the refresh does to the items, as the menu commands would.
  std::function<void(const std::vector<QMenu*>&)> OnUpdate;
};

class TLoggingPalettesHelper : public IMainFormPalettesHelper, TLogging {
public:
  explicit TLoggingPalettesHelper(TServiceCalls log) : TLogging{std::move(log)} {}
  void Initialize(TOVTPropertyBarArea&, TOVTDockArea&) override { Write(QStringLiteral("Palettes.Initialize")); }
  void Release() override { Write(QStringLiteral("Palettes.Release")); }
};

class TLoggingShortcuts : public IMainFormKeyboardShortcuts, TLogging {
public:
  explicit TLoggingShortcuts(TServiceCalls log) : TLogging{std::move(log)} {}
  bool Process(const TToolKeyboardEventData& key) override {
    Write(QStringLiteral("Shortcuts.Process %1").arg(key.Key));
    return key.Key == ShortcutKey;
  }
  void UpdateMenu(QMenuBar&) override { Write(QStringLiteral("Shortcuts.UpdateMenu")); }
  uint16_t ShortcutKey = 0;
};

class TLoggingStylus : public IStylus, TLogging {
public:
  explicit TLoggingStylus(TServiceCalls log) : TLogging{std::move(log)} {}
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  TPenTabletCursor GetActive() override { return Active; }
  // Switches to another end when Switches is set, as the stylus does while the tool is idle.
  bool SetActive(TPenTabletCursor cursor) override {
    Write(QStringLiteral("Stylus.SetActive %1").arg(int(cursor)));
    if (Fail)
      throw std::runtime_error("stylus gone");
    if (!Switches || cursor == Active)
      return false;
    Active = cursor;
    return true;
  }
  bool Switches = false;
  TPenTabletCursor Active = TPenTabletCursor::Pen;
  bool Fail = false;
};

class TLoggingQuickInfo : public IQuickInfo, TLogging {
public:
  explicit TLoggingQuickInfo(TServiceCalls log) : TLogging{std::move(log)} {}
  bool Show(TQuickInfoStyle, TQuickInfoContent content) override {
    Write(QStringLiteral("QuickInfo ") + content());
    return true;
  }
  bool Update() override { return false; }
  bool Hide() override { return false; }
  bool IsShown() const override { return false; }
};

class TLoggingClipboard : public IClipboard, TLogging {
public:
  explicit TLoggingClipboard(TServiceCalls log) : TLogging{std::move(log)} {}
  TClipboardContent GetContent() override { return TClipboardContent::None; }
  bool SetData(std::shared_ptr<IClipboardData>) override { return false; }
  std::shared_ptr<IClipboardData> GetData() override { return nullptr; }
  void ClearData() override {}
  void ImportData() override { Write(QStringLiteral("Clipboard.ImportData")); }
};

class TLoggingCommandLine : public IMainFormCommandLine, TLogging {
public:
  explicit TLoggingCommandLine(TServiceCalls log) : TLogging{std::move(log)} {}
  void ProcessParams() override {
    Write(QStringLiteral("CommandLine.ProcessParams"));
    if (FailParams)
      throw std::runtime_error("bad command line");
  }
  void Process(const QStringList& paths) override { Write(QStringLiteral("CommandLine.Process ") + paths.join(u'|')); }
  void HandOver(const QString& path) override { Write(QStringLiteral("CommandLine.HandOver ") + path); }
  bool FailParams = false;
};

class TLoggingWelcome : public IStartupWelcome, TLogging {
public:
  explicit TLoggingWelcome(TServiceCalls log) : TLogging{std::move(log)} {}
  void Show() override { Write(QStringLiteral("Welcome.Show")); }
};

class TLoggingPluginHost : public TRecordingPluginHost, TLogging {
public:
  explicit TLoggingPluginHost(TServiceCalls log) : TLogging{std::move(log)} {}
  void Show() override { Write(QStringLiteral("PluginHost.Show")); }
};

class TLoggingStartupShutdown : public IStartupShutdown, TLogging {
public:
  explicit TLoggingStartupShutdown(TServiceCalls log) : TLogging{std::move(log)} {}
  void Startup() override {}
  void Shutdown() override { Write(QStringLiteral("Shutdown")); }
};

class TLoggingMenuCommand : public IMenuCommand, TLogging {
public:
  TLoggingMenuCommand(TServiceCalls log, QString name) : TLogging{std::move(log)}, FName(std::move(name)) {}
  void Attach(IMenuItem*) override {}
  void Execute() override { Write(FName + QStringLiteral(".Execute")); }
  void Update() override {}

private:
  QString FName;
};

class TLoggingUserInteraction : public IUserInteraction {
public:
  void Block(TInteractions interactions) override {
    for (int32_t i = 0; i < InteractionCount; ++i)
      if (interactions.Contains(TInteraction(i)))
        Blocked.Include(TInteraction(i));
  }
  void Unblock(TInteractions) override { Blocked = {}; }
  bool IsBlocked(TInteraction interaction) override { return Blocked.Contains(interaction); }
  void Block(TInteractions interactions, const TBlockExceptions&) override { Block(interactions); }
  using IUserInteraction::IsBlocked;
  TInteractions Blocked;
};

// The active tool: logs the keys and document events it receives.
class TKeyTool : public ITool, public IToolKeyboardEvents, public IToolDocumentEvents, TLogging {
public:
  explicit TKeyTool(TServiceCalls log) : TLogging{std::move(log)} {}
  TToolName Name() const override { return TToolName::Brush; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
  void KeyboardDown(int32_t id, const TToolKeyboardEventData& data) override {
    Write(QStringLiteral("Tool.KeyDown %1 %2").arg(id).arg(data.Key));
  }
  void KeyboardUp(int32_t id, const TToolKeyboardEventData& data) override {
    Write(QStringLiteral("Tool.KeyUp %1 %2").arg(id).arg(data.Key));
  }
  void DocumentClose(int32_t, bool&) override {}
  void DocumentChanged(int32_t previous, int32_t id) override {
    Write(QStringLiteral("Tool.DocumentChanged %1 %2").arg(previous).arg(id));
  }
  void DocumentUpdated(int32_t id) override { Write(QStringLiteral("Tool.DocumentUpdated %1").arg(id)); }
};

class TKeyTools : public TNoTools {
public:
  explicit TKeyTools(std::shared_ptr<ITool> tool) : FTool(std::move(tool)) {}
  std::shared_ptr<ITool> GetActive() const override { return FTool; }
  std::shared_ptr<ITool> GetTool(TToolName name) const override { return name == FTool->Name() ? FTool : nullptr; }

private:
  std::shared_ptr<ITool> FTool;
};

struct TMainFormServices {
  // The documents service makes its frames through frames, the fakes above by default; a
  // palettes helper given replaces the logging one.
  explicit TMainFormServices(std::shared_ptr<IDocumentFrames> frames = nullptr,
                             std::shared_ptr<IMainFormPalettesHelper> palettesHelper = nullptr)
      : Documents(std::make_shared<TMainFormDocuments>(Messenger, frames ? std::move(frames) : Frames)) {
    Container.RegisterInstance<IErrorHandler>(ErrorHandler);
    Container.RegisterInstance<IMessenger>(Messenger);
    Container.RegisterInstance<IDocuments>(Documents);
    Container.RegisterInstance<IStartupWelcome>(std::make_shared<TLoggingWelcome>(Log));
    Container.RegisterInstance<TToolsEventHelper>(ToolsEventHelper);
    Container.RegisterInstance<IMainFormMenuHelper>(MenuHelper);
    Container.RegisterInstance<IMainFormPalettesHelper>(
        palettesHelper ? std::move(palettesHelper) : std::make_shared<TLoggingPalettesHelper>(Log));
    Container.RegisterInstance<IMainFormKeyboardShortcuts>(Shortcuts);
    Container.RegisterInstance<IStylus>(Stylus);
    Container.RegisterInstance<IQuickInfo>(std::make_shared<TLoggingQuickInfo>(Log));
    Container.RegisterInstance<IClipboard>(std::make_shared<TLoggingClipboard>(Log));
    Container.RegisterInstance<IPreferences>(Preferences);
    Container.RegisterInstance<IMainFormCommandLine>(CommandLine);
    Container.RegisterInstance<IPluginHost>(std::make_shared<TLoggingPluginHost>(Log));
    Container.RegisterInstance<IUserInteraction>(UserInteraction);
    Container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
    Container.RegisterInstance<IStartupShutdown>(std::make_shared<TLoggingStartupShutdown>(Log));
    for (const QString& name : {QStringLiteral("TNewDocumentCommand"), QStringLiteral("TOpenDocumentCommand")})
      Container.RegisterInstance<IMenuCommand>(std::make_shared<TLoggingMenuCommand>(Log, name), name);
    Container.Build();
    const auto logMessage = [this](TMessageClass messageClass, const QString& name) {
      Messenger->SubscribeToMessage(messageClass, [this, name](const void*, const TMessageBase&) { Log->append(name); });
    };
    logMessage(MessageClassOf<TMainFormInitializedMessage>(), QStringLiteral("Message Initialized"));
    logMessage(MessageClassOf<TMainFormShownMessage>(), QStringLiteral("Message Shown"));
    logMessage(MessageClassOf<TMainFormReleasingMessage>(), QStringLiteral("Message Releasing"));
  }

  TServiceCalls Log = std::make_shared<QStringList>();
  TContainer Container;
  std::shared_ptr<TRecordingErrorHandler> ErrorHandler = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TFakeDocumentFrames> Frames = std::make_shared<TFakeDocumentFrames>();
  std::shared_ptr<TMainFormDocuments> Documents = std::make_shared<TMainFormDocuments>(Messenger, Frames);
  std::shared_ptr<TKeyTool> Tool = std::make_shared<TKeyTool>(Log);
  std::shared_ptr<TToolsEventHelper> ToolsEventHelper = std::make_shared<TToolsEventHelper>(
      std::make_shared<TKeyTools>(Tool), ErrorHandler, std::make_shared<TStandInCustomCursor>(), Documents);
  std::shared_ptr<TLoggingMenuHelper> MenuHelper = std::make_shared<TLoggingMenuHelper>(Log);
  std::shared_ptr<TLoggingShortcuts> Shortcuts = std::make_shared<TLoggingShortcuts>(Log);
  std::shared_ptr<TLoggingStylus> Stylus = std::make_shared<TLoggingStylus>(Log);
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TLoggingCommandLine> CommandLine = std::make_shared<TLoggingCommandLine>(Log);
  std::shared_ptr<TLoggingUserInteraction> UserInteraction = std::make_shared<TLoggingUserInteraction>();
};
