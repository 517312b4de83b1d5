/*
 * Keeps a list of rows in step with the THistory of the document whose id is in FDocumentID, and
 * turns a user's choice of row into a command. A change of active document arrives through
 * MessageListener, which stores the new id, empties the list and has Update build and select the
 * rows. User clicks and the step buttons end in the same place, HistoryViewChange, which sends the
 * UndoRedo command. FUpdateCount tells the two directions apart: while a TUpdateGuard holds it
 * above zero, a change of selection counts as the palette's own and sends no command.
 */
#include "ui/palettes/HistoryFrameUnit.h"

#include "commands/Velmira.Command.PurgeMemory.h"
#include "commands/Velmira.Command.UndoRedo.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "ui/controls/OVT.FMX.HistoryView.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// By THistoryEntryKind; an entry of the transform tool shows the default picture.
constexpr std::array<int, 15> EntryImages{0, 1, 2, 3, 9, 10, 8, 5, 14, 4, 6, 11, 12, 0, 7};

} // namespace

// The kind is the position in EntryImages, so a new kind needs its picture at the matching place.
// Kind 4 gives picture 9 and kind 14 gives 7; a kind of 15 or more, or a negative one, which the
// cast turns into a huge index, gives picture 0.
int HistoryEntryImageIndex(THistoryEntryKind kind) {
  const auto index = size_t(kind);
  return index < EntryImages.size() ? EntryImages[index] : 0;
}

// ============================================================================================
// THistoryFrame - Creation
// ============================================================================================

THistoryFrame::THistoryFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("history"), QStringLiteral("THistoryFrame"), container,
                    parent) {
  FDocuments = Inject<IDocuments>();
  FCommandFactory = Inject<ICommandFactory>();
  FMessenger = Inject<IMessenger>();
  CreateControls();
  // Set only after CreateControls, because from here on THistoryFrameAccess can reach Update,
  // which uses FHistoryView.
  TLiveFrame<THistoryFrame>::Set(this);
  // FDocumentID starts without a document, so the controls stay disabled until
  // ActiveDocumentChanged gets a real id.
  SetControlsEnabled(false);
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TDocumentsActiveChangedMessage>()});
}

THistoryFrame::~THistoryFrame() {
  // The frame leaves the live slot first, so that the access finds no half-destroyed frame. The
  // subscription has to end here too, since its lambda holds this.
  TLiveFrame<THistoryFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

void THistoryFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("History")));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  FHistoryView = new TOVTHistoryView(this);
  FHistoryView->setObjectName(QStringLiteral("HistoryView"));
  // The view gets its row count, ids and row contents through these three callbacks, each of which
  // looks the history up again. Without a document the count is 0.
  FHistoryView->OnGetItemsCount = [this] {
    const THistory* history = History();
    return history ? int(history->EntryCount()) : 0;
  };
  FHistoryView->OnCreateItem = [this](int index, TOVTHistoryViewItemID& id) { HistoryViewCreateItem(index, id); };
  FHistoryView->OnUpdateItem = [this](TOVTHistoryViewItem& item) { HistoryViewUpdateItem(item); };
  // Every route to a new selection, by mouse, keyboard or code, is meant to pass through
  // HistoryViewChange; the click handler only makes sure that the clicked row is selected.
  connect(FHistoryView, &QListWidget::itemSelectionChanged, this, &THistoryFrame::HistoryViewChange);
  connect(FHistoryView, &QListWidget::itemClicked, this, &THistoryFrame::HistoryViewItemClick);
  layout->addWidget(FHistoryView, 1);

  auto* bottomLayout = new QHBoxLayout;
  bottomLayout->setObjectName(QStringLiteral("BottomLayout"));
  const TOVTImageList buttonImages = Images(TPaletteImages::Buttons);
  FStepBackBtn = AddImageButton(*bottomLayout, "StepBackBtn", buttonImages, 2);
  FStepForwardBtn = AddImageButton(*bottomLayout, "StepForwardBtn", buttonImages, 3);
  FClearBtn = AddImageButton(*bottomLayout, "ClearBtn", buttonImages, 6);
  bottomLayout->addStretch(1);
  layout->addLayout(bottomLayout);
  connect(FStepBackBtn, &QAbstractButton::clicked, this, &THistoryFrame::StepBackBtnClick);
  connect(FStepForwardBtn, &QAbstractButton::clicked, this, &THistoryFrame::StepForwardBtnClick);
  connect(FClearBtn, &QAbstractButton::clicked, this, &THistoryFrame::ClearBtnClick);

  TOVTPopupMenu* menu = CreatePopupMenu([this] { FramePopupMenuPopup(); });
  FMenuStepForward = menu->addAction(_(QStringLiteral("Step Forward")), this, &THistoryFrame::StepForwardBtnClick);
  FMenuStepBackward = menu->addAction(_(QStringLiteral("Step Backward")), this, &THistoryFrame::StepBackBtnClick);
  menu->addSeparator();
  FMenuClear = menu->addAction(_(QStringLiteral("Clear")), this, &THistoryFrame::ClearBtnClick);
}

// ============================================================================================
// THistoryFrame - Following the document
// ============================================================================================

THistory* THistoryFrame::History() const {
  // The shared pointer is released on return, so the result is a borrowed pointer into the
  // document's data. Callers ask for it anew each time and must not store it.
  const std::shared_ptr<IDocument> document = FDocumentID != NoDocumentID ? FDocuments->Get(FDocumentID) : nullptr;
  return document && document->Data() ? &document->Data()->History() : nullptr;
}

void THistoryFrame::MessageListener(const TMessageBase& message) {
  if (const auto* changed = dynamic_cast<const TDocumentsActiveChangedMessage*>(&message))
    ActiveDocumentChanged(changed->ValueB());
}

void THistoryFrame::ActiveDocumentChanged(int32_t documentID) {
  if (documentID == FDocumentID)
    return;
  // The id changes before the list is emptied, since History and the row callbacks work from it.
  FDocumentID = documentID;
  SetControlsEnabled(documentID != NoDocumentID);
  {
    // Emptying the list can change the selection. Without the guard, HistoryViewChange could take
    // an old row for the user's choice and apply its index to the new document.
    TUpdateGuard guard(FUpdateCount);
    FHistoryView->ClearItems();
  }
  if (documentID != NoDocumentID)
    Update(TFrameUpdateOptions{TFrameUpdateOption::AllItems});
}

void THistoryFrame::SetControlsEnabled(bool enabled) {
  FHistoryView->setEnabled(enabled);
  FStepBackBtn->setEnabled(enabled);
  FStepForwardBtn->setEnabled(enabled);
  FClearBtn->setEnabled(enabled);
}

void THistoryFrame::Update(int32_t, TFrameUpdateOptions options) {
  const THistory* history = History();
  if (history == nullptr || history->EntryCount() == 0)
    return;
  // Under this guard SelectItem below refreshes the buttons through HistoryViewChange but sends no
  // UndoRedo command for an entry that is already current.
  TUpdateGuard guard(FUpdateCount);
  if (options.Contains(TFrameUpdateOption::AllItems))
    FHistoryView->BuildItems();
  // A negative index means that no entry is current, and then the selection is left alone.
  if (history->EntryIndex() >= 0)
    FHistoryView->SelectItem(TOVTHistoryViewItemID{FDocumentID, history->EntryIndex()});
}

// ============================================================================================
// THistoryFrame - View events
// ============================================================================================

void THistoryFrame::HistoryViewCreateItem(int index, TOVTHistoryViewItemID& id) {
  // An id pairs the document with the entry's index, so row 3 of one document never equals row 3
  // of another. Without a history the id stays as the view passed it.
  if (index >= 0 && History() != nullptr)
    id = TOVTHistoryViewItemID{FDocumentID, int32_t(index)};
}

void THistoryFrame::HistoryViewUpdateItem(TOVTHistoryViewItem& item) {
  const THistory* history = History();
  const int32_t index = item.ID().HistoryItem;
  // A row may outlive the document or the entry it was made for; such a row keeps its present text
  // and icon. With 5 entries, indexes 0 to 4 pass.
  if (item.ID().Document != FDocumentID || history == nullptr || index < 0 || index >= history->EntryCount())
    return;
  const THistoryEntry* entry = history->Entries(index);
  if (entry == nullptr)
    return;
  const int imageIndex = HistoryEntryImageIndex(entry->Kind());
  item.setText(entry->Caption());
  // The index is stored beside the icon because a QIcon does not tell which picture of the list it
  // came from.
  item.setData(ImageIndexRole, imageIndex);
  item.setIcon(Images(TPaletteImages::History).Icon(imageIndex));
}

void THistoryFrame::HistoryViewChange() {
  const THistory* history = History();
  const TOVTHistoryViewItem* selected = FHistoryView->GetSelectedItem();
  if (history == nullptr || selected == nullptr)
    return;
  const int32_t index = selected->ID().HistoryItem;
  const int32_t count = history->EntryCount();
  if (index < 0 || index >= count)
    return;
  {
    // This guard ends with its block, so the FUpdateCount test below sees only guards taken by
    // callers. With 5 entries and index 4, stepping back and clearing are enabled and stepping
    // forward is not; with a single entry all three are disabled.
    TUpdateGuard guard(FUpdateCount);
    FStepBackBtn->setEnabled(index > 0);
    FStepForwardBtn->setEnabled(index < count - 1);
    FClearBtn->setEnabled(count > 1);
  }
  // A selection the palette makes itself only refreshes the buttons.
  if (FUpdateCount > 0 || index == history->EntryIndex())
    return;
  // Held while the command runs, so that a selection made by an Update during it does not send a
  // second command. The history pointer is not used after this call, as the command may change the
  // history.
  TUpdateGuard guard(FUpdateCount);
  FCommandFactory->Execute(CommandNameToString(TCommandName::UndoRedo),
                           std::make_shared<TUndoRedoCommandParameter>(TUndoRedoCommandDirection::Specific, index));
}

void THistoryFrame::HistoryViewItemClick(QListWidgetItem* item) {
  // The cast relies on the view holding nothing but TOVTHistoryViewItem rows.
  auto* historyItem = static_cast<TOVTHistoryViewItem*>(item);
  if (historyItem != FHistoryView->GetSelectedItem() || !historyItem->isSelected())
    FHistoryView->SelectItem(historyItem);
}

// ============================================================================================
// THistoryFrame - Buttons and menu
// ============================================================================================

void THistoryFrame::SelectNeighbour(int32_t step) {
  // Moves only the selection; HistoryViewChange then sends the command. No guard may be taken
  // around SelectItem here, or the buttons would refresh and the document would stay where it is.
  if (FUpdateCount > 0)
    return;
  TOVTHistoryViewItem* selected = FHistoryView->GetSelectedItem();
  if (selected == nullptr)
    return;
  const int row = FHistoryView->row(selected);
  // The ends are checked by row: with 5 rows, a step of 1 from row 4 and a step of -1 from row 0
  // do nothing.
  if ((step < 0 && row <= 0) || (step > 0 && row >= FHistoryView->Count() - 1))
    return;
  // The neighbour is looked up by id, the same document with the entry index moved by step, so
  // from entry 3 a step of -1 asks for entry 2.
  TOVTHistoryViewItem* neighbour =
      FHistoryView->GetItem(TOVTHistoryViewItemID{selected->ID().Document, selected->ID().HistoryItem + step});
  FHistoryView->SelectItem(neighbour);
}

void THistoryFrame::StepBackBtnClick() { SelectNeighbour(-1); }

void THistoryFrame::StepForwardBtnClick() { SelectNeighbour(1); }

void THistoryFrame::ClearBtnClick() {
  if (FUpdateCount > 0)
    return;
  // The rows are not touched here; they follow when Update is called with AllItems.
  FCommandFactory->Execute(CommandNameToString(TCommandName::PurgeMemory),
                           std::make_shared<TPurgeMemoryCommandParameter>(TPurgeMemoryContent::Histories));
}

void THistoryFrame::FramePopupMenuPopup() {
  // The menu copies the buttons' states as it opens, so HistoryViewChange has only the buttons to
  // maintain.
  FMenuStepForward->setEnabled(FStepForwardBtn->isEnabled());
  FMenuStepBackward->setEnabled(FStepBackBtn->isEnabled());
  FMenuClear->setEnabled(FClearBtn->isEnabled());
}

// ============================================================================================
// Adapters
// ============================================================================================

void THistoryFrameAccess::Update(int32_t selectedItem, TFrameUpdateOptions options) {
  // Without a living frame the call is dropped, so callers need not know whether the palette is
  // open.
  if (THistoryFrame* frame = TLiveFrame<THistoryFrame>::Get())
    frame->Update(selectedItem, options);
}

void RegisterHistoryFrameTypes() {
  RegisterPaletteFrame<THistoryFrame>(QStringLiteral("THistoryFrame"), QStringLiteral("THistoryFrameBlockablePalette"));
  TTypesRegistry::Add<IHistoryFrame, THistoryFrameAccess>();
}
