/*
 * Builds a modal dialog that turns a choice of action and item into a TCustomPaletteCommand, plus
 * the access class through which callers open it. CommandBox picks an action by its position in
 * Actions(), and SetAction then shows that action's selector in the group box. On acceptance
 * ShowForm reads Command() and Target() from the dialog before it is destroyed. The selectors are
 * all created in the constructor and live as long as the dialog, so SetAction only swaps which one
 * is laid out and visible.
 */
#include "ui/palettes/custom/AddCustomPaletteFormUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.CustomPaletteCommands.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.GroupBox.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/palettes/custom/AddCustomPaletteFormUnit.MenuSelectorFrame.h"
#include "ui/palettes/custom/AddCustomPaletteFormUnit.ToolSelectorFrame.h"
#include "ui/palettes/custom/CustomFrameUnit.MainMenu.h"
#include "ui/presetmanager/PresetManagerFormUnit.BrushSelectorFrame.h"
#include "ui/presetmanager/PresetManagerFormUnit.PresetSelectorFrame.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Gives null for a service that is not registered, so that Resolve is only called for one the
// container has; the dialog then opens without that service.
template <class I>
std::shared_ptr<I> FindService(TContainer& container) {
  return container.HasService<I>() ? container.Resolve<I>() : nullptr;
}
} // namespace

// The position in this list is the row in CommandBox: row 2, for example, is SelectTool. A new
// action needs an entry here, a text at the same position in CommandBox, a selector in
// FSelectorFrames and a case in Command().
const std::vector<TCustomPaletteAction>& TAddCustomPaletteForm::Actions() {
  static const std::vector<TCustomPaletteAction> actions{
      TCustomPaletteAction::SelectBrush,      TCustomPaletteAction::ClickMenu,     TCustomPaletteAction::SelectTool,
      TCustomPaletteAction::SelectPaper,      TCustomPaletteAction::SelectImagestamp,
      TCustomPaletteAction::SelectCaptured,   TCustomPaletteAction::SelectGradient};
  return actions;
}

TAddCustomPaletteForm::TAddCustomPaletteForm(TContainer& container, QWidget* parent)
    : QDialog(parent), _(FindService<ILocalization>(container), QStringLiteral("AddCustomPaletteForm")) {
  setObjectName(QStringLiteral("AddCustomPaletteForm"));
  setWindowTitle(_(QStringLiteral("Custom Palette")));
  setFixedSize(ClientWidth, ClientHeight);

  auto* column = new QVBoxLayout(this);
  auto* fields = new QFormLayout();
  Label1 = new QLabel(_(QStringLiteral("Command:")), this);
  CommandBox = new TOVTComboBox(this);
  CommandBox->setObjectName(QStringLiteral("CommandBox"));
  // These texts must keep the order of Actions(), since the box's row is the only link between a
  // text and its action.
  CommandBox->addItems({_(QStringLiteral("Brush variant")), _(QStringLiteral("Shortcut")), _(QStringLiteral("Tool")),
                        _(QStringLiteral("Paper")), _(QStringLiteral("Imagestamp")), _(QStringLiteral("Captured")),
                        _(QStringLiteral("Gradient"))});
  fields->addRow(Label1, CommandBox);
  Label2 = new QLabel(_(QStringLiteral("Target:")), this);
  TargetBox = new TOVTComboBox(this);
  TargetBox->setObjectName(QStringLiteral("TargetBox"));
  fields->addRow(Label2, TargetBox);
  column->addLayout(fields);
  GroupBox = new TOVTGroupBox(_(QStringLiteral("Options")), this);
  GroupBox->setObjectName(QStringLiteral("GroupBox"));
  FCommandLayout = new QVBoxLayout(GroupBox);
  FCommandLayout->setContentsMargins(10, 24, 10, 10);
  column->addWidget(GroupBox, 1);
  const TPaletteDialogButtons buttons = AddPaletteDialogButtons(*this, *column, _, "OkBtn");
  OkBtn = buttons.Ok;
  CancelBtn = buttons.Cancel;

  const std::shared_ptr<IPaletteImages> images = FindService<IPaletteImages>(container);
  {
    ++FUpdateCount;
    FMenuSelector = new TMenuSelectorFrame(CustomPaletteMenuBar(), GroupBox);
    FToolSelector = new TToolSelectorFrame(FindService<ITools>(container),
                                           FindService<IKeyboardShortcutsEditorHelper>(container),
                                           images ? images->Get(TPaletteImages::Tools) : TOVTImageList(), GroupBox);
    const TSelectorFrameServices services = TSelectorFrameServices::FromContainer(container);
    // The brush and captured lists announce no selection: only this dialog reads them.
    FSelectorFrames = {
        {TCustomPaletteAction::SelectBrush, new TBrushSelectorFrame(GroupBox, false, services)},
        {TCustomPaletteAction::SelectCaptured,
         new TPresetSelectorFrame(GroupBox, TPresetSelectorPreset::Captured, false, services)},
        {TCustomPaletteAction::SelectPaper, new TPresetSelectorFrame(GroupBox, TPresetSelectorPreset::Paper, true, services)},
        {TCustomPaletteAction::SelectImagestamp,
         new TPresetSelectorFrame(GroupBox, TPresetSelectorPreset::Imagestamp, true, services)},
        {TCustomPaletteAction::SelectGradient,
         new TPresetSelectorFrame(GroupBox, TPresetSelectorPreset::Gradient, true, services)},
        {TCustomPaletteAction::SelectTool, FToolSelector},
        {TCustomPaletteAction::ClickMenu, FMenuSelector},
    };
    // FSelectorFrames must be filled by now: SetAction hides every selector in it and uses the
    // chosen one without a null check.
    SetAction(Actions().front());
    // Row 0 stands for a new palette, so the palette at FCustomPalettes[i] sits at row i + 1. Both
    // lists must be extended together, as the loop below does.
    TargetBox->addItem(_(QStringLiteral("New custom palette")));
    if (const std::shared_ptr<IPalettes> palettes = FindService<IPalettes>(container)) {
      for (IPalette* palette : palettes->GetAll()) {
        // The kind alone does not give access to ICustomPalette, so a palette is listed only when
        // the cast succeeds too. The pointers are not owned, and Target() dereferences them later,
        // so the palettes must outlive the dialog's use.
        auto* custom = dynamic_cast<ICustomPalette*>(palette);
        if (palette->GetKind() == TPaletteKind::Custom && custom) {
          FCustomPalettes.push_back(custom);
          TargetBox->addItem(palette->GetTitle());
        }
      }
    }
    TargetBox->setCurrentIndex(0);
    --FUpdateCount;
  }
  // Connected after the boxes are filled, so that only later changes of the row reach
  // CommandBoxChange.
  connect(CommandBox, &QComboBox::currentIndexChanged, this, [this] { CommandBoxChange(); });
  OkBtn->setFocus();
}

TAddCustomPaletteForm::~TAddCustomPaletteForm() = default;

QWidget* TAddCustomPaletteForm::SelectorOf(TCustomPaletteAction action) const {
  const auto found = FSelectorFrames.find(action);
  return found != FSelectorFrames.end() ? found->second : nullptr;
}

QUuid TAddCustomPaletteForm::SelectedPreset(TCustomPaletteAction action) const {
  // The cast goes from the widget to the interface its class may also implement. The tool and menu
  // frames derive from QWidget alone, so they yield the null identifier, as does an action without
  // a selector.
  const auto* selector = dynamic_cast<const IPresetSelector*>(SelectorOf(action));
  return selector ? selector->GetValue() : QUuid();
}

TCustomPaletteAction TAddCustomPaletteForm::Action() const {
  const int index = CommandBox->currentIndex();
  // A box without a current row reports -1, which falls back to the first action instead of
  // indexing the list.
  return index >= 0 && size_t(index) < Actions().size() ? Actions()[size_t(index)] : Actions().front();
}

void TAddCustomPaletteForm::SetAction(TCustomPaletteAction action) {
  const auto found = std::find(Actions().begin(), Actions().end(), action);
  const int index = found != Actions().end() ? int(found - Actions().begin()) : 0;
  // Changing the row emits currentIndexChanged, which would call back into SetAction through
  // CommandBoxChange. The raised count makes that handler return. It is a counter, not a flag,
  // because the constructor calls this method with the count already raised.
  ++FUpdateCount;
  CommandBox->setCurrentIndex(index);
  --FUpdateCount;
  // Removing a widget from the layout neither hides nor deletes it, so hide() is needed as well.
  // The selector stays a child of GroupBox and keeps its selection for when its action is chosen
  // again.
  for (const auto& [frameAction, selector] : FSelectorFrames) {
    FCommandLayout->removeWidget(selector);
    selector->hide();
  }
  QWidget* selector = SelectorOf(Actions()[size_t(index)]);
  FCommandLayout->addWidget(selector);
  selector->show();
}

void TAddCustomPaletteForm::CommandBoxChange() {
  if (FUpdateCount > 0)
    return;
  SetAction(Action());
}

// Reads the selector of the current action only; choices made in the other selectors have no
// effect on the result.
TCustomPaletteCommand TAddCustomPaletteForm::Command() const {
  switch (Action()) {
  case TCustomPaletteAction::SelectTool:
    return CreateToolCommand(FToolSelector->GetValue());
  case TCustomPaletteAction::ClickMenu:
    return TCustomPaletteCommand::CreateMenu(FMenuSelector->GetValue());
  case TCustomPaletteAction::SelectBrush:
    return TCustomPaletteCommand::CreateBrush(SelectedPreset(TCustomPaletteAction::SelectBrush));
  case TCustomPaletteAction::SelectCaptured:
    return TCustomPaletteCommand::CreateCaptured(SelectedPreset(TCustomPaletteAction::SelectCaptured));
  case TCustomPaletteAction::SelectPaper:
    return TCustomPaletteCommand::CreatePaper(SelectedPreset(TCustomPaletteAction::SelectPaper));
  case TCustomPaletteAction::SelectImagestamp:
    return TCustomPaletteCommand::CreateImagestamp(SelectedPreset(TCustomPaletteAction::SelectImagestamp));
  case TCustomPaletteAction::SelectGradient:
    return TCustomPaletteCommand::CreateGradient(SelectedPreset(TCustomPaletteAction::SelectGradient));
  default:
    return TCustomPaletteCommand::Empty();
  }
}

QString TAddCustomPaletteForm::Target() const {
  const int index = TargetBox->currentIndex();
  // Row 0 and a box without a current row both mean a new palette. Otherwise the row is shifted
  // back by one: row 2 gives FCustomPalettes[1].
  if (TargetBox->count() < 2 || index <= 0 || size_t(index - 1) >= FCustomPalettes.size())
    return QString();
  return FCustomPalettes[size_t(index - 1)]->ID();
}

void TAddCustomPaletteForm::SetTargetEnabled(bool enabled) {
  Label2->setEnabled(enabled);
  TargetBox->setEnabled(enabled);
}

bool TAddCustomPaletteFormAccess::Show(TCustomPaletteAction action, QString& target, TCustomPaletteCommand& command) {
  return ShowForm(action, true, target, command);
}

bool TAddCustomPaletteFormAccess::Show(QString& target, TCustomPaletteCommand& command) {
  return ShowForm(TAddCustomPaletteForm::Actions().front(), true, target, command);
}

bool TAddCustomPaletteFormAccess::Show(TCustomPaletteCommand& command) {
  // The caller takes no target, so the box is disabled and this local only satisfies ShowForm's
  // signature.
  QString target;
  return ShowForm(TAddCustomPaletteForm::Actions().front(), false, target, command);
}

// Returns true only when the dialog was accepted; on cancel, target and command keep the values
// the caller passed in.
bool TAddCustomPaletteFormAccess::ShowForm(TCustomPaletteAction action, bool targetEnabled, QString& target,
                                           TCustomPaletteCommand& command) {
  TLog<TAddCustomPaletteFormAccess>::Info("Showing");
  bool accepted = false;
  // The lambda writes to this function's locals and the caller's arguments by reference, which
  // relies on Synchronize returning only after it has run.
  TMainThread::Synchronize([&] {
    TAddCustomPaletteForm form(FContainer, CustomPaletteMainWindow());
    // Called after construction, which has already selected the first action, so the requested one
    // replaces it before the dialog appears.
    form.SetAction(action);
    form.SetTargetEnabled(targetEnabled);
    if (form.exec() != QDialog::Accepted)
      return;
    target = targetEnabled ? form.Target() : QString();
    command = form.Command();
    accepted = true;
  });
  return accepted;
}

void RegisterAddCustomPaletteFormTypes() {
  TTypesRegistry::Add(typeid(IAddCustomPaletteForm), typeid(TAddCustomPaletteFormAccess), QString(),
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Converting to the interface before the pointer becomes shared_ptr<void>
                        // fixes which address is stored: whoever casts it back must cast to
                        // IAddCustomPaletteForm, the type registered here.
                        std::shared_ptr<IAddCustomPaletteForm> access =
                            std::make_shared<TAddCustomPaletteFormAccess>(container);
                        return access;
                      });
}
