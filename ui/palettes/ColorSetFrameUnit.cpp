/*
 * Connects two swatch views, two buttons and a popup menu to the colour-set library and the colour
 * history. The views are given only a swatch count and fetch their colours through GetSwatch.
 * FUpdateCount is the state everything shares: while it is above zero, new actions are refused and
 * messages about a changed set are ignored, so an action that changes the set refreshes the views
 * itself. Changes made elsewhere arrive through MessageListener, which hands the refresh to the
 * main thread. The menu's list of files follows TColorSets through its OnChanged callback.
 */
#include "ui/palettes/ColorSetFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.ColorSetFolders.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.FileDialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/CaptureColorSetFormUnit.h"
#include "ui/palettes/ColorSetFrameOptionsFormUnit.h"
#include "ui/palettes/SortColorSetFormUnit.h"
#include "ui/palettes/Velmira.Palettes.ColorSelector.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <array>

namespace ColorSetFrame {

const QString SwatchSizeKey = QStringLiteral("ColorSet.SwatchSize");
// The position in this table is the numeric value of TOVTColorSetViewSwatchSize: LoadSession casts
// the index to the enum and SaveSession does the reverse. The order must therefore stay in step
// with the enum.
constexpr std::array<const char*, 3> SwatchSizeNames{"Tiny", "Small", "Large"};

// Raises an update count shared with the sort's worker for the guard's lifetime.
class TAtomicUpdateGuard {
public:
  // Guards nest: RunAction raises the count to 1, UpdateViews inside it to 2, and leaving both
  // brings it back to 0. The destructor lowers it on an exception as well, so a failed action does
  // not leave the palette locked.
  explicit TAtomicUpdateGuard(std::atomic<int32_t>& count) : FCount(count) { ++FCount; }
  ~TAtomicUpdateGuard() { --FCount; }
  // A copy would lower the count a second time for a single raise.
  TAtomicUpdateGuard(const TAtomicUpdateGuard&) = delete;
  TAtomicUpdateGuard& operator=(const TAtomicUpdateGuard&) = delete;

private:
  std::atomic<int32_t>& FCount;
};


} // namespace ColorSetFrame

// ============================================================================================
// TColorSetFrame - Creation
// ============================================================================================

TColorSetFrame::TColorSetFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("colorset"), QStringLiteral("TColorSetFrame"), container,
                    parent) {
  // The services taken with Inject are used further down without a null test.
  FMessenger = Inject<IMessenger>();
  FColorSetLibrary = Inject<IColorSetLibrary>();
  FColors = Inject<IColors>();
  FCommandFactory = Inject<ICommandFactory>();
  FDialogs = Inject<IDialogs>();
  FDocuments = Inject<IDocuments>();
  FColorsHistory = Inject<IColorsHistory>();
  // Progress and file dialogs may be absent, so the code that uses them tests the pointers first.
  FProgress = Find<IProgress>();
  FFileDialogs = Find<IColorSetFileDialogs>();
  FLocalization = Find<ILocalization>();
  QString standardFolder;
  if (const std::shared_ptr<IColorSetFolders> folders = Find<IColorSetFolders>()) {
    standardFolder = folders->StandardFolder();
    FUserFolder = folders->UserFolder();
  }
  // If no folder service is found, both names stay empty and TColorSets skips them, which leaves
  // the file list empty.
  FColorSets = std::make_unique<TColorSets>(Find<IStandardResources>(), standardFolder, FUserFolder);
  SortDialog = [this]() -> std::optional<TSortChoice> {
    TSortColorSetForm form(FLocalization, window());
    // The form lives only inside this call, so the choice is copied out of it before it is
    // destroyed.
    if (form.exec() != QDialog::Accepted)
      return std::nullopt;
    return TSortChoice{form.Order(), form.Dsc()};
  };
  OptionsDialog = [this](TOVTColorSetViewSwatchSize size) -> std::optional<TOVTColorSetViewSwatchSize> {
    TColorSetFrameOptionsForm form(FLocalization, window());
    form.SetSwatchSize(size);
    if (form.exec() != QDialog::Accepted)
      return std::nullopt;
    return form.SwatchSize();
  };
  setMinimumSize(230, 130);
  resize(230, 170);
  CreateControls();
  TLiveFrame<TColorSetFrame>::Set(this);
  // Subscribing comes after CreateControls because the listener reaches the views and buttons
  // through UpdateViews.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TColorSetChangedMessage>(),
                     MessageClassOf<TColorsHistoryChanged>()});
  InitColorSets();
}

// The listener captures this, so the subscriptions are ended here, while the members it uses still
// exist.
TColorSetFrame::~TColorSetFrame() {
  TLiveFrame<TColorSetFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

void TColorSetFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("Color Set")));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 4, 0, 0);
  layout->setSpacing(4);

  // Both views share the same three handlers; the sender passed along tells the handlers whether
  // the set or the recent colours are meant.
  const auto setUp = [this](TOVTColorSetView* view, const char* name) {
    view->setObjectName(QString::fromLatin1(name));
    view->OnGetSwatch = [this](QWidget* sender, int index) {
      return GetSwatch(static_cast<TOVTColorSetView*>(sender), index);
    };
    view->OnSelectSwatch = [this](QWidget* sender, int index) {
      SelectSwatch(static_cast<TOVTColorSetView*>(sender), index);
    };
    view->OnSwatchHover = [this](QWidget* sender, int index) {
      SwatchHover(static_cast<TOVTColorSetView*>(sender), index);
    };
  };
  FRecentView = new TOVTColorSetView(this);
  setUp(FRecentView, "RecentView");
  FRecentView->setFixedHeight(15);
  layout->addWidget(FRecentView);
  FColorSetView = new TOVTColorSetView(this);
  setUp(FColorSetView, "ColorSetView");
  // The stretch gives the set's view all the height the fixed recent row and the buttons leave
  // over.
  layout->addWidget(FColorSetView, 1);

  auto* bottomLayout = new QHBoxLayout;
  bottomLayout->setObjectName(QStringLiteral("BottomLayout"));
  bottomLayout->setContentsMargins(0, 0, 0, 0);
  const TOVTImageList buttonImages = Images(TPaletteImages::Buttons);
  FAddBtn = AddImageButton(*bottomLayout, "AddBtn", buttonImages, 5);
  FDeleteBtn = AddImageButton(*bottomLayout, "DeleteBtn", buttonImages, 6);
  for (QWidget* button : std::initializer_list<QWidget*>{FAddBtn, FDeleteBtn})
    button->setFixedSize(23, 22);
  bottomLayout->addStretch(1);
  layout->addLayout(bottomLayout);
  connect(FAddBtn, &QAbstractButton::clicked, this, &TColorSetFrame::AddBtnClick);
  connect(FDeleteBtn, &QAbstractButton::clicked, this, &TColorSetFrame::DeleteBtnClick);

  TOVTPopupMenu* menu = CreatePopupMenu([this] { FramePopupMenuPopup(); });
  FMenuCaptureNewSet =
      menu->addAction(_(QStringLiteral("Capture Color Set...")), this, &TColorSetFrame::MenuCaptureNewSetClick);
  menu->addSeparator();
  FMenuAdd = menu->addAction(_(QStringLiteral("Add Color")), this, &TColorSetFrame::AddBtnClick);
  menu->addSeparator();
  FMenuResetSet = menu->addAction(_(QStringLiteral("Reset Color Set...")), this, &TColorSetFrame::MenuResetSetClick);
  FMenuSaveSet = menu->addAction(_(QStringLiteral("Save Color Set...")), this, &TColorSetFrame::MenuSaveSetClick);
  // Load and replace share one handler and differ only in the flag: true appends to the present
  // set, false replaces it.
  FMenuLoadSet = menu->addAction(_(QStringLiteral("Load Color Set...")), this, [this] { MenuLoadSetClick(true); });
  FMenuReplaceSet =
      menu->addAction(_(QStringLiteral("Replace Color Set...")), this, [this] { MenuLoadSetClick(false); });
  FMenuSortSet = menu->addAction(_(QStringLiteral("Sort Color Set...")), this, &TColorSetFrame::MenuSortSetClick);
  menu->addSeparator();
  FMenuFrameOptions =
      menu->addAction(_(QStringLiteral("Palette Options...")), this, &TColorSetFrame::MenuFrameOptionsClick);
  // The entries for the colour-set files are added below this separator by ColorSetsChanged, so it
  // has to be the last fixed item.
  FMenuSeparator4 = menu->addSeparator();
  // Without the file dialogs there is nothing to choose a file with.
  for (QAction* action : {FMenuSaveSet, FMenuLoadSet, FMenuReplaceSet})
    action->setVisible(FFileDialogs != nullptr);
}

void TColorSetFrame::InitColorSets() {
  if (!FUserFolder.isEmpty()) {
    // Creates the folder with any missing parents. The save dialog starts there, so a set saved in
    // the suggested place is found by the next listing.
    QDir().mkpath(FUserFolder);
    if (FFileDialogs)
      FFileDialogs->SaveDialog().SetInitialDir(FUserFolder);
  }
  // The callback is set before the first Update; otherwise that listing would not reach the menu.
  FColorSets->OnChanged = [this] { ColorSetsChanged(); };
  FColorSets->Update();
}

// ============================================================================================
// TColorSetFrame - Views
// ============================================================================================

void TColorSetFrame::UpdateViews(bool setView, bool recent) {
  // The count is raised while the views change, so a selection they report in the meantime is
  // ignored by SelectSwatch.
  ColorSetFrame::TAtomicUpdateGuard guard(FUpdateCount);
  if (setView)
    FColorSetView->SetSwatchCount(FColorSetLibrary->SwatchCount());
  if (recent)
    FRecentView->SetSwatchCount(FColorsHistory->ItemCount());
  FAddBtn->setEnabled(true);
  // One swatch has to remain, so deleting is offered only from two upwards; DeleteBtnClick checks
  // this again when it runs.
  FDeleteBtn->setEnabled(FColorSetLibrary->SwatchCount() > 1);
}

// The index is checked against the present list rather than the view's count, which may lag
// behind. A result of 0 means no colour, and both SelectSwatch and SwatchHover test for it, so
// ToAlphaColor must give a non-zero value even for black.
QRgb TColorSetFrame::GetSwatch(const TOVTColorSetView* view, int index) {
  try {
    if (view == FColorSetView && index >= 0 && index < FColorSetLibrary->SwatchCount())
      return ToAlphaColor(FColorSetLibrary->GetSwatch(index));
    if (view == FRecentView && index >= 0 && index < FColorsHistory->ItemCount())
      return ToAlphaColor(FColorsHistory->GetItem(index));
  } catch (const EVelmiraError&) {
    // The list shrank meanwhile: no colour.
  }
  return 0;
}

void TColorSetFrame::SelectSwatch(const TOVTColorSetView* view, int index) {
  if (FUpdateCount != 0)
    return;
  const QRgb swatch = GetSwatch(view, index);
  if (swatch == 0)
    return;
  // With the count raised, messages about the set are ignored during these calls. The history's
  // message is not, and it is what refreshes the recent row after AddItem.
  ColorSetFrame::TAtomicUpdateGuard guard(FUpdateCount);
  const TColorRGB8 color = ToColorRGB8(swatch);
  FColors->SetActiveColor(color);
  FColorsHistory->AddItem(color);
}

void TColorSetFrame::SwatchHover(const TOVTColorSetView* view, int index) {
  // The info palette is looked up on every hover, as it may not exist at the moment.
  const std::shared_ptr<IInfoFrame> info = Find<IInfoFrame>();
  if (!info)
    return;
  const QRgb swatch = GetSwatch(view, index);
  // An index without a colour clears the display: the flag is false and the black is only a
  // filler.
  if (swatch != 0)
    info->UpdateColor(true, ToColorRGB8(swatch));
  else
    info->UpdateColor(false, TColorRGB8{0, 0, 0});
}

// ============================================================================================
// TColorSetFrame - Actions
// ============================================================================================

void TColorSetFrame::RunAction(std::function<void()> action) {
  // The count is tested here but raised inside the command, so it covers exactly the time the
  // action runs. A click that comes while another action is running is dropped, not queued.
  if (FUpdateCount != 0)
    return;
  FCommandFactory->Execute(false, [this, action = std::move(action)] {
    ColorSetFrame::TAtomicUpdateGuard guard(FUpdateCount);
    action();
  });
}

void TColorSetFrame::AddBtnClick() {
  RunAction([this] {
    FColorSetLibrary->AddSwatch(FColors->GetActiveColor());
    // The view needs the new count before it can scroll to the new end.
    UpdateViews(true, false);
    FColorSetView->ScrollToBottom();
  });
}

void TColorSetFrame::DeleteBtnClick() {
  RunAction([this] {
    // The count is read when the command runs, not when the button was clicked. With five
    // swatches, index 4 goes and four remain; with one, nothing happens.
    const int32_t count = FColorSetLibrary->SwatchCount();
    if (count < 2)
      return;
    FColorSetLibrary->DeleteSwatch(count - 1);
    UpdateViews(true, false);
    FColorSetView->ScrollToBottom();
  });
}

void TColorSetFrame::FramePopupMenuPopup() {
  // Each step tolerates a missing object: without a document, its data or an active layer the
  // pointer ends up null and capturing is disabled. A layer of any style but Pixel disables it
  // too.
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  const TDocumentData* data = document ? document->Data() : nullptr;
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  FMenuCaptureNewSet->setEnabled(layer != nullptr && layer->Style() == TLayerStyle::Pixel);
}

void TColorSetFrame::MenuCaptureNewSetClick() {
  if (FUpdateCount != 0 || !FDocuments->GetActive())
    return;
  ColorSetFrame::TAtomicUpdateGuard guard(FUpdateCount);
  // The dialog's maker copies the localization and the window pointer instead of capturing this,
  // so it does not depend on the frame.
  std::shared_ptr<ILocalization> localization = FLocalization;
  QWidget* owner = window();
  FCommandFactory->Execute(CommandNameToString(TCommandName::CaptureColorSet),
                           [localization, owner]() -> std::unique_ptr<ICommandDialogForm> {
                             return std::make_unique<TCaptureColorSetForm>(localization, owner);
                           });
}

void TColorSetFrame::AskAndLoad(const QString& message, const std::function<void(bool append)>& load) {
  const int answer = FDialogs->MessageBox(
      message, TOVTMsgDlgType::Confirmation,
      TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::Append, TOVTMsgDlgBtn::Cancel});
  // Anything but Yes or Append, including Cancel, leaves the set untouched.
  if (answer != ModalResult::Yes && answer != ModalResult::Append)
    return;
  load(answer == ModalResult::Append);
  // The callers run with the count raised, so the message about the changed set is ignored and the
  // views have to be refreshed here.
  UpdateViews(true, false);
}

void TColorSetFrame::MenuResetSetClick() {
  RunAction([this] {
    AskAndLoad(_(QStringLiteral("Replace current color set with with the default colors?")),
               [this](bool append) { FColorSetLibrary->LoadDefault(append); });
  });
}

void TColorSetFrame::MenuSaveSetClick() {
  if (!FFileDialogs)
    return;
  RunAction([this] {
    IDocumentSaveDialog& dialog = FFileDialogs->SaveDialog();
    if (!dialog.Execute())
      return;
    FColorSetLibrary->SaveToFile(dialog.FileName());
    // Listing the files again brings the newly saved one into the menu. The set itself has not
    // changed, so the views are left alone.
    FColorSets->Update();
  });
}

void TColorSetFrame::MenuLoadSetClick(bool append) {
  if (!FFileDialogs)
    return;
  RunAction([this, append] {
    // There is no question about replacing or appending here, since the chosen menu item has
    // already settled it. Only the first file is used if the dialog returns several.
    IDocumentOpenDialog& dialog = FFileDialogs->OpenDialog();
    if (!dialog.Execute() || dialog.FileNames().isEmpty())
      return;
    FColorSetLibrary->LoadFromFile(dialog.FileNames().first(), append);
    UpdateViews(true, false);
  });
}

void TColorSetFrame::MenuSortSetClick() {
  if (FUpdateCount != 0)
    return;
  // Sorting takes two commands: the outer one asks for the order, and only if that is confirmed
  // does the inner one sort in the background. The outer one leaves the count alone.
  FCommandFactory->Execute(false, [this] {
    const std::optional<TSortChoice> choice = SortDialog();
    if (!choice)
      return;
    std::weak_ptr<IColorSetLibrary> library = FColorSetLibrary;
    const QString text = _(QStringLiteral("Processing command"));
    // The worker holds the frame only through calls handed back to the main thread.
    FCommandFactory->Execute(
        true,
        [this, choice = *choice, text] {
          // The guard sits inside the worker's task, so it covers the sort itself however soon
          // Execute returns.
          ColorSetFrame::TAtomicUpdateGuard guard(FUpdateCount);
          if (FProgress)
            FProgress->Show(text, 0);
          try {
            FColorSetLibrary->SortSwatches(choice.Order, choice.Dsc);
          } catch (...) {
            // The progress display is closed on failure as well, and the exception then travels on
            // to the command factory. The refresh below is skipped in that case.
            if (FProgress)
              FProgress->Hide();
            throw;
          }
          if (FProgress)
            FProgress->Hide();
          // Widgets may be touched only on the main thread, so the refresh is handed over to it.
          Synchronize([this] { UpdateViews(true, false); });
        },
        TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  });
}

void TColorSetFrame::MenuFrameOptionsClick() {
  RunAction([this] {
    // The dialog opens with the present size selected; cancelling returns nothing and keeps it.
    const std::optional<TOVTColorSetViewSwatchSize> size = OptionsDialog(FColorSetView->SwatchSize());
    if (size)
      FColorSetView->SetSwatchSize(*size);
  });
}

void TColorSetFrame::ColorSetsChanged() {
  FMenuSeparator4->setVisible(FColorSets->Count() > 0);
  for (QAction* action : FMenuColorSets) {
    PopupMenu()->removeAction(action);
    // QWidget's removeAction only detaches the action, so it is deleted here, or it would stay
    // alive as a child until its parent goes.
    delete action;
  }
  FMenuColorSets.clear();
  for (int index = 0; index < FColorSets->Count(); ++index) {
    QAction* action =
        PopupMenu()->addAction(QFileInfo(FColorSets->Files(index)).completeBaseName(), this,
                               [this, index] { MenuColorSetsClick(index); });
    action->setData(index);
    FMenuColorSets.push_back(action);
  }
}

void TColorSetFrame::MenuColorSetsClick(int index) {
  if (index < 0 || index >= FColorSets->Count())
    return;
  // The name is copied because Files returns a reference into the list, and a later Update would
  // clear it before the action is done with it.
  const QString file = FColorSets->Files(index);
  RunAction([this, file] {
    // The file name goes in after translation, so a translated text must keep the %s. The question
    // shows the name without its folder, while the load uses the full path.
    const QString message = _(QStringLiteral("Replace current color set with the swatches from \"%s\"?"))
                                .replace(QStringLiteral("%s"), QFileInfo(file).fileName());
    AskAndLoad(message, [this, file](bool append) { FColorSetLibrary->LoadFromFile(file, append); });
  });
}

// ============================================================================================
// TColorSetFrame - Messages and session
// ============================================================================================

void TColorSetFrame::MessageListener(const TMessageBase& message) {
  // The end of session start-up refreshes both views. A changed set is skipped while the frame is
  // busy, since its own actions refresh the view; a changed history never is, because SelectSwatch
  // leaves that refresh to this message.
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { UpdateViews(true, true); });
  } else if (dynamic_cast<const TColorSetChangedMessage*>(&message) != nullptr) {
    if (FUpdateCount == 0)
      Synchronize([this] { UpdateViews(true, false); });
  } else if (dynamic_cast<const TColorsHistoryChanged*>(&message) != nullptr) {
    Synchronize([this] { UpdateViews(false, true); });
  }
}

// Only a missing values object or an exception counts as failure. A missing key returns true and
// keeps the present size.
bool TColorSetFrame::LoadSession(const TSessionValues* values) {
  if (values == nullptr)
    return false;
  try {
    const auto found = values->find(ColorSetFrame::SwatchSizeKey);
    if (found == values->end())
      return true;
    // The comparison ignores case, so "small" matches index 1 and sets the size with the value 1.
    // Unknown text matches no name and changes nothing.
    for (size_t i = 0; i < ColorSetFrame::SwatchSizeNames.size(); ++i)
      if (found->second.compare(QLatin1String(ColorSetFrame::SwatchSizeNames[i]), Qt::CaseInsensitive) == 0)
        FColorSetView->SetSwatchSize(TOVTColorSetViewSwatchSize(i));
    return true;
  } catch (...) {
    return false;
  }
}

bool TColorSetFrame::SaveSession(TSessionValues* values) {
  if (values == nullptr)
    return false;
  try {
    // A size beyond the table is stored as empty text, which LoadSession matches to no name.
    const auto index = size_t(FColorSetView->SwatchSize());
    (*values)[ColorSetFrame::SwatchSizeKey] =
        index < ColorSetFrame::SwatchSizeNames.size() ? QLatin1String(ColorSetFrame::SwatchSizeNames[index]) : QString();
    return true;
  } catch (...) {
    return false;
  }
}

// The first name is the same string the constructor passes to TPaletteFrame.
void RegisterColorSetFrameTypes() {
  RegisterPaletteFrame<TColorSetFrame>(QStringLiteral("TColorSetFrame"),
                                       QStringLiteral("TColorSetFrameBlockablePalette"));
}
