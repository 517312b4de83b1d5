#pragma once
// The command names, whose positions key the recorded command events, and the command contract.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "engine/base/ZTK.EnumSet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class TCommandName : uint8_t {
  NewDocument, SetLayerVisibility, SetLayerBlendMode, SetLayerLocking, NewLayer, OpenDocument,
  SaveDocument, CloseDocument, ApplyFilter, ShowWebsite, SetLayerProperties, UndoRedo, DeleteLayer,
  DuplicateLayer, MergeLayerDown, FlattenLayer, MergeVisibleLayer, MoveLayer, UngroupLayers,
  LockGroupedLayer, BackgroundToLayer, RemoveLayerImpasto, ExtendLayer, SetLayerOpacity, CheckForUpdates,
  ShowAbout, ShowSystemInformation, PurgeMemory, OpenEvents, SaveEvents, CaptureColorSet, NewSelection,
  DeleteSelection, SetSelectionProperties, DuplicateSelection, CopyToClipboard, PasteFromClipboard,
  CutToClipboard, ClearLayerContent, ConvertDocument, DuplicateDocument, FillLayer, SetImpastoProperties,
  ResizeDocument, ScaleDocument, RotateDocument, FreeRotateDocument, MirrorDocument, CropDocument,
  SelectAll, Deselect, SelectInverse, FeatherSelection, ModifySelection, GrowSelection, LoadSelection,
  SaveSelection, ShowGrid, AddGuide, ClearGuides, LockGuides, ShowImpasto, RasterizeLayer, SetActiveLayer,
  MirrorLayer, DeskewDocument, ShowPreferences, ImportDocument, ShowKeyboardShortcutsEditor,
  ShowFileInformation, ShowPresetManager, CaptureCaptured, CapturePaper, CaptureImagestamp,
  CaptureGradient, EditPreset, MapGradient, PrintDocument, SelectLayerContent, LayerToBackground,
  SeamCarveLayer, SendFeedback, ShowPenCalibration, CloneDocument
};

// The command contract: a named command checks, runs and refreshes once per parameter; the
// command factory runs commands by name, records their parameters and reports refusals.


class IDocument;

// The identifier of the value ("NewDocument"): the name a command is registered and run under.
QString CommandNameToString(TCommandName name);

enum class TCanExecuteResult : uint8_t { Ok, OutOfMemory, SizeNotSupported, InvalidParameter, FileNotSupported, NotSupported };

// Bits 1, 2, 4, 8 and 16 of an options set, in this order.
enum class TCommandOption : uint8_t {
  IgnoreBlockedUserInteraction, DoNotReleaseParameter, ExecuteSynchronous, Silent, DoNotBlockUserInteraction
};
using TCommandOptions = TZTKEnumSet<TCommandOption>;

// The root of every parameter object. Parameters are shared: the caller, the factory and, once
// recorded, the document's event list each hold a reference.
class TCommandParameter {
public:
  virtual ~TCommandParameter() = default;
};

using TCommandParameterPtr = std::shared_ptr<TCommandParameter>;
using TCommandParameters = std::vector<TCommandParameterPtr>;
using TCommandAction = std::function<void()>;
// Called once per parameter with what Execute answered (False when it did not run or raised).
using TCommandResult = std::function<void(bool success)>;

class ICommand {
public:
  virtual ~ICommand() = default;
  // Checks, without changing anything, whether the command can run; document may be null.
  virtual TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) = 0;
  // Makes the change, in the same thread as CanExecute; True on success.
  virtual bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) = 0;
  // Refreshes the user interface on the main thread; may hand back another document (or none),
  // which is then refreshed and records the parameter.
  virtual void Update(std::shared_ptr<IDocument>& document) = 0;
};

// A dialog that collects a command's values answers a new parameter after the user confirmed it.
class ICommandDialog {
public:
  virtual ~ICommandDialog() = default;
  virtual TCommandParameterPtr GetParameter() = 0;
};

// A dialog form shown modally; forms that collect parameters also implement ICommandDialog.
class ICommandDialogForm {
public:
  static constexpr int ModalResultOk = 1;
  virtual ~ICommandDialogForm() = default;
  virtual int ShowModal() = 0;
};

// Creates the dialog of a dialog command on the main thread.
using TCommandDialogClass = std::function<std::unique_ptr<ICommandDialogForm>()>;

class ICommandFactory {
public:
  virtual ~ICommandFactory() = default;

  void Execute(const QString& name, const TCommandDialogClass& dialog) { Execute(ActiveDocument(), name, dialog, {}); }
  void Execute(const QString& name, const TCommandDialogClass& dialog, TCommandOptions options) {
    Execute(ActiveDocument(), name, dialog, options);
  }
  void Execute(const QString& name, TCommandParameterPtr parameter) {
    Execute(ActiveDocument(), name, TCommandParameters{std::move(parameter)}, {}, {});
  }
  void Execute(const QString& name, TCommandParameterPtr parameter, TCommandResult result) {
    Execute(ActiveDocument(), name, TCommandParameters{std::move(parameter)}, {}, std::move(result));
  }
  void Execute(const QString& name, TCommandParameterPtr parameter, TCommandOptions options) {
    Execute(ActiveDocument(), name, TCommandParameters{std::move(parameter)}, options, {});
  }
  void Execute(const QString& name, TCommandParameterPtr parameter, TCommandOptions options, TCommandResult result) {
    Execute(ActiveDocument(), name, TCommandParameters{std::move(parameter)}, options, std::move(result));
  }
  void Execute(const QString& name, TCommandParameters parameters) {
    Execute(ActiveDocument(), name, std::move(parameters), {}, {});
  }
  void Execute(const QString& name, TCommandParameters parameters, TCommandOptions options) {
    Execute(ActiveDocument(), name, std::move(parameters), options, {});
  }
  void Execute(std::shared_ptr<IDocument> document, const QString& name, const TCommandDialogClass& dialog) {
    Execute(std::move(document), name, dialog, {});
  }
  void Execute(std::shared_ptr<IDocument> document, const QString& name, const TCommandDialogClass& dialog,
               TCommandOptions options) {
    ExecuteDialog(std::move(document), name, dialog, options);
  }
  void Execute(std::shared_ptr<IDocument> document, const QString& name, TCommandParameterPtr parameter) {
    Execute(std::move(document), name, TCommandParameters{std::move(parameter)}, {}, {});
  }
  void Execute(std::shared_ptr<IDocument> document, const QString& name, TCommandParameterPtr parameter,
               TCommandOptions options) {
    Execute(std::move(document), name, TCommandParameters{std::move(parameter)}, options, {});
  }
  void Execute(std::shared_ptr<IDocument> document, const QString& name, TCommandParameterPtr parameter,
               TCommandOptions options, TCommandResult result) {
    Execute(std::move(document), name, TCommandParameters{std::move(parameter)}, options, std::move(result));
  }
  void Execute(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters) {
    Execute(std::move(document), name, std::move(parameters), {}, {});
  }
  void Execute(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters,
               TCommandOptions options) {
    Execute(std::move(document), name, std::move(parameters), options, {});
  }
  void Execute(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters,
               TCommandOptions options, TCommandResult result) {
    ExecuteParameters(std::move(document), name, std::move(parameters), options, std::move(result));
  }
  // Answers whether the action ran (or, with async, was started): False when refused.
  bool Execute(bool async, TCommandAction action) { return ExecuteAction(async, std::move(action), {}); }
  bool Execute(bool async, TCommandAction action, TCommandOptions options) {
    return ExecuteAction(async, std::move(action), options);
  }

  // The names of the executions that have begun and not ended, oldest first.
  virtual QStringList GetExecuting() const = 0;

protected:
  // The active document when the call is made; null when none is open.
  virtual std::shared_ptr<IDocument> ActiveDocument() = 0;
  virtual void ExecuteDialog(std::shared_ptr<IDocument> document, const QString& name, const TCommandDialogClass& dialog,
                             TCommandOptions options) = 0;
  virtual void ExecuteParameters(std::shared_ptr<IDocument> document, const QString& name, TCommandParameters parameters,
                                 TCommandOptions options, TCommandResult result) = 0;
  virtual bool ExecuteAction(bool async, TCommandAction action, TCommandOptions options) = 0;
};
