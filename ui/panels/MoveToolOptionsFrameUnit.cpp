/*
 * Ties three controls and a layer popup to the move tool, which holds the settings. UpdateControls
 * copies the tool's values into the controls, and the change handlers carry a user's choice back
 * through WriteFrameSetting; both raise FUpdateCount, so a refresh does not write back into the
 * tool. MessageListener leaves the shared messages to ToolFrameMessage and turns the two warnings
 * into dialogs on the main thread. The popup is filled anew whenever it is about to show, and a
 * click on a layer runs a command instead of changing the document here.
 */
#include "ui/panels/MoveToolOptionsFrameUnit.h"

#include "commands/Velmira.Command.SetActiveLayer.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>

TMoveToolOptionsFrame::TMoveToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TMoveToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FDialogs = OptionalFrameService<IDialogs>(container);
  FDocuments = container.Resolve<IDocuments>();
  FCommandFactory = container.Resolve<ICommandFactory>();
  // Must be set before the first _() call below, which translates the captions through it; when it
  // is null they stay as written.
  FLocalization = OptionalFrameService<ILocalization>(container);
  resize(FrameSize);

  TOptionsRow row(this);
  FAutoSelectEnabledBox = row.AddCheckBox(QStringLiteral("AutoSelectEnabledBox"), _(QStringLiteral("Auto select:")));
  FAutoSelectBox = new TOVTComboBox(this);
  FAutoSelectBox->setObjectName(QStringLiteral("AutoSelectBox"));
  FAutoSelectBox->setFixedWidth(AutoSelectBoxWidth);
  FAutoSelectBox->addItems({_(QStringLiteral("Layer")), _(QStringLiteral("Group"))});
  FAutoSelectBox->setCurrentIndex(0);
  row.AddWidget(FAutoSelectBox);
  row.AddSeparator(QStringLiteral("Separator1"));
  FShowTransformBox =
      row.AddCheckBox(QStringLiteral("ShowTransformBox"), _(QStringLiteral("Show transform controls")));
  row.AddSeparator(QStringLiteral("Separator2"));
  row.Finish();

  // The check box carries None, which the list has no item for. With Group chosen (index 1),
  // clearing the box sends None but leaves the list at 1, so ticking it again sends Group, unless
  // a refresh came in between: UpdateControls shows None as index 0.
  connect(FAutoSelectEnabledBox, &QCheckBox::toggled, this, [this](bool checked) {
    if (FUpdateCount != 0)
      return;
    SetAutoSelect(checked ? AutoSelectOf(FAutoSelectBox->currentIndex()) : TMoveToolAutoSelect::None);
    FAutoSelectBox->setEnabled(checked);
  });
  connect(FAutoSelectBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { SetAutoSelect(AutoSelectOf(index)); });
  connect(FShowTransformBox, &QCheckBox::toggled, this, [this](bool checked) {
    WriteFrameSetting(FUpdateCount, [this, checked] {
      if (const auto tool = FToolsHelper->GetTool<IMoveTool>())
        tool->SetShowTransform(checked);
    });
  });
  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  connect(FToolPopupMenu, &QMenu::aboutToShow, this, [this] { ToolPopupMenuPopup(); });

  // A press on a transform handle is handed to the layer transform tool by the tools
  // themselves, which also make it the active tool; the frame only shows the warnings.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TMoveToolLayerLockedMessage>(), MessageClassOf<TMoveToolLayerEmptyMessage>(),
                     MessageClassOf<TToolsResetMessage>()});
  // Runs after the handlers are connected; the raised count keeps them quiet, and a frame made
  // late in a session shows the tool's present settings at once.
  UpdateControls();
}

// The subscribed listener captures this, so it has to be gone before the members it uses are
// destroyed.
TMoveToolOptionsFrame::~TMoveToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TMoveToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

int TMoveToolOptionsFrame::AutoSelectIndex(TMoveToolAutoSelect value) {
  return value == TMoveToolAutoSelect::Group ? 1 : 0;
}

// Searches with AutoSelectIndex, so the two mappings cannot drift apart. None shares index 0 with
// Layer and is left out of the search: 0 gives Layer, and -1, a list without a current item, gives
// None.
TMoveToolAutoSelect TMoveToolOptionsFrame::AutoSelectOf(int index) {
  for (const TMoveToolAutoSelect value : {TMoveToolAutoSelect::Group, TMoveToolAutoSelect::Layer})
    if (AutoSelectIndex(value) == index)
      return value;
  return TMoveToolAutoSelect::None;
}

void TMoveToolOptionsFrame::UpdateControls() {
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<IMoveTool>();
  if (!tool)
    return;
  const TMoveToolAutoSelect autoSelect = tool->GetAutoSelect();
  FAutoSelectEnabledBox->setChecked(autoSelect != TMoveToolAutoSelect::None);
  // Set here as well because the toggled handler, which otherwise does it, returns early while the
  // count is raised.
  FAutoSelectBox->setEnabled(FAutoSelectEnabledBox->isChecked());
  FAutoSelectBox->setCurrentIndex(AutoSelectIndex(autoSelect));
  FShowTransformBox->setChecked(tool->GetShowTransform());
}

void TMoveToolOptionsFrame::SetAutoSelect(TMoveToolAutoSelect value) {
  WriteFrameSetting(FUpdateCount, [this, value] {
    if (const auto tool = FToolsHelper->GetTool<IMoveTool>())
      tool->SetAutoSelect(value);
  });
}

void TMoveToolOptionsFrame::ToolPopupMenuPopup() {
  FToolPopupMenu->clear();
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  const TDocumentData* data = document ? document->Data() : nullptr;
  if (!data)
    return;
  const int32_t active = data->Layer().ActiveIndex();
  // Counts down so that the highest index comes first: three layers are listed as 2, 1, 0. Each
  // item keeps its layer index, not its place in the menu, since a null layer is skipped and would
  // shift the places.
  for (int32_t index = data->Layer().Count() - 1; index >= 0; --index) {
    const TPixelLayer* layer = data->Layer().GetLayer(index);
    if (!layer)
      continue;
    QAction* item = FToolPopupMenu->addAction(layer->Name());
    item->setData(index);
    item->setCheckable(true);
    item->setChecked(index == active);
    connect(item, &QAction::triggered, this, [this, index] { LayerItemClick(index); });
  }
}

void TMoveToolOptionsFrame::LayerItemClick(int32_t layerIndex) {
  // The index is the one the menu showed; the command refuses it when the layers have changed
  // so that it no longer names a layer.
  if (FUpdateCount != 0)
    return;
  // Asked for again rather than kept from the filling of the menu, so the command goes to the
  // document active at the click, and nothing happens when there is none.
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  if (!document)
    return;
  FCommandFactory->Execute(document, CommandNameToString(TCommandName::SetActiveLayer),
                           std::make_shared<TSetActiveLayerCommandParameter>(layerIndex));
}

void TMoveToolOptionsFrame::ShowMessage(const QString& text, TPreferencesEntry preference) {
  // The text and preference are captured by value, as the call may run after this method has
  // returned.
  Synchronize([this, text, preference] {
    if (FDialogs)
      FDialogs->MessageBox(text, TOVTMsgDlgType::Error, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK}, preference);
  });
}

void TMoveToolOptionsFrame::MessageListener(const TMessageBase& message) {
  // Of the five subscribed message classes, three end here even when they name another tool; the
  // two layer warnings come back as false and are told apart below.
  if (ToolFrameMessage(message, TToolName::Move, [this] { UpdateControls(); }, FToolPopupMenu))
    return;
  if (dynamic_cast<const TMoveToolLayerLockedMessage*>(&message)) {
    ShowMessage(_(QStringLiteral("Could not complete your request because the layer is locked.")),
                TPreferencesEntry::WarningLayerLocked);
  } else if (dynamic_cast<const TMoveToolLayerEmptyMessage*>(&message)) {
    ShowMessage(_(QStringLiteral("Could not complete your request because the selected area is empty.")),
                TPreferencesEntry::WarningEmptyContent);
  }
}
