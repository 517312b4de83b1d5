#pragma once
// A custom palette: a frame of command buttons that the user assembled, kept in a palette file
// of its own. The file is read when the frame is made and written anew at every session save;
// the control size is one session setting shared by every custom palette.

#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.h"

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"

#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ICommandFactory;
class IErrorHandler;
class IKeyboardShortcutsEditorHelper;
class IManageCustomPalettesHelper;
class IMessenger;
class IStandardResources;
class ITools;
class QAction;
class TCustomFlowLayout;
class TOVTButton;

// A palette file that cannot be opened, read or deleted.
class ECustomPaletteFileError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TCustomFrame : public TPaletteFrame, public ICustomPalette {
  Q_OBJECT

public:
  static const QString ControlSizeKey;

  // Reads presetFile; raises ECustomPaletteFileError "Cannot open custom palette preset file %s"
  // when it cannot be opened and "Invalid custom palette preset file %s" when it carries no
  // valid UID. shortVersion is the program's "major.minor", for the file's header.
  TCustomFrame(TContainer& container, const QString& presetFile, const QString& shortVersion,
               QWidget* parent = nullptr);
  ~TCustomFrame() override;

  QString ID() const override { return Ident(); }
  QString GetTitle() const override { return windowTitle(); }
  TPaletteKind GetKind() const override { return TPaletteKind::Custom; }
  bool LoadSession(const TSessionValues* values) override;
  // Writes the palette's file too, unless it was deleted; a file that cannot be written is
  // logged and answers false, so the other palettes keep theirs.
  bool SaveSession(TSessionValues* values) override;

  void SetTitle(const QString& value) override;
  // Raises ECustomPaletteFileError when the file stays; the palette then keeps it.
  void Delete() override;
  bool AddCommand(const TCustomPaletteCommand& command) override;
  bool RemoveCommand() override;
  int32_t GetCommandCount() const override;
  QString GetCommandCaption(int32_t index) const override;

  QUuid UID() const { return FID; }
  const QString& PresetFile() const { return FPresetFile; }
  TCommandControlSize ControlSize() const { return FControlSize; }
  void SetControlSize(TCommandControlSize size);
  const TCustomFrameCommand& Command(int32_t index) const { return *FCommands[size_t(index)]; }
  TOVTButton* AddCommandButton() const { return FAddCommandBtn; }

  // Every living custom palette, in the order they were made.
  static const std::vector<TCustomFrame*>& CustomFrames();

  // Asks the user for a control size, starting from the given one; nothing when cancelled.
  using TAskControlSize = std::function<std::optional<TCommandControlSize>(TCommandControlSize current)>;
  // "Palette Options...": the size chosen in the options dialog goes to every custom palette.
  void ShowOptions();
  // For tests: the question put in place of the options dialog.
  void SetAskControlSize(TAskControlSize ask) { FAskControlSize = std::move(ask); }

private:
  struct TFileContent;
  TCustomFrame(TContainer& container, TFileContent content, const QString& shortVersion, QWidget* parent);
  static TFileContent ReadFile(TContainer& container, const QString& presetFile);

  std::unique_ptr<TCustomFrameCommand> MakeCommand(TCustomPaletteAction action);
  void UpdateAddButton();
  void UpdatePopupMenu();
  // Runs a helper's exchange; a failure is reported to the error handler.
  void RunHelper(const std::function<void(IManageCustomPalettesHelper&)>& proc);

  QUuid FID;
  QString FPresetFile;
  QString FShortVersion;
  std::vector<std::unique_ptr<TCustomFrameCommand>> FCommands;
  TCommandControlSize FControlSize = TCommandControlSize::Default;
  TCustomFlowLayout* FLayout = nullptr;
  TOVTButton* FAddCommandBtn = nullptr;
  QAction* FMenuAddCommand = nullptr;
  QAction* FMenuDeleteCommand = nullptr;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IKeyboardShortcutsEditorHelper> FToolHelper;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  bool FHelperRegistered = false;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  TAskControlSize FAskControlSize;
};

// Blocks and unblocks every custom palette.
class TCustomFrameBlockablePalette : public IBlockablePalette {
public:
  void BlockPalette(const TBlockExceptions& exceptions) override;
  void UnblockPalette() override;
};

void RegisterCustomFrameTypes();
