/*
 * Builds a palette frame from its file, keeps its commands in order and writes them back when the
 * session is saved. Each stored action and value becomes a command object through MakeCommand, and
 * its control joins the flow layout. Menu and button handlers reach the editing helper through
 * RunHelper. Live frames enter a shared list on construction and leave it on destruction; the
 * options dialog and palette blocking use that list to reach all of them.
 */
#include "ui/palettes/custom/CustomFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.ClickMenu.h"
#include "ui/palettes/custom/CustomFrameOptionsFormUnit.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.SelectPreset.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.SelectTool.h"
#include "ui/palettes/custom/CustomFrameUnit.MainMenu.h"
#include "ui/palettes/custom/CustomFrameUnit.FlowLayout.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.Names.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLReader.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLWriter.h"

#include <QFile>
#include <QVBoxLayout>

#include <algorithm>

namespace {
std::vector<TCustomFrame*>& LiveCustomFrames() {
  static std::vector<TCustomFrame*> frames;
  return frames;
}
} // namespace

const QString TCustomFrame::ControlSizeKey = QStringLiteral("Custom.ControlSize");

// The parsed file, carried from ReadFile to the private constructor, so that the file is read once
// and the GUID is known before the base class is built.
struct TCustomFrame::TFileContent {
  QString File;
  QUuid Id;
  QString Name;
  TCustomPaletteData Data;
};

// Throws before any widget exists when the file cannot be opened or parsed. A file that parses but
// holds no data gives an empty palette.
TCustomFrame::TFileContent TCustomFrame::ReadFile(TContainer& container, const QString& presetFile) {
  std::unique_ptr<TStream> stream = container.Resolve<IStandardResources>()->Load(presetFile);
  if (!stream)
    throw ECustomPaletteFileError(QStringLiteral("Cannot open custom palette preset file %1").arg(presetFile));
  TCustomPalettesXMLReader reader(*stream);
  if (!reader.ReadFile())
    throw ECustomPaletteFileError(QStringLiteral("Invalid custom palette preset file %1").arg(presetFile));
  return {presetFile, reader.Id(), reader.Name(), reader.Data().value_or(TCustomPaletteData())};
}

// Delegates because the base class needs an Ident made from the GUID inside the file.
TCustomFrame::TCustomFrame(TContainer& container, const QString& presetFile, const QString& shortVersion,
                           QWidget* parent)
    : TCustomFrame(container, ReadFile(container, presetFile), shortVersion, parent) {}

TCustomFrame::TCustomFrame(TContainer& container, TFileContent content, const QString& shortVersion, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, CustomPaletteIdent(content.Id), QStringLiteral("TCustomFrame"),
                    container, parent),
      FID(content.Id), FPresetFile(content.File), FShortVersion(shortVersion) {
  // MakeCommand uses the messenger, the tools and the tool helper, so they must be fetched before
  // the loop at the end of this constructor adds the stored commands.
  FMessenger = Find<IMessenger>();
  FTools = Find<ITools>();
  FToolHelper = Find<IKeyboardShortcutsEditorHelper>();
  FErrorHandler = Find<IErrorHandler>();
  FCommandFactory = Find<ICommandFactory>();
  // Held as a function so that ShowOptions does not depend on the dialog itself. An empty result
  // means the user cancelled, which differs from accepting the current size.
  FAskControlSize = [localization = Find<ILocalization>()](TCommandControlSize current) {
    TCustomFrameOptionsForm form(localization, CustomPaletteMainWindow());
    form.SetControlSize(current);
    return form.exec() == QDialog::Accepted ? std::optional<TCommandControlSize>(form.ControlSize()) : std::nullopt;
  };
  // The helper asks the user through dialogs of its own: it is made when it is needed.
  FHelperRegistered = Container().HasService<IManageCustomPalettesHelper>();
  SetMinSize(QPointF(230, 36));
  SetText(content.Name);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* commands = new QWidget(this);
  commands->setObjectName(QStringLiteral("Layout"));
  FLayout = new TCustomFlowLayout(commands);
  outer->addWidget(commands);
  FAddCommandBtn = new TOVTButton(this);
  FAddCommandBtn->setObjectName(QStringLiteral("AddCommandBtn"));
  FAddCommandBtn->setText(_(QStringLiteral("Add Command...")));
  FAddCommandBtn->setEnabled(FHelperRegistered);
  // With this as the context object, Qt drops the connection when the frame goes, so the captured
  // pointer is not used after that.
  connect(FAddCommandBtn, &QAbstractButton::clicked, this,
          [this] { RunHelper([this](IManageCustomPalettesHelper& helper) { helper.AddCommand(*this); }); });
  outer->addWidget(FAddCommandBtn, 0, Qt::AlignCenter);
  outer->addStretch(1);

  TOVTPopupMenu* menu = CreatePopupMenu([this] { UpdatePopupMenu(); });
  // Shared by the entries that need the helper: each is disabled when no helper is registered, and
  // its proc runs through RunHelper. Palette Options is added separately below because it depends
  // on the command factory instead.
  const auto addItem = [this, menu](const char* name, const char* text,
                                    std::function<void(IManageCustomPalettesHelper&)> proc) {
    QAction* item = menu->addAction(_(QString::fromLatin1(text)));
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(FHelperRegistered);
    connect(item, &QAction::triggered, this, [this, proc = std::move(proc)] { RunHelper(proc); });
    return item;
  };
  FMenuAddCommand = addItem("MenuAddCommand", "Add Command...",
                            [this](IManageCustomPalettesHelper& helper) { helper.AddCommand(*this); });
  FMenuDeleteCommand = addItem("MenuDeleteCommand", "Delete Command...",
                               [this](IManageCustomPalettesHelper& helper) { helper.RemoveCommand(*this); });
  menu->addSeparator()->setObjectName(QStringLiteral("MenuSeparator1"));
  addItem("MenuRenamePalette", "Rename Palette...",
          [this](IManageCustomPalettesHelper& helper) { helper.RenamePalette(*this); });
  addItem("MenuDeletePalette", "Delete Palette...",
          [this](IManageCustomPalettesHelper& helper) { helper.DeletePalette(*this); });
  menu->addSeparator()->setObjectName(QStringLiteral("MenuSeparator2"));
  QAction* options = menu->addAction(_(QStringLiteral("Palette Options...")));
  options->setObjectName(QStringLiteral("MenuFrameOptions"));
  options->setEnabled(FCommandFactory != nullptr);
  connect(options, &QAction::triggered, this, [this] { ShowOptions(); });

  LiveCustomFrames().push_back(this);
  // An action text that is not recognised becomes None, for which MakeCommand makes nothing, so
  // AddCommand skips that entry and the remaining ones still load.
  for (const auto& [actionText, value] : content.Data)
    AddCommand(TCustomPaletteCommand::Create(StringToCustomPaletteAction(actionText, TCustomPaletteAction::None), value));
  UpdateAddButton();
}

TCustomFrame::~TCustomFrame() {
  // Each command deletes its control here, while the frame's child widgets still exist; those go
  // later, in the QWidget destructor.
  FCommands.clear();
  std::vector<TCustomFrame*>& frames = LiveCustomFrames();
  frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
}

const std::vector<TCustomFrame*>& TCustomFrame::CustomFrames() { return LiveCustomFrames(); }

std::unique_ptr<TCustomFrameCommand> TCustomFrame::MakeCommand(TCustomPaletteAction action) {
  // The five preset actions share one command class and differ in the library functions they are
  // given.
  const auto preset = [this](TPresetCommandLibrary library) {
    return std::make_unique<TSelectPresetCommand>(std::move(library), FMessenger, Find<ILocalization>());
  };
  switch (action) {
  case TCustomPaletteAction::SelectBrush:
    return preset(BrushCommandLibrary(Find<IBrushLibrary>(), Find<IPresetPreview>()));
  case TCustomPaletteAction::SelectCaptured:
    return preset(CapturedCommandLibrary(Find<ICapturedLibrary>(), Find<IPresetPreview>()));
  case TCustomPaletteAction::SelectPaper:
    return preset(PaperCommandLibrary(Find<IPaperLibrary>(), Find<IPresetPreview>()));
  case TCustomPaletteAction::SelectImagestamp:
    return preset(ImagestampCommandLibrary(Find<IImagestampLibrary>(), Find<IPresetPreview>()));
  case TCustomPaletteAction::SelectGradient:
    return preset(GradientCommandLibrary(Find<IGradientLibrary>(), Find<IPresetPreview>()));
  case TCustomPaletteAction::SelectTool:
    return std::make_unique<TSelectToolCommand>(FTools, FToolHelper, Images(TPaletteImages::Tools));
  case TCustomPaletteAction::ClickMenu:
    return std::make_unique<TClickMenuCommand>(FMessenger);
  // None and any other action without a command end here; AddCommand reports the null as false.
  default:
    return nullptr;
  }
}

// Returns false before anything has changed if the command is invalid or has no command class, so
// the layout and FCommands stay in step.
bool TCustomFrame::AddCommand(const TCustomPaletteCommand& command) {
  if (!command.IsValid())
    return false;
  std::unique_ptr<TCustomFrameCommand> made = MakeCommand(command.Action);
  if (!made)
    return false;
  // Initialize creates the control, so it must run before the layout asks for it. Adding it to the
  // layout gives the control a parent widget, yet the command still deletes it.
  made->Initialize(FControlSize, command);
  FLayout->addWidget(made->Control());
  FCommands.push_back(std::move(made));
  UpdateAddButton();
  return true;
}

bool TCustomFrame::RemoveCommand() {
  if (FCommands.empty()) {
    UpdateAddButton();
    return false;
  }
  // Removes the command added last. Destroying it deletes its control, and Qt then takes the
  // deleted widget out of the layout.
  FCommands.pop_back();
  UpdateAddButton();
  return true;
}

int32_t TCustomFrame::GetCommandCount() const { return int32_t(FCommands.size()); }

QString TCustomFrame::GetCommandCaption(int32_t index) const {
  return index >= 0 && index < GetCommandCount() ? FCommands[size_t(index)]->Caption() : QString();
}

void TCustomFrame::SetControlSize(TCommandControlSize size) {
  if (size == FControlSize)
    return;
  // Stored first so that commands added later are created at the new size too.
  FControlSize = size;
  for (const std::unique_ptr<TCustomFrameCommand>& command : FCommands)
    command->SetSize(size);
  // Drops the cached size hints, which still describe the old buttons.
  FLayout->invalidate();
}

void TCustomFrame::ShowOptions() {
  if (!FCommandFactory)
    return;
  // The factory refuses the action while the user interaction is blocked and reports its failure.
  FCommandFactory->Execute(false, [this] {
    const std::optional<TCommandControlSize> size = FAskControlSize(FControlSize);
    if (!size)
      return;
    // The choice applies to every live custom palette, not just the one whose menu was used.
    for (TCustomFrame* frame : CustomFrames())
      frame->SetControlSize(*size);
  });
}

void TCustomFrame::SetTitle(const QString& value) { SetText(value); }

void TCustomFrame::Delete() {
  if (FPresetFile.isEmpty())
    return;
  QFile file(FPresetFile);
  // A file that is already gone counts as deleted. If removal fails, the exception leaves
  // FPresetFile set, so deletion can be tried again.
  if (file.exists() && !file.remove())
    throw ECustomPaletteFileError(QStringLiteral("Cannot delete custom palette preset file %1: %2").arg(FPresetFile, file.errorString()));
  // The empty path marks the palette as deleted: SaveSession then writes no file, which would
  // otherwise bring the palette back, and a second Delete does nothing.
  FPresetFile.clear();
}

bool TCustomFrame::LoadSession(const TSessionValues* values) {
  if (!values)
    return false;
  const auto found = values->find(ControlSizeKey);
  // The current size serves as the default: "big" selects Big, while an unknown text such as
  // "Huge" changes nothing.
  if (found != values->end())
    SetControlSize(StringToCommandControlSize(found->second, FControlSize));
  return true;
}

// Saves to two places: the control size goes into the session values, the title and commands into
// the palette's own file. Null values skip only the first part. A failed write is logged and
// returned as false, so the exception does not reach the caller.
bool TCustomFrame::SaveSession(TSessionValues* values) {
  if (values)
    (*values)[ControlSizeKey] = CommandControlSizeToString(FControlSize);
  if (FPresetFile.isEmpty())
    return true;
  TCustomPaletteData data;
  // Written in the order of FCommands, which is the order in which the constructor adds them
  // again.
  for (const std::unique_ptr<TCustomFrameCommand>& command : FCommands)
    data.emplace_back(CustomPaletteActionToString(command->Action()), command->Value());
  try {
    TCustomPalettesXMLWriter(GetTitle(), FID, data).WriteFile(FPresetFile, FShortVersion);
  } catch (const std::exception& e) {
    TLog<TCustomFrame>::Error(e, QStringLiteral("Custom palette %1 is not saved").arg(FPresetFile));
    return false;
  }
  return true;
}

// The button is offered just while the palette is empty, so each change to FCommands has to be
// followed by this call.
void TCustomFrame::UpdateAddButton() { FAddCommandBtn->setVisible(FCommands.empty()); }

// Deleting needs both a helper and at least one command, and the count changes after the menu is
// built, so this is worked out anew through the callback given to CreatePopupMenu.
void TCustomFrame::UpdatePopupMenu() { FMenuDeleteCommand->setEnabled(FHelperRegistered && !FCommands.empty()); }

void TCustomFrame::RunHelper(const std::function<void(IManageCustomPalettesHelper&)>& proc) {
  if (!FHelperRegistered)
    return;
  try {
    // The helper is resolved inside the try, so a failure to create it is handled like a failure
    // of proc. Nothing thrown here escapes into Qt's signal handling.
    proc(*Inject<IManageCustomPalettesHelper>());
  } catch (...) {
    if (FErrorHandler)
      FErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
}

// Stands for all custom palettes at once: their number changes at run time, so the live list is
// read on each call. The exceptions argument is not consulted.
void TCustomFrameBlockablePalette::BlockPalette(const TBlockExceptions&) {
  for (TCustomFrame* frame : TCustomFrame::CustomFrames())
    frame->BlockPalette();
}

void TCustomFrameBlockablePalette::UnblockPalette() {
  for (TCustomFrame* frame : TCustomFrame::CustomFrames())
    frame->UnblockPalette();
}

void RegisterCustomFrameTypes() {
  // A singleton is enough because the class works on the shared list of frames.
  TTypesRegistry::Add<IBlockablePalette, TCustomFrameBlockablePalette>(QStringLiteral("TCustomFrameBlockablePalette"))
      .AsSingleton();
}
