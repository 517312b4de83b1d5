/*
 * Lists the saved selections of the active document with thumbnails and turns clicks into
 * commands. A message about the active document sets FDocumentID, and the other methods look the
 * document up by that id whenever they need it. The view pulls its rows through callbacks, and its
 * previews come from a cache that ValidatePreview fills. While FUpdateCount is above zero the
 * frame is changing its own controls, so list changes are not written back to the document and
 * clicks start no command. Other code refreshes the list through Update, by way of the adapter at
 * the end.
 */
#include "ui/palettes/SelectionsFrameUnit.h"

#include "commands/Velmira.Command.DeleteSelection.h"
#include "commands/Velmira.Command.LoadSelection.h"
#include "commands/Velmira.Command.NewSelection.h"
#include "commands/Velmira.Command.SaveSelection.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selections.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/DuplicateSelectionFormUnit.h"
#include "ui/palettes/LayersFrameUnit.h"
#include "ui/palettes/SelectionPropertiesFormUnit.h"
#include "ui/palettes/SelectionsFrameOptionsUnit.h"
#include "ui/palettes/SelectionsFrameUnit.DialogsHelper.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace SelectionsFrame {

// Shared by LoadSession and SaveSession; with a different text, sizes stored under the old key are
// no longer found.
const QString ThumbnailSizeKey = QStringLiteral("Selections.ThumbnailSize");


} // namespace SelectionsFrame

// ============================================================================================
// TSelectionsFrame - Creation
// ============================================================================================

TSelectionsFrame::TSelectionsFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("selections"), QStringLiteral("TSelectionsFrame"),
                    container, parent) {
  FDocuments = Inject<IDocuments>();
  FMessenger = Inject<IMessenger>();
  FPreferences = Find<IPreferences>();
  FCommandFactory = Inject<ICommandFactory>();
  FDialogHelper = Inject<TSelectionsDialogHelper>();
  FLocalization = Find<ILocalization>();
  // An empty result means the dialog was cancelled, and MenuFrameOptionsClick then leaves the view
  // and the cache as they are.
  OptionsDialog = [this](TOVTSelectionViewThumbnailSize size) -> std::optional<TOVTSelectionViewThumbnailSize> {
    TSelectionsFrameOptionsForm form(window());
    form.SetThumbnailSize(size);
    if (form.exec() != QDialog::Accepted)
      return std::nullopt;
    return form.GetThumbnailSize();
  };
  // Has to come before SetControlsEnabled, which dereferences the view and the buttons created
  // here.
  CreateControls();
  // The size it opens at where the layout gives it no place of its own, as the colour set's.
  setMinimumSize(230, 130);
  resize(230, 170);
  TLiveFrame<TSelectionsFrame>::Set(this);
  // Everything starts disabled until ActiveDocumentChanged reports a document.
  SetControlsEnabled(false);
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TDocumentsActiveChangedMessage>()});
  FPreviewGenerator = std::make_unique<TSelectionPreviewGenerator>(FDocuments, FPreferences);
  // The callback captures this, which is why the destructor takes it back.
  FPreviewCache.SetOnValidate([this](int32_t documentID, int32_t selectionID, TPreviewCacheBitmap& bitmap) {
    ValidatePreview(documentID, selectionID, bitmap);
  });
}

TSelectionsFrame::~TSelectionsFrame() {
  // From here on TSelectionsFrameAccess no longer finds this frame, so no Update arrives while it
  // is being torn down.
  TLiveFrame<TSelectionsFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  FSelectionView->viewport()->removeEventFilter(this);
  // The view is a child widget, deleted by the QWidget destructor after this class's members are
  // gone. A preview request arriving that late would reach a destroyed cache and generator, so the
  // callback is cut here.
  FSelectionView->OnGetItemPreview = {};
  FPreviewCache.SetOnValidate({});
  FPreviewCache.Clear();
}

void TSelectionsFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("Selections")));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  FSelectionView = new TOVTSelectionView(this);
  FSelectionView->setObjectName(QStringLiteral("SelectionView"));
  FSelectionView->SetThumbnailSize(TOVTSelectionViewThumbnailSize::Default);
  // The view keeps no list of its own to be synchronised: it asks for the count, then for an id
  // and a text per row. Without a document the count is 0, which gives an empty list.
  FSelectionView->OnGetItemsCount = [this] {
    const TSelections* selections = Selections();
    return selections ? int(selections->Count()) : 0;
  };
  FSelectionView->OnCreateItem = [this](int index, TOVTSelectionViewItemID& id) { SelectionViewCreateItem(index, id); };
  FSelectionView->OnUpdateItem = [this](TOVTSelectionViewItem& item) { SelectionViewUpdateItem(item); };
  FSelectionView->OnGetItemPreview = [this](TOVTSelectionViewItem& item) { return SelectionViewGetItemPreview(item); };
  // This signal also fires when code selects a row, not just for the user; SelectionViewChange
  // tells the two apart by FUpdateCount.
  connect(FSelectionView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { SelectionViewChange(); });
  // Qt delivers an item view's mouse events to its viewport, so a filter on the view itself would
  // miss them.
  FSelectionView->viewport()->installEventFilter(this);
  layout->addWidget(FSelectionView, 1);

  auto* bottomLayout = new QHBoxLayout;
  bottomLayout->setObjectName(QStringLiteral("BottomLayout"));
  const TOVTImageList buttonImages = Images(TPaletteImages::Buttons);
  FLoadBtn = AddImageButton(*bottomLayout, "LoadBtn", buttonImages, 4);
  FSaveBtn = AddImageButton(*bottomLayout, "SaveBtn", buttonImages, 23);
  FPropertiesBtn = AddImageButton(*bottomLayout, "PropertiesBtn", buttonImages, 9);
  FDuplicateBtn = AddImageButton(*bottomLayout, "DuplicateBtn", buttonImages, 7);
  FDeleteBtn = AddImageButton(*bottomLayout, "DeleteBtn", buttonImages, 6);
  FNewBtn = AddImageButton(*bottomLayout, "NewBtn", buttonImages, 5);
  bottomLayout->addStretch(1);
  layout->addLayout(bottomLayout);
  connect(FLoadBtn, &QAbstractButton::clicked, this, &TSelectionsFrame::LoadBtnClick);
  connect(FSaveBtn, &QAbstractButton::clicked, this, &TSelectionsFrame::SaveBtnClick);
  connect(FPropertiesBtn, &QAbstractButton::clicked, this, &TSelectionsFrame::MenuPropertiesClick);
  connect(FDuplicateBtn, &QAbstractButton::clicked, this, &TSelectionsFrame::MenuDuplicateClick);
  connect(FDeleteBtn, &QAbstractButton::clicked, this, &TSelectionsFrame::MenuDeleteClick);
  connect(FNewBtn, &QAbstractButton::clicked, this, &TSelectionsFrame::MenuNewClick);

  // The palette's menu and the row menu below reuse the handlers of the buttons, so a command
  // behaves the same from wherever it is started.
  TOVTPopupMenu* menu = CreatePopupMenu([this] { FramePopupMenuPopup(); });
  FMenuNew = menu->addAction(_(QStringLiteral("New Selection")), this, &TSelectionsFrame::MenuNewClick);
  FMenuDuplicate =
      menu->addAction(_(QStringLiteral("Duplicate Selection...")), this, &TSelectionsFrame::MenuDuplicateClick);
  FMenuDelete = menu->addAction(_(QStringLiteral("Delete Selection")), this, &TSelectionsFrame::MenuDeleteClick);
  menu->addSeparator();
  FMenuProperties =
      menu->addAction(_(QStringLiteral("Selection Properties...")), this, &TSelectionsFrame::MenuPropertiesClick);
  menu->addSeparator();
  FMenuFrameOptions =
      menu->addAction(_(QStringLiteral("Palette Options...")), this, &TSelectionsFrame::MenuFrameOptionsClick);

  // Opened by SelectionViewMouseUp on a right click. Its actions work on the document's active
  // selection and are not told which row was clicked.
  FItemPopupMenu = new TOVTPopupMenu(this);
  FItemPopupMenu->setObjectName(QStringLiteral("ItemPopupMenu"));
  FMenuPopupDuplicate =
      FItemPopupMenu->addAction(_(QStringLiteral("Duplicate Selection...")), this, &TSelectionsFrame::MenuDuplicateClick);
  FMenuPopupDelete =
      FItemPopupMenu->addAction(_(QStringLiteral("Delete Selection")), this, &TSelectionsFrame::MenuDeleteClick);
  FItemPopupMenu->addSeparator();
  FMenuPopupProperties = FItemPopupMenu->addAction(_(QStringLiteral("Selection Properties...")), this,
                                                   &TSelectionsFrame::MenuPropertiesClick);
  connect(FItemPopupMenu, &QMenu::aboutToShow, this, &TSelectionsFrame::ItemPopupMenuPopup);
}

// ============================================================================================
// TSelectionsFrame - Session
// ============================================================================================

bool TSelectionsFrame::LoadSession(const TSessionValues* values) {
  // A session without the key keeps the current size and still counts as loaded. The current size
  // is also passed as the fallback for converting the stored text.
  if (values == nullptr)
    return false;
  try {
    if (const auto found = values->find(SelectionsFrame::ThumbnailSizeKey); found != values->end())
      FSelectionView->SetThumbnailSize(StringToThumbnailSize(found->second, FSelectionView->ThumbnailSize()));
    return true;
  } catch (...) {
    return false;
  }
}

bool TSelectionsFrame::SaveSession(TSessionValues* values) {
  if (values == nullptr)
    return false;
  // An exception while storing is reported as false and does not leave this method.
  try {
    (*values)[SelectionsFrame::ThumbnailSizeKey] = ThumbnailSizeToString(FSelectionView->ThumbnailSize());
    return true;
  } catch (...) {
    return false;
  }
}

// ============================================================================================
// TSelectionsFrame - Following the document
// ============================================================================================

TDocumentData* TSelectionsFrame::Data() const {
  // The shared pointer ends with this call. The raw pointer handed back is good only as long as
  // something else keeps the document, so use it at once and don't store it in a member.
  const std::shared_ptr<IDocument> document = FDocumentID != NoDocumentID ? FDocuments->Get(FDocumentID) : nullptr;
  return document ? document->Data() : nullptr;
}

TSelections* TSelectionsFrame::Selections() const {
  TDocumentData* data = Data();
  return data ? &data->Selections() : nullptr;
}

TSelectionItem* TSelectionsFrame::ItemSelection(const TOVTSelectionViewItem& item) const {
  const TSelections* selections = Selections();
  // A row carries the id of the document it was built for. One left over from another document
  // gives null here, even if its selection id also exists in the current document.
  return selections && item.ID().Document == FDocumentID ? selections->GetByID(item.ID().Selection) : nullptr;
}

void TSelectionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* changed = dynamic_cast<const TDocumentsActiveChangedMessage*>(&message))
    ActiveDocumentChanged(changed->ValueB());
}

void TSelectionsFrame::ActiveDocumentChanged(int32_t documentID) {
  // A message repeating the current id skips the clearing, but the rows are still rebuilt below.
  if (documentID != FDocumentID) {
    FDocumentID = documentID;
    // The order matters: this enables all the controls, and UpdateButtons then turns off those
    // that have nothing to act on. The other way round, Load would be enabled for a document with
    // no saved selections.
    SetControlsEnabled(documentID != NoDocumentID);
    if (documentID != NoDocumentID)
      UpdateButtons();
    // Clearing can change the view's selection; the guard marks that as the frame's own doing.
    TUpdateGuard guard(FUpdateCount);
    FSelectionView->ClearItems();
  }
  if (documentID == NoDocumentID)
    return;
  const TSelections* selections = Selections();
  const TSelectionItem* active = selections ? selections->Active() : nullptr;
  // With AllItems alone Update does not use the id, so -1 does no harm when there is no active
  // selection.
  Update(active ? active->ID() : -1, TFrameUpdateOptions{TFrameUpdateOption::AllItems});
}

void TSelectionsFrame::SetControlsEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{FSelectionView, FLoadBtn, FNewBtn, FSaveBtn, FDeleteBtn,
                                                          FDuplicateBtn, FPropertiesBtn})
    control->setEnabled(enabled);
}

void TSelectionsFrame::UpdateButtons() {
  TUpdateGuard guard(FUpdateCount);
  const TDocumentData* data = Data();
  // Two different things are tested: the list of saved selections for these four buttons, and the
  // document's current selection for Save. A document with a current selection and an empty list
  // has Save enabled and the other four disabled. New and the view are left as SetControlsEnabled
  // set them.
  const bool saved = data != nullptr && data->Selections().Count() > 0;
  for (QWidget* control : std::initializer_list<QWidget*>{FLoadBtn, FDeleteBtn, FDuplicateBtn, FPropertiesBtn})
    control->setEnabled(saved);
  FSaveBtn->setEnabled(data != nullptr && data->Selection().IsPresent());
}

void TSelectionsFrame::Update(int32_t selectedItem, TFrameUpdateOptions options) {
  TSelections* selections = Selections();
  if (selections == nullptr)
    return;
  // Held to the end of the method, so the rows selected below are not written back as the active
  // selection.
  TUpdateGuard guard(FUpdateCount);
  // Clears the images of this document and leaves those of others cached. It comes before the rows
  // are rebuilt, so that they don't pick up old images.
  if (options.Contains(TFrameUpdateOption::AllPreviews))
    FPreviewCache.Clear(FDocumentID);
  if (options.Contains(TFrameUpdateOption::AllItems)) {
    FSelectionView->BuildItems();
    // Selecting a row leads to SelectionViewChange, which refreshes the buttons. With no active
    // selection no row is selected, so the buttons are refreshed directly.
    if (const TSelectionItem* active = selections->Active())
      FSelectionView->SelectItem(TOVTSelectionViewItemID{FDocumentID, active->ID()});
    else
      UpdateButtons();
  }
  const bool one = options.Contains(TFrameUpdateOption::Selected) ||
                   options.Contains(TFrameUpdateOption::SelectedItem) ||
                   options.Contains(TFrameUpdateOption::SelectedPreview);
  // The id is looked up only for the options that concern a single row. An id that is not in the
  // list ends the update here, after any work on all rows is done.
  const TSelectionItem* selection = one ? selections->GetByID(selectedItem) : nullptr;
  if (selection == nullptr)
    return;
  const TOVTSelectionViewItemID id{FDocumentID, selection->ID()};
  if (options.Contains(TFrameUpdateOption::Selected))
    FSelectionView->SelectItem(id);
  if (options.Contains(TFrameUpdateOption::SelectedItem)) {
    FSelectionView->UpdateItem(id, {TOVTSelectionViewUpdateOption::Properties});
    if (selection == selections->Active())
      UpdateButtons();
  }
  if (options.Contains(TFrameUpdateOption::SelectedPreview)) {
    // The cached image is dropped first; otherwise the row could be redrawn with the old one.
    FPreviewCache.Invalidate(FDocumentID, selection->ID());
    FSelectionView->UpdateItem(id, {TOVTSelectionViewUpdateOption::Preview});
  }
}

// ============================================================================================
// TSelectionsFrame - View events
// ============================================================================================

void TSelectionsFrame::SelectionViewCreateItem(int index, TOVTSelectionViewItemID& id) {
  const TSelections* selections = Selections();
  // For a negative index, or one without a selection, the id is left as the view passed it in.
  const TSelectionItem* selection = selections && index >= 0 ? selections->Get(index) : nullptr;
  if (selection != nullptr)
    id = TOVTSelectionViewItemID{FDocumentID, selection->ID()};
}

void TSelectionsFrame::SelectionViewUpdateItem(TOVTSelectionViewItem& item) {
  if (const TSelectionItem* selection = ItemSelection(item))
    item.setText(selection->Name());
}

QImage TSelectionsFrame::SelectionViewGetItemPreview(TOVTSelectionViewItem& item) {
  // Called by the view for its rows, so an exception is turned into a null image and doesn't pass
  // through the view's code.
  try {
    const QImage cached = FPreviewCache.Get(item.ID().Document, item.ID().Selection);
    // A null image from the cache is replaced by the generator's default picture for that
    // document.
    return !cached.isNull() ? cached : FPreviewGenerator->GetDefault(item.ID().Document, PreviewSize());
  } catch (...) {
    return QImage();
  }
}

QSize TSelectionsFrame::PreviewSize() const {
  // Previews are squares as high as a row: a row height of 48 asks for 48 by 48. Images cached for
  // one height therefore don't suit another.
  const int side = FSelectionView->RowHeight();
  return {side, side};
}

void TSelectionsFrame::ValidatePreview(int32_t documentID, int32_t selectionID, TPreviewCacheBitmap& bitmap) {
  // Set to false first, so each early return leaves the entry invalid; it becomes true only
  // together with an image. The document comes from the argument and not from FDocumentID, because
  // the cache holds entries by document.
  bitmap.Valid = false;
  const std::shared_ptr<IDocument> document = FDocuments->Get(documentID);
  const TDocumentData* data = document ? document->Data() : nullptr;
  if (data == nullptr || data->Selections().GetByID(selectionID) == nullptr)
    return;
  QImage image = FPreviewGenerator->Get(documentID, selectionID, PreviewSize());
  if (!image.isNull()) {
    bitmap.Image = std::move(image);
    bitmap.Valid = true;
  }
}

void TSelectionsFrame::SelectionViewChange() {
  TSelections* selections = Selections();
  const TOVTSelectionViewItem* item = FSelectionView->GetSelectedItem();
  const TSelectionItem* selection = item ? ItemSelection(*item) : nullptr;
  if (selection == nullptr)
    return;
  // Done before the guard is tested, because Update relies on this call to refresh the buttons
  // when it selects a row itself.
  UpdateButtons();
  // Above zero the row was selected by the frame to match the document, so there is nothing to
  // write back.
  if (FUpdateCount > 0)
    return;
  // If SetActive leads back into this frame, the raised count keeps a row change from setting the
  // active selection a second time.
  TUpdateGuard guard(FUpdateCount);
  selections->SetActive(selection);
}

void TSelectionsFrame::SelectionViewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  const TSelections* selections = Selections();
  if (FUpdateCount > 0 || selections == nullptr || selections->Count() == 0)
    return;
  // A click below the last row gives an invalid index and so a null item. The cast relies on the
  // model holding nothing but TOVTSelectionViewItem objects.
  auto* item =
      static_cast<TOVTSelectionViewItem*>(FSelectionView->ItemModel()->itemFromIndex(FSelectionView->indexAt(at)));
  if (item == nullptr || ItemSelection(*item) == nullptr)
    return;
  if (button == Qt::RightButton) {
    // The clicked row is selected before the menu opens, which makes it the active selection that
    // the menu's actions use. Without this, Delete would offer the previously active one.
    if (item != FSelectionView->GetSelectedItem())
      FSelectionView->SelectItem(item);
    FItemPopupMenu->Popup(QCursor::pos());
  } else if (button == Qt::LeftButton && modifiers.testFlag(Qt::ShiftModifier) &&
             item == FSelectionView->GetSelectedItem()) {
    // Shift with a left click on the selected row does the same as the Load button, with the same
    // checks.
    LoadBtnClick();
  }
}

bool TSelectionsFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FSelectionView->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    // The release is acted on but not consumed: the event still goes to the base class, whose
    // result is returned.
    SelectionViewMouseUp(mouse->button(), mouse->modifiers(), mouse->position().toPoint());
  }
  return TPaletteFrame::eventFilter(watched, event);
}

// ============================================================================================
// TSelectionsFrame - Commands
// ============================================================================================

QString TSelectionsFrame::NewSelectionName() const {
  const TDocumentData* data = Data();
  if (data == nullptr)
    return QStringLiteral("---");
  // The number comes from the document's statistics and not from the length of the list: a
  // SelectionCount of 3 gives "Selection 4". It is filled in after translation, so a translated
  // text can put %d wherever its language needs it.
  return _(QStringLiteral("Selection %d"))
      .replace(QStringLiteral("%d"), QString::number(data->Statistics().SelectionCount() + 1));
}

void TSelectionsFrame::MenuNewClick() {
  if (FUpdateCount > 0 || Data() == nullptr)
    return;
  FCommandFactory->Execute(CommandNameToString(TCommandName::NewSelection),
                           std::make_shared<TNewSelectionCommandParameter>(NewSelectionName()));
}

void TSelectionsFrame::SaveBtnClick() {
  if (FUpdateCount > 0 || Data() == nullptr)
    return;
  // Saves without asking for a name, using the same suggestion that New Selection would pass at
  // this moment.
  FCommandFactory->Execute(CommandNameToString(TCommandName::SaveSelection),
                           std::make_shared<TSaveSelectionCommandParameter>(FDocumentID, -1, NewSelectionName(),
                                                                            TZTKSelectionAddMode::Normal));
}

void TSelectionsFrame::LoadBtnClick() {
  const TSelections* selections = Selections();
  if (FUpdateCount > 0 || selections == nullptr || selections->Count() == 0)
    return;
  // The selection is named by its position in the list, while the rows of the view use ids.
  FCommandFactory->Execute(CommandNameToString(TCommandName::LoadSelection),
                           std::make_shared<TLoadSelectionCommandParameter>(FDocumentID, selections->ActiveIndex(),
                                                                            TZTKSelectionAddMode::Normal, false));
}

// Starts a command that brings its own dialog. TForm needs a constructor taking the documents, the
// localization and a parent widget, and has to derive from ICommandDialogForm.
template <class TForm>
void TSelectionsFrame::ExecuteSelectionDialog(TCommandName name) {
  const TSelections* selections = Selections();
  if (FUpdateCount > 0 || selections == nullptr || selections->Active() == nullptr)
    return;
  // The maker captures these copies and not the frame, so creating the form touches none of the
  // frame's members. The form then reads the active document for itself.
  std::shared_ptr<IDocuments> documents = FDocuments;
  std::shared_ptr<ILocalization> localization = FLocalization;
  QWidget* owner = window();
  FCommandFactory->Execute(CommandNameToString(name),
                           [documents, localization, owner]() -> std::unique_ptr<ICommandDialogForm> {
                             return std::make_unique<TForm>(documents, localization, owner);
                           });
}

void TSelectionsFrame::MenuDuplicateClick() {
  ExecuteSelectionDialog<TDuplicateSelectionForm>(TCommandName::DuplicateSelection);
}

void TSelectionsFrame::MenuPropertiesClick() {
  ExecuteSelectionDialog<TSelectionPropertiesForm>(TCommandName::SetSelectionProperties);
}

void TSelectionsFrame::MenuDeleteClick() {
  const TSelections* selections = Selections();
  if (FUpdateCount > 0 || selections == nullptr || selections->Active() == nullptr)
    return;
  FCommandFactory->Execute(false, [this] {
    // The selection is looked up again inside the callback, and the question is asked about the
    // one active at that time, not the one seen when the button was clicked.
    const TSelections* current = Selections();
    const TSelectionItem* active = current ? current->Active() : nullptr;
    if (active == nullptr || !FDialogHelper->DeleteSelection(*active))
      return;
    // This command is started from within the outer Execute call; the option asks for it to run
    // even though user interaction is blocked.
    FCommandFactory->Execute(CommandNameToString(TCommandName::DeleteSelection),
                             std::make_shared<TDeleteSelectionCommandParameter>(current->ActiveIndex()),
                             TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  });
}

void TSelectionsFrame::MenuFrameOptionsClick() {
  // Unlike the other commands, this one needs no document, since the thumbnail size belongs to the
  // view.
  if (FUpdateCount > 0)
    return;
  FCommandFactory->Execute(false, [this] {
    const std::optional<TOVTSelectionViewThumbnailSize> size = OptionsDialog(FSelectionView->ThumbnailSize());
    if (!size)
      return;
    // Clears the images of all documents, because they were drawn for the old row height. It comes
    // before the new size is set, so that rows redrawn at that size don't take old images.
    FPreviewCache.Clear();
    FSelectionView->SetThumbnailSize(*size);
  });
}

void TSelectionsFrame::FramePopupMenuPopup() {
  // The menu copies the state of the buttons each time it opens, which leaves the rules in
  // UpdateButtons and SetControlsEnabled. A new condition belongs there and not here.
  FMenuNew->setEnabled(FNewBtn->isEnabled());
  FMenuDuplicate->setEnabled(FDuplicateBtn->isEnabled());
  FMenuDelete->setEnabled(FDeleteBtn->isEnabled());
  FMenuProperties->setEnabled(FPropertiesBtn->isEnabled());
  FMenuFrameOptions->setEnabled(true);
}

void TSelectionsFrame::ItemPopupMenuPopup() {
  // The row menu follows the buttons in the same way.
  FMenuPopupDuplicate->setEnabled(FDuplicateBtn->isEnabled());
  FMenuPopupDelete->setEnabled(FDeleteBtn->isEnabled());
  FMenuPopupProperties->setEnabled(FPropertiesBtn->isEnabled());
}

// ============================================================================================
// Adapters
// ============================================================================================

void TSelectionsFrameAccess::Update(int32_t selectedItem, TFrameUpdateOptions options) {
  // With no live frame the request is dropped. Nothing is lost, as a frame builds its rows from
  // the document when it is told of the active one.
  if (TSelectionsFrame* frame = TLiveFrame<TSelectionsFrame>::Get())
    frame->Update(selectedItem, options);
}

void RegisterSelectionsFrameTypes() {
  RegisterPaletteFrame<TSelectionsFrame>(QStringLiteral("TSelectionsFrame"),
                                         QStringLiteral("TSelectionsFrameBlockablePalette"));
  TTypesRegistry::Add<ISelectionsFrame, TSelectionsFrameAccess>();
  // The frame's constructor injects this helper, so the registration has to run before the first
  // frame is created. As a singleton, one helper serves every request.
  TTypesRegistry::Add<TSelectionsDialogHelper, TSelectionsDialogHelper>().AsSingleton();
}
