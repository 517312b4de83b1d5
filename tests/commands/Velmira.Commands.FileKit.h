/*
 * Takes file commands through the same factory, container and plug-in host interfaces the program
 * uses, with files in a temporary folder. SetUp starts the host and registers the plug-ins with
 * it, fills and builds the container, makes the factory and last connects the playback tool to
 * that factory, so that a recording can play through it. Execute waits for the command and
 * collects its outcome, after which a test looks at the folder, the message boxes, the recent
 * files and the tool activations. TearDown undoes these connections before the engine goes.
 */
#pragma once
// Running the document file commands against real files: the program's plug-in host with its
// own VMD reader and writer (and, for imports, a generator registered as a plug-in), the
// command factory with every command registered so far, documents whose windows open active,
// the recent-files list, the tools the commands reach and a way to take away root's right to
// ignore file permissions in the calling thread.

#include "commands/Velmira.Command.CloneDocument.h"
#include "commands/Velmira.Command.CloseDocument.h"
#include "commands/Velmira.Command.DuplicateDocument.h"
#include "commands/Velmira.Command.ImportDocument.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "commands/Velmira.Command.OpenDocument.h"
#include "commands/Velmira.Command.OpenEvents.h"
#include "commands/Velmira.Command.SaveDocument.h"
#include "commands/Velmira.Command.SaveEvents.h"
#include "commands/Velmira.CommandFactory.h"
#include "commands/Velmira.CommandTasks.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "core/contracts/Velmira.Interfaces.PlaybackTool.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "files/plugins/Core.VMD.InternalPlugin.Reader.h"
#include "files/plugins/Core.VMD.InternalPlugin.Writer.h"
#include "files/recording/Velmira.Command.EventsExecutor.h"
#include "files/recording/Velmira.Events.Loader.h"
#include "files/recording/Velmira.Events.Saver.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.MenuItems.h"
#include "plugins/Velmira.PluginHost.Selection.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/Velmira.PluginHost.h"
#include "plugins/velmira_plugin.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.StandIn.NoFonts.h"
#include "tests/support/Velmira.StandIn.PluginHostServices.h"
#include "tests/support/Velmira.TestPaper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

// Keeps the newest name first without dropping duplicates or limiting the length, so that repeated
// calls stay visible: adding a, b and a again gives a, b, a. Removing and clearing have no effect.
class TRecordingMRU : public IMostRecentlyUsed {
public:
  bool LoadSession(const TSessionValues&) override { return false; }
  bool SaveSession(TSessionValues&) override { return false; }
  void AddFileName(const QString& fileName) override {
    std::lock_guard lock(FLock);
    FNames.prepend(fileName);
  }
  void RemoveFileName(const QString&) override {}
  QStringList GetFileNames() const override {
    std::lock_guard lock(FLock);
    return FNames;
  }
  // Leaves the locking to GetFileNames; taking the lock here as well would deadlock, as the mutex
  // is not recursive.
  int32_t Count() const override { return int32_t(GetFileNames().size()); }
  void Clear() override {}

private:
  mutable std::mutex FLock;
  QStringList FNames;
};

// A tool of a name that does nothing.
class TNamedTool : public ITool {
public:
  explicit TNamedTool(TToolName name) : FName(name) {}
  TToolName Name() const override { return FName; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }

private:
  TToolName FName;
};

// The brush tool's clone source, and whether it was set on the main thread.
class TCloneSourceBrush : public TNamedTool, public IBrushTool {
public:
  TCloneSourceBrush() : TNamedTool(TToolName::Brush) {}
  TBrushToolPaintMode GetPaintMode() const override { return TBrushToolPaintMode::Freehand; }
  void SetPaintMode(TBrushToolPaintMode) override {}
  TBrushToolMirrorMode GetMirrorMode() const override { return TBrushToolMirrorMode::Off; }
  void SetMirrorMode(TBrushToolMirrorMode) override {}
  int32_t GetCloneSource() override { return CloneSource; }
  void SetCloneSource(int32_t documentID) override {
    CloneSource = documentID;
    // Describes the latest call alone, since each call overwrites it.
    OnMainThread = TMainThread::IsMainThread();
  }
  // Stays at NoDocumentID until a command sets a source.
  std::atomic<int32_t> CloneSource{NoDocumentID};
  std::atomic<bool> OnMainThread{false};
};

// Plays a recording as the player does, item by item through the command executor.
class TReplayingPlaybackTool : public TNamedTool, public IPlaybackTool {
public:
  TReplayingPlaybackTool() : TNamedTool(TToolName::Playback) {}
  // Returns when the last item is done. A refused or failed item does not stop the playback: of
  // five items with one refused, Plays grows by 1 and Played by 4. Without an executor nothing is
  // played, but the call and its history count are still noted.
  void Play(TEvents* events, int32_t historyCount) override {
    ++Plays;
    HistoryCount = historyCount;
    for (const std::shared_ptr<TEventsItem>& item : events->AllItems())
      if (Executor && Executor->CanExecute(*item) && Executor->Execute(item)) ++Played;
  }
  void Pause() override {}
  void Resume() override {}
  void Cancel() override {}
  int32_t GetProgress() const override { return 0; }

  // Empty until the fixture's SetUp has made the factory.
  std::shared_ptr<IEventsExecutor> Executor;
  std::atomic<int> Plays{0};
  std::atomic<int> Played{0};
  std::atomic<int32_t> HistoryCount{0};
};

// The brush, the playback tool and a move tool; each activation is noted with whether it ran
// on the main thread.
class TFileCommandTools : public ITools {
public:
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  void SetActive(TToolName name) override {
    std::lock_guard lock(FLock);
    FActive = name;
    // Added on every call, even when the tool is active already, so a test sees repeated
    // activations too.
    Activations.push_back({name, TMainThread::IsMainThread()});
  }
  std::shared_ptr<ITool> GetActive() const override {
    std::lock_guard lock(FLock);
    // Called with the lock held, so GetTool and GetTools must not take it themselves.
    return GetTool(FActive);
  }
  // A name other than the three tools held here gives null.
  std::shared_ptr<ITool> GetTool(TToolName name) const override {
    for (const std::shared_ptr<ITool>& tool : GetTools())
      if (tool->Name() == name) return tool;
    return nullptr;
  }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {Brush, Playback, Move}; }

  struct TActivation {
    TToolName Name;
    bool OnMainThread;
  };
  std::vector<TActivation> Activations;
  std::shared_ptr<TCloneSourceBrush> Brush = std::make_shared<TCloneSourceBrush>();
  std::shared_ptr<TReplayingPlaybackTool> Playback = std::make_shared<TReplayingPlaybackTool>();
  std::shared_ptr<TNamedTool> Move = std::make_shared<TNamedTool>(TToolName::Move);

private:
  mutable std::mutex FLock;
  // The tool that is active at the start, without an entry in Activations.
  TToolName FActive = TToolName::Move;
};

// Takes root's rights to read and write past file permissions from the calling thread while
// it lives (capabilities belong to each thread), so that a read-only folder refuses root too.
class TWithoutFileOverride {
public:
  TWithoutFileOverride() {
    // This version of the interface describes the capabilities in two 32-bit halves, hence the
    // arrays of two. The process id in the header stays 0, which means the calling thread.
    FHeader.version = _LINUX_CAPABILITY_VERSION_3;
    // If the rights cannot be read, FChanged stays false and the destructor leaves the thread
    // alone.
    if (::syscall(SYS_capget, &FHeader, FSaved) != 0) return;
    __user_cap_data_struct reduced[2];
    std::memcpy(reduced, FSaved, sizeof reduced);
    // Both capabilities have numbers below 32 (1 and 2), so they are in the first half, and the
    // mask clears the bits 0x6. Only the effective set is reduced: the permitted set keeps them,
    // which is what allows the destructor to raise them again.
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    FChanged = ::syscall(SYS_capset, &FHeader, reduced) == 0;
  }
  ~TWithoutFileOverride() {
    // Acts on the thread that runs the destructor, so the object must end on the thread that made
    // it. For the same reason a command has to run synchronously on this thread to meet the
    // reduced rights; a worker that was already running keeps its own.
    if (FChanged) ::syscall(SYS_capset, &FHeader, FSaved);
  }
  // A copy would give the rights back at its own end, while the first object is still meant to
  // hold them off.
  TWithoutFileOverride(const TWithoutFileOverride&) = delete;
  TWithoutFileOverride& operator=(const TWithoutFileOverride&) = delete;

private:
  __user_cap_header_struct FHeader{};
  __user_cap_data_struct FSaved[2]{};
  bool FChanged = false;
};

inline void RegisterFileCommandsOnce() {
  static const bool registered = [] {
    RegisterNewDocumentCommand();
    RegisterCloseDocumentCommand();
    RegisterOpenDocumentCommand();
    RegisterImportDocumentCommand();
    RegisterOpenEventsCommand();
    RegisterSaveDocumentCommand();
    RegisterSaveEventsCommand();
    RegisterCloneDocumentCommand();
    RegisterDuplicateDocumentCommand();
    return true;
  }();
  (void)registered;
}

// Used both to register the plug-in and to recognise the call in its entry function, so the two
// cannot drift apart.
inline constexpr char GeneratorPluginName[] = "TEST_IMPORT_GENERATOR";

class TFileCommandTest : public TDocumentCommandTest {
protected:
  // Done in the constructor, before SetUp hands Documents to the container and the factory.
  // Exchanged later, the commands and Open would work on different lists.
  TFileCommandTest() { Documents = std::make_shared<TWindowDocuments>(); }

  void SetUp() override {
    RegisterFileCommandsOnce();
    TDocumentCommandTest::SetUp();
    // Comes before the registrations below, which go to the registry reached through the host's
    // interface.
    Host->Initialize();
    Reader.Register(Host->GetInterface()->Registry());
    Writer.Register(Host->GetInterface()->Registry());
    RegisterGenerator();
    RegisterCommandTypes(*Container);
    Container->RegisterInstance(std::shared_ptr<IMessenger>(Messenger));
    Container->RegisterInstance(std::shared_ptr<ILocalization>(Localization));
    Container->RegisterInstance(std::shared_ptr<ICheck>(Check));
    Container->RegisterInstance(std::shared_ptr<IProgress>(Progress));
    Container->RegisterInstance(std::shared_ptr<IDocuments>(Documents));
    Container->RegisterInstance(std::shared_ptr<IPreferences>(Preferences));
    Container->RegisterInstance(std::shared_ptr<IPluginHost>(Host));
    Container->RegisterInstance(std::shared_ptr<IMostRecentlyUsed>(MRU));
    Container->RegisterInstance(std::shared_ptr<ITools>(Tools));
    Container->RegisterInstance(std::shared_ptr<IEventsLoader>(Loader));
    Container->RegisterInstance(std::shared_ptr<IEventsSaver>(Saver));
    Container->Build();
    Factory = std::make_shared<TCommandFactory>(*Container, ErrorHandler, Dialogs, Localization, Documents, Interaction,
                                                Messenger, Progress);
    // Made last because it needs the finished factory; played items then take the same way as
    // commands started by a test.
    Tools->Playback->Executor = std::make_shared<TCommandEventsExecutor>(Factory, Dialogs, nullptr);
  }
  // Documents, the host's session and the container go before the engine.
  void TearDown() override {
    // The executor was given the factory, and the factory the container, so they are released in
    // that order.
    Tools->Playback->Executor.reset();
    Factory.reset();
    Container.reset();
    Host->Release();
    // Document data that a plug-in has added to the session and that is still there holds tiles as
    // well, so it is dropped before the base class takes the engine down.
    Session->Clear();
    TDocumentCommandTest::TearDown();
  }

  // Runs the command as the user interface does (on a worker), or with options as given.
  void Execute(const std::shared_ptr<IDocument>& document, TCommandName name, TCommandParameterPtr parameter,
               TCommandOptions options = {}) {
    // Goes through the overload below, so that the outcome is collected in Results for both.
    Execute(document, name, TCommandParameters{std::move(parameter)}, options);
  }
  void Execute(const std::shared_ptr<IDocument>& document, TCommandName name, TCommandParameters parameters,
               TCommandOptions options = {}) {
    Factory->Execute(document, CommandNameToString(name), std::move(parameters), options, [this](bool success) {
      // The callback may come from the worker that ran the command, while the test thread reads
      // Results through LastResult, hence the lock.
      std::lock_guard lock(FResultsLock);
      Results.push_back(success);
    });
    WaitRunningMainThreadQueue([this] { return Factory->GetExecuting().isEmpty(); });
  }
  bool LastResult() const {
    std::lock_guard lock(FResultsLock);
    // Without a result the answer is false, so a command whose callback never came does not pass
    // for a success.
    return !Results.empty() && Results.back();
  }

  QString Path(const QString& name) const { return Dir.filePath(name); }
  static QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened gives the same empty array as an empty file, so a test that has
    // to tell them apart must check for existence itself.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    // On failure this leaves only the helper, not the test that called it, though the test is
    // still marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // The names in the folder, hidden ones included.
  QStringList Entries() const {
    // Including hidden names means that a temporary file left behind by a save shows up. Sorting
    // by name lets a test compare with a fixed list; folders are not listed.
    return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  QStringList BoxMessages() const {
    QStringList messages;
    for (const TFakeDialogs::TBox& box : Dialogs->Boxes()) messages << box.Message;
    return messages;
  }

  // A document with a white background and a patterned layer, opened and active.
  std::shared_ptr<TRecordingDocument> Painted(int32_t id, const QString& fileName, TZTKColorMode mode = TZTKColorMode::RGB8) {
    auto document = Open(id, 24, 16, mode);
    // Sets the name alone and writes nothing, so the file need not exist. The document is 24 x 16
    // and its layer 12 x 8 at (2, 3).
    document->Data()->SetFileName(fileName);
    return document;
  }

  // Deletes the folder with its files when destroyed. As the first member of this class it is
  // destroyed last, after the others that may still use files in it.
  QTemporaryDir Dir;
  std::unique_ptr<TContainer> Container = std::make_unique<TContainer>();
  std::shared_ptr<TFakeErrorHandler> ErrorHandler = std::make_shared<TFakeErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TFakeUserInteraction> Interaction = std::make_shared<TFakeUserInteraction>();
  std::shared_ptr<TCommandFactory> Factory;
  std::vector<bool> Results;

  std::shared_ptr<TRecordingMRU> MRU = std::make_shared<TRecordingMRU>();
  std::shared_ptr<TFileCommandTools> Tools = std::make_shared<TFileCommandTools>();
  // The initialisers run in the order of declaration, and the undo, the host, the reader and the
  // writer below all take this session, so it has to stay above them. Localization and Progress
  // belong to the base class and exist by then.
  std::shared_ptr<TPluginHostSession> Session = std::make_shared<TPluginHostSession>();
  std::shared_ptr<TPluginHostUndo> Undo = std::make_shared<TPluginHostUndo>(Session);
  std::shared_ptr<TPluginHost> Host = std::make_shared<TPluginHost>(
      std::vector<std::shared_ptr<IPluginHostBlock>>{}, nullptr, Localization,
      std::make_shared<TPluginHostStringBuffer>(), std::make_shared<TPluginMenuItems>(), Session, Undo,
      std::make_shared<TPluginHostSelection>(Session, Undo));
  // The plug-ins' own services: their reports stay apart from the factory's.
  std::shared_ptr<TRecordingErrorHandler> PluginErrors = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TFakeCheck> PluginCheck = std::make_shared<TFakeCheck>();
  std::shared_ptr<TStandInProductInfo> ProductInfo = std::make_shared<TStandInProductInfo>();
  // Shares Dialogs with the factory, so BoxMessages lists the boxes of the plug-ins together with
  // those of the commands.
  TInternalPluginVMDReader Reader{Localization, Session,     Dialogs,     PluginErrors, Progress,
                                  PluginCheck,  std::make_shared<TNoFonts>(), Preferences, ProductInfo};
  TInternalPluginVMDWriter Writer{Localization, Session, PluginCheck, Dialogs, PluginErrors, Progress, Preferences,
                                  ProductInfo};
  std::shared_ptr<TEventsLoader> Loader = std::make_shared<TEventsLoader>(Dialogs, Progress, Localization);
  std::shared_ptr<TEventsSaver> Saver =
      std::make_shared<TEventsSaver>(Progress, Localization, std::make_shared<TMemoryPresets>());

private:
  mutable std::mutex FResultsLock;

  // An import plug-in that makes a 12 x 9 document with one transparent layer.
  void RegisterGenerator() {
    // The entry function is handed over as a plain function pointer, which a lambda can become
    // only without captures. A static variable can be used without being captured, so the session
    // reaches it this way.
    static TPluginHostSession* session = nullptr;
    // Set anew for each test, since every fixture has its own session and the pointer would
    // otherwise refer to the one of an earlier test.
    session = Session.get();
    auto generate = [](const char* name, int32_t selector, TPluginMainBlock*) -> int32_t {
      // Answers just the run selector under its own name; other calls are told that the plug-in is
      // not available.
      if (selector != PLUGIN_SELECTOR_RUN || std::strcmp(name, GeneratorPluginName) != 0) return PLUGIN_NOT_AVAILABLE;
      auto data = std::make_unique<TDocumentData>(QStringLiteral("Generated"), 12, 9, 96, TZTKColorMode::RGB8, true,
                                                  QString());
      // The layer covers the whole 12 x 9 document, and its four channel values differ, so swapped
      // channels would show in a test that compares them.
      data->Layer().NewPixel(QStringLiteral("Layer 1"), 12, 9, TZTKColorFormat::RGBA8, TColorRGBA8{1, 2, 3, 4}, 100,
                             TLayerColor::Default(), TZTKBlendMode::Blend, false, 0);
      // Hands the document over to the session, which owns it from here on.
      session->AddDocumentData(std::move(data));
      return PLUGIN_OK;
    };
    // The unary plus turns the lambda into the function pointer the registry item takes.
    auto item = std::make_unique<TPluginRegistryItem>(
        GeneratorPluginName, +generate, TPluginKind::Dummy,
        TPluginProperties{TPluginProperty::NoCaching, TPluginProperty::Internal}, TPluginSelectors{},
        AllPluginColorModes(), AllPluginFeatures(), TPluginEntries{});
    Host->GetInterface()->Registry().Add(item);
  }
};
