/*
 * Stands in for the services around the main window by recording calls or answering from public
 * fields, so a test sets the fields first, drives the window and then reads the records. File
 * formats go into the plug-in interface's registry through AddFormat, and code under test reaches
 * them through GetInterface. Commands arrive at the factory, which stores their parameters; those
 * built by the fake file parameters are read back with Recorded. The file dialogs take their
 * answer from Choose, and log lines are collected until the previous logger is put back.
 */
#pragma once
// Fakes of the main window's neighbours for the menu, file-dialog and save tests: a plug-in
// host over a real registry of file formats, a command factory that runs actions at once and
// records executions, scripted file dialogs, recorded file-command parameters and a log
// catcher.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"
#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Logger.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Apart from GetInterface, the overrides do nothing or refuse with false, null or an empty result,
// so a test that needs a document opened or a filter applied gets nothing from this host.
class TFormatsPluginHost : public IPluginHost {
public:
  // A file-format entry point of kind with the description and extension list given.
  void AddFormat(TPluginKind kind, const QString& description, const QString& extensions,
                 TPluginFeatures features = {}) {
    // The counter goes up before use, so the first two formats are named format1 and format2 and
    // stay distinct even with equal descriptions.
    auto item = std::make_unique<TPluginRegistryItem>(
        QByteArray("format") + QByteArray::number(++FCount), TPluginEntryPoint{}, kind, TPluginProperties{},
        TPluginSelectors{}, TPluginColorModes{}, features, FileFormatPluginEntries(description, extensions));
    // A unique_ptr cannot be copied, so Add binds to this variable by reference; do not use item
    // afterwards.
    FPlugins.Registry().Add(item);
  }

  void Initialize() override {}
  void Show() override {}
  void Release() override {}
  // The pointer is to a member: it lives as long as the host, and formats added later show up
  // through a pointer fetched earlier.
  TPluginInterface* GetInterface() override { return &FPlugins; }
  std::shared_ptr<IPluginHostBlock> GetBlock(const std::type_info&) override { return nullptr; }
  void RegisterPlugins(const QString&, const std::vector<TPluginRegisterItem>&) override {}
  bool IsSupported(const QByteArray&) override { return false; }
  bool SupportsFormat(TPluginHostFormatKind, const QString&) override { return false; }
  bool SupportsDocument(const QByteArray&, IDocument*) override { return false; }
  std::unique_ptr<TDocumentData> OpenDocument(const QString&) override { return nullptr; }
  std::unique_ptr<TDocumentData> ImportDocument(const QByteArray&) override { return nullptr; }
  bool SaveDocument(TDocumentData*, const QString&, TPluginHostSaveOptions) override { return false; }
  TPluginHostApplyResult ApplyFilter(TDocumentData*, const QByteArray&, TPluginHostApplyOptions) override {
    return {};
  }
  void ShowAbout(const QByteArray&) override {}
  void SendSelector(const QByteArray&, int32_t) override {}
  void UpdateMenu(const QByteArray&) override {}

private:
  TPluginInterface FPlugins;
  int FCount = 0;
};

// Runs every action at once on the calling thread and records what it is asked to run.
class TRecordingCommandFactory : public ICommandFactory {
public:
  struct TCall {
    std::shared_ptr<IDocument> Document;
    QString Name;
    TCommandParameters Parameters;
    TCommandOptions Options;
  };
  std::vector<TCall> Calls;
  std::vector<TCommandOptions> Actions;
  // Names only; the dialogs themselves are not opened.
  std::vector<QString> Dialogs;
  // Null until a test sets it, which means no active document.
  std::shared_ptr<IDocument> Active;
  // Whether actions may ask to run on a worker; they run at once on the test's thread anyway.
  bool AllowAsync = false;
  // When set, every execution answers its result with it.
  std::optional<bool> Answer;
  // Nothing is ever pending, because an action has finished before ExecuteAction returns.
  QStringList GetExecuting() const override { return {}; }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return Active; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString& name, const TCommandDialogClass& dialog,
                     TCommandOptions) override {
    Dialogs.push_back(name);
    // The dialog class must hold something callable, but it is not called here.
    EXPECT_TRUE(dialog);
  }
  void ExecuteParameters(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult result) override {
    // Counted before the move below, which may leave parameters empty; reading the size afterwards
    // could skip the result calls.
    const std::size_t count = parameters.size();
    Calls.push_back({std::move(document), name, std::move(parameters), options});
    // The result is called once for each parameter: two parameters and Answer = false give two
    // calls with false. The test on Answer asks whether it is set, not whether it is true; unset
    // means that no result is reported.
    for (std::size_t i = 0; Answer && result && i < count; ++i)
      result(*Answer);
  }
  bool ExecuteAction(bool async, TCommandAction action, TCommandOptions options) override {
    // An unexpected worker request fails the test but does not stop it; the action still runs
    // below.
    EXPECT_TRUE(AllowAsync || !async);
    // Stored before the action runs, so an action started from inside it is listed after it.
    Actions.push_back(options);
    action();
    return true;
  }
};

// What the file commands were asked to carry.
class TRecordedParameter : public TCommandParameter {
public:
  // Each factory method fills only the fields it is given, and the rest keep their defaults: a
  // save parameter has DocumentID 0.
  QString FileName;
  TSaveDocumentCommandOptions SaveOptions;
  int32_t DocumentID = 0;
  bool AddToRecent = false;
};

class TRecordingFileCommandParameters : public IFileCommandParameters {
public:
  TCommandParameterPtr SaveDocument(const QString& fileName, TSaveDocumentCommandOptions options) override {
    auto parameter = std::make_shared<TRecordedParameter>();
    parameter->FileName = fileName;
    parameter->SaveOptions = options;
    return parameter;
  }
  TCommandParameterPtr OpenDocument(const QString& fileName, bool addToRecent) override {
    auto parameter = std::make_shared<TRecordedParameter>();
    parameter->FileName = fileName;
    parameter->AddToRecent = addToRecent;
    return parameter;
  }
  // Only the file name is kept, so the record equals that of OpenDocument with addToRecent false.
  TCommandParameterPtr OpenEvents(const QString& fileName) override {
    auto parameter = std::make_shared<TRecordedParameter>();
    parameter->FileName = fileName;
    return parameter;
  }
  TCommandParameterPtr CloseDocument(int32_t documentID) override {
    auto parameter = std::make_shared<TRecordedParameter>();
    parameter->DocumentID = documentID;
    return parameter;
  }
  TCommandDialogClass NewDocumentDialog() override {
    // The callable is there, which satisfies the check in ExecuteDialog, but it makes a null form.
    return [] { return std::unique_ptr<ICommandDialogForm>(); };
  }
};

// The parameter must not be null. One of another type makes the reference cast throw std::bad_cast
// instead of giving a wrong view. The reference is valid only while the parameter lives.
inline const TRecordedParameter& Recorded(const TCommandParameterPtr& parameter) {
  return dynamic_cast<const TRecordedParameter&>(*parameter);
}

// The dialogs answer as scripted; Choose is what the user picks in the save dialog.
class TScriptedFileDialogs : public IDocumentFileDialogs, public IDocumentOpenDialog, public IDocumentSaveDialog {
public:
  // One object plays both dialogs, so the filter, the folder and the Shown count are shared
  // between opening and saving.
  IDocumentOpenDialog& OpenDialog() override { return *this; }
  IDocumentSaveDialog& SaveDialog() override { return *this; }

  void SetInitialDir(const QString& dir) override { InitialDir = dir; }
  // Stays empty even when Execute answers true, so opening yields no files.
  QStringList FileNames() const override { return {}; }
  void SetFileName(const QString& fileName) override { FileNameShown = fileName; }
  // Answers the scripted choice, not the name proposed through SetFileName; that one is kept in
  // FileNameShown.
  QString FileName() const override { return Choose; }
  void SetFilter(const QString& filter) override { FilterText = filter; }
  QString Filter() const override { return FilterText; }
  void SetFilterIndex(int filterIndex) override { Index = filterIndex; }
  int FilterIndex() const override { return Index; }
  // An empty Choose is a cancelled dialog. Shown counts cancelled showings too.
  bool Execute() override {
    ++Shown;
    return !Choose.isEmpty();
  }

  QString InitialDir;
  QString FileNameShown;
  QString FilterText;
  int Index = 0;
  int Shown = 0;
  QString Choose;
};

// Takes every log line while it lives.
class TLogCatcher : public TZTKLogger {
public:
  static std::shared_ptr<TLogCatcher> Install() {
    auto catcher = std::make_shared<TLogCatcher>();
    // Must be read before SetDefault; afterwards the current logger would be the catcher, which
    // would then keep itself alive and restore itself.
    catcher->FPrevious = TZTKLogger::Current();
    TZTKLogger::SetDefault(catcher);
    return catcher;
  }
  // Destruction does not touch the default logger; putting the earlier one back is up to Restore.
  ~TLogCatcher() override = default;
  void Restore() { TZTKLogger::SetDefault(FPrevious); }
  // A warning "disk full" is stored as "W disk full", so tests can match severity and text in one
  // string.
  void Log(TZTKLoggerSeverity severity, const QString& msg) override { Lines.append(Tag(severity) + msg); }
  bool Accepts(TZTKLoggerSeverity) const override { return true; }

  QStringList Lines;

private:
  static QString Tag(TZTKLoggerSeverity severity) {
    switch (severity) {
    case TZTKLoggerSeverity::Error: return QStringLiteral("E ");
    case TZTKLoggerSeverity::Warning: return QStringLiteral("W ");
    case TZTKLoggerSeverity::Info: return QStringLiteral("I ");
    case TZTKLoggerSeverity::Verbose: return QStringLiteral("V ");
    }
    return {};
  }
  std::shared_ptr<TZTKLogger> FPrevious;
};

// Installs a catcher for a fixture's lifetime.
struct TCaughtLog {
  TCaughtLog() : Log(TLogCatcher::Install()) {}
  // Each catcher puts back the logger it found, so nested ones must end in reverse order, as local
  // objects do.
  ~TCaughtLog() { Log->Restore(); }
  std::shared_ptr<TLogCatcher> Log;
};
