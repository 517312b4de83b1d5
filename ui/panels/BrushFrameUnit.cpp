/*
 * Builds the brush palette's frame and keeps its navigation, panels, previews and session values
 * in step. A choice in the list or the combo box goes through NavigationChange to SetActiveEntry,
 * which has MakeEntry build the panel on first use and replay what it missed: the loaded session
 * and the first refresh. Messages, the resize timer and style changes meet in UpdatePreview, which
 * hands colours and cached sizes to the preview object. FUpdateCount is shared by the navigation
 * and menu handlers and keeps them from running inside one another. The constructor's order
 * matters, since entries need the page stack made by CreateControls.
 */
#include "ui/panels/BrushFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetLibrary.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/panels/AirbrushBrushFrameUnit.h"
#include "ui/panels/AngleBrushFrameUnit.h"
#include "ui/panels/BlendingBrushFrameUnit.h"
#include "ui/panels/BristlesBrushFrameUnit.h"
#include "ui/panels/BrushFrameUnit.BrushPreview.h"
#include "ui/panels/CloneBrushFrameUnit.h"
#include "ui/panels/ColorBrushFrameUnit.h"
#include "ui/panels/ColorizeBrushFrameUnit.h"
#include "ui/panels/GeneralBrushFrameUnit.h"
#include "ui/panels/GrainBrushFrameUnit.h"
#include "ui/panels/ImagestampBrushFrameUnit.h"
#include "ui/panels/ImpastoBrushFrameUnit.h"
#include "ui/panels/JitterBrushFrameUnit.h"
#include "ui/panels/SizeBrushFrameUnit.h"
#include "ui/panels/SpacingBrushFrameUnit.h"
#include "ui/panels/StrokeBrushFrameUnit.h"
#include "ui/panels/WaterBrushFrameUnit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>

const QString TBrushFrame::StyleKey = QStringLiteral("Brush.Style");

// A caption's position is its entry's index everywhere: in FEntries, in both navigation controls
// and in the creators of MakeEntry. SizeEntry is 1 because "Size" is second here, so moving a
// caption means moving its creator and perhaps that constant as well.
const QStringList TBrushFrame::Captions{
    QStringLiteral("General"),  QStringLiteral("Size"),     QStringLiteral("Grain"),    QStringLiteral("Angle"),
    QStringLiteral("Spacing"),  QStringLiteral("Stroke"),   QStringLiteral("Blending"), QStringLiteral("Color"),
    QStringLiteral("Jitter"),   QStringLiteral("Clone"),    QStringLiteral("Impasto"),  QStringLiteral("Imagestamp"),
    QStringLiteral("Airbrush"), QStringLiteral("Bristles"), QStringLiteral("Colorize"), QStringLiteral("Water"),
};

QString BrushFrameStyleToString(TBrushFrameStyle style) {
  return style == TBrushFrameStyle::Compact ? QStringLiteral("Compact") : QStringLiteral("Default");
}

// Compares with the names BrushFrameStyleToString writes, so a saved style always reads back.
// "compact" gives Compact, while an empty or unknown text gives the fallback.
TBrushFrameStyle StringToBrushFrameStyle(const QString& text, TBrushFrameStyle fallback) {
  for (TBrushFrameStyle style : {TBrushFrameStyle::Default, TBrushFrameStyle::Compact})
    if (text.compare(BrushFrameStyleToString(style), Qt::CaseInsensitive) == 0)
      return style;
  return fallback;
}

// ============================================================================================
// TBrushFrame - Creation
// ============================================================================================

TBrushFrame::TBrushFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("brush"), QStringLiteral("TBrushFrame"), container,
                    parent) {
  FMessenger = Inject<IMessenger>();
  FCommandFactory = Inject<ICommandFactory>();
  // The preview generator is optional. Without it FBrushPreview stays null, and the code that
  // draws, resizes or stops the preview tests for that.
  if (Container().HasService<IBrushVariantPreviewGenerator>())
    FBrushPreview = std::make_unique<TBrushPreview>(Inject<IBrushLibrary>(), Inject<IBrushVariantPreviewGenerator>());
  // Asked once, here: a command registered after the frame is built leaves its menu item disabled.
  FHasPresetManager = Container().HasService<ICommand>(CommandNameToString(TCommandName::ShowPresetManager));
  // The helper asks the user through dialogs of its own: it is made when an item needs it.
  FHasCustomPalettesHelper = Container().HasService<IManageCustomPalettesHelper>();
  setWindowTitle(_(QStringLiteral("Brush")));
  resize(DefaultSize);
  SetMinSize(QPointF(DefaultSize.width(), DefaultSize.height()));
  SetMaxSize(QPointF(MaximumSize.width(), MaximumSize.height()));
  CreateControls();
  TLiveFrame<TBrushFrame>::Set(this);
  // Subscribed before CreateEntries makes the first panel, so this frame's listener is in place
  // ahead of whatever a panel subscribes for itself.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                     MessageClassOf<TBrushLibraryActiveChangedMessage>(), MessageClassOf<TBrushVariantChangedMessage>(),
                     MessageClassOf<TPaletteLayoutLoadedMessage>(), MessageClassOf<TPaperLibraryActiveChangedMessage>(),
                     MessageClassOf<TImagestampLibraryActiveChangedMessage>(),
                     MessageClassOf<TGradientLibraryActiveChangedMessage>(), MessageClassOf<TPaperItemChangedMessage>(),
                     MessageClassOf<TOVTFMXStyleTypeMessage>()});
  CreateEntries();
  // FActive is -1 at this point, so 0 counts as a change and the General panel is made.
  // UpdateNavigation then fills both controls and selects that entry without triggering another
  // change.
  SetActiveEntry(0);
  UpdateNavigation();
  if (FBrushPreview)
    FBrushPreview->Start(FBrushTipPreviewImage, FBrushStrokePreviewImage);
}

// Everything that could still call back is shut off first: the timer, the live-frame entry, the
// messages and then the preview. The two image labels are child widgets that live until the base
// class destructor, so they still exist when the preview stops.
TBrushFrame::~TBrushFrame() {
  FResizeArmed = false;
  FResizeTimer->stop();
  TLiveFrame<TBrushFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  if (FBrushPreview)
    FBrushPreview->Stop();
}

void TBrushFrame::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* controlsLayout = new QWidget(this);
  controlsLayout->setObjectName(QStringLiteral("ControlsLayout"));
  // The fixed heights add up to 316 + 70 = 386 of the palette's 390, and the stretch at the end of
  // the layout takes the rest. The navigation list fills its column exactly: 4 + 308 + 4 = 316.
  controlsLayout->setFixedHeight(316);
  auto* controls = new QVBoxLayout(controlsLayout);
  controls->setContentsMargins(0, 0, 0, 0);
  controls->setSpacing(0);

  FCompactNavigationLayout = new QWidget(controlsLayout);
  FCompactNavigationLayout->setObjectName(QStringLiteral("CompactNavigationLayout"));
  FCompactNavigationLayout->setFixedHeight(28);
  auto* compact = new QVBoxLayout(FCompactNavigationLayout);
  compact->setContentsMargins(4, 4, 4, 0);
  compact->setSpacing(0);
  FNavigationComboBox = new TOVTComboBox(FCompactNavigationLayout);
  FNavigationComboBox->setObjectName(QStringLiteral("NavigationComboBox"));
  FNavigationComboBox->setFixedHeight(22);
  // Above the number of entries, so the drop-down list can show all sixteen at once.
  FNavigationComboBox->setMaxVisibleItems(17);
  auto* comboRow = new QHBoxLayout;
  comboRow->setContentsMargins(40, 0, 40, 0);
  comboRow->addWidget(FNavigationComboBox);
  compact->addLayout(comboRow);
  auto* separator = new QFrame(FCompactNavigationLayout);
  separator->setObjectName(QStringLiteral("Separator1"));
  separator->setFrameShape(QFrame::HLine);
  compact->addWidget(separator);
  // Matches FStyle's initial Default. SetStyle returns early when the style is unchanged, so it
  // would not correct a different start.
  FCompactNavigationLayout->setVisible(false);
  controls->addWidget(FCompactNavigationLayout);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  FDefaultNavigationLayout = new QWidget(controlsLayout);
  FDefaultNavigationLayout->setObjectName(QStringLiteral("DefaultNavigationLayout"));
  // In the default style this leaves 330 - 98 = 232 pixels for the panel at the smallest width,
  // close to the 230 that CompactMinWidth allows once the list is gone.
  FDefaultNavigationLayout->setFixedWidth(98);
  auto* list = new QVBoxLayout(FDefaultNavigationLayout);
  list->setContentsMargins(4, 4, 0, 4);
  FNavigationListBox = new TOVTListBox(FDefaultNavigationLayout);
  FNavigationListBox->setObjectName(QStringLiteral("NavigationListBox"));
  FNavigationListBox->setFixedSize(94, 308);
  // With no scroll bars the rows have to fit the fixed height: 308 / 16 is a little over 19 pixels
  // for each entry.
  FNavigationListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FNavigationListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->addWidget(FNavigationListBox);
  list->addStretch(1);
  body->addWidget(FDefaultNavigationLayout);
  FEntryLayout = new QStackedWidget(controlsLayout);
  FEntryLayout->setObjectName(QStringLiteral("EntryLayout"));
  FEntryLayout->setContentsMargins(4, 4, 4, 4);
  body->addWidget(FEntryLayout, 1);
  controls->addLayout(body, 1);
  layout->addWidget(controlsLayout);

  auto* previewLayout = new QWidget(this);
  previewLayout->setObjectName(QStringLiteral("PreviewLayout"));
  previewLayout->setFixedHeight(70);
  auto* preview = new QHBoxLayout(previewLayout);
  preview->setContentsMargins(4, 0, 4, 0);
  preview->setSpacing(4);
  // Makes a frame with a label inside a one-pixel margin and returns both, since the caller sizes
  // the frame and the preview draws into the label. The tip keeps its own size in the centre,
  // while the stroke is stretched over the label.
  auto makeImage = [previewLayout](const char* panelName, const char* imageName, bool stretched) {
    auto* panel = new QFrame(previewLayout);
    panel->setObjectName(QString::fromLatin1(panelName));
    panel->setFrameShape(QFrame::NoFrame);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(1, 1, 1, 1);
    auto* image = new QLabel(panel);
    image->setObjectName(QString::fromLatin1(imageName));
    image->setAlignment(Qt::AlignCenter);
    image->setScaledContents(stretched);
    // An explicit minimum replaces the label's size hint, which follows its pixmap. Without it a
    // wide stroke image would keep the palette from being narrowed again.
    image->setMinimumSize(1, 1);
    inner->addWidget(image);
    return std::pair{panel, image};
  };
  auto [tipPanel, tipImage] = makeImage("BrushTipPreviewImagePanel", "BrushTipPreviewImage", false);
  tipPanel->setFixedSize(70, 70);
  FBrushTipPreviewImage = tipImage;
  auto [strokePanel, strokeImage] = makeImage("BrushStrokePreviewImagePanel", "BrushStrokePreviewImage", true);
  FBrushStrokePreviewImage = strokeImage;
  preview->addWidget(tipPanel);
  preview->addWidget(strokePanel, 1);
  layout->addWidget(previewLayout);
  layout->addStretch(1);

  FResizeTimer = new QTimer(this);
  FResizeTimer->setObjectName(QStringLiteral("ResizeTimer"));
  FResizeTimer->setInterval(ResizeDelay);
  // Being single-shot, the timer fires once after its last start; resizeEvent restarts it for as
  // long as the width keeps changing.
  FResizeTimer->setSingleShot(true);
  connect(FResizeTimer, &QTimer::timeout, this, [this] { UpdatePreview(); });

  // Both controls report to the same slot, and that slot sets both of them. The update count is
  // what stops the resulting signals from going round in a circle.
  connect(FNavigationListBox, &QListWidget::currentRowChanged, this, &TBrushFrame::NavigationChange);
  connect(FNavigationComboBox, &QComboBox::currentIndexChanged, this, &TBrushFrame::NavigationChange);
  CreatePopupItems();
}

void TBrushFrame::CreateEntries() {
  // Most panels are never opened in a session, and each has many controls: a panel is made
  // when it is first shown.
  for (const QString& caption : Captions)
    FEntries.push_back({nullptr, _(caption)});
  // Marks that no entry is active, so the first SetActiveEntry(0) is not mistaken for a repeat.
  FActive = -1;
  // The Size panel keeps the captured brushes' active item and the variant's captured brush in
  // step whether it is shown or not: it is there from the start.
  MakeEntry(SizeEntry);
}

// Returns the entry's panel, building it on the first call and handing back the same one
// afterwards. The index is not checked here, so it has to lie within FEntries.
QWidget* TBrushFrame::MakeEntry(int index) {
  // In the order of Captions.
  using TCreate = QWidget* (*)(TContainer&);
  static constexpr TCreate Create[] = {
      [](TContainer& c) -> QWidget* { return new TGeneralBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TSizeBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TGrainBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TAngleBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TSpacingBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TStrokeBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TBlendingBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TColorBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TJitterBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TCloneBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TImpastoBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TImagestampBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TAirbrushBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TBristlesBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TColorizeBrushFrame(c); },
      [](TContainer& c) -> QWidget* { return new TWaterBrushFrame(c); },
  };
  // Checks the number of creators only. Their order against Captions has to be kept by hand, or a
  // caption would open another entry's panel.
  static_assert(std::size(Create) == 16);
  // A reference into the vector, so that the assignment below stores the new panel in its entry.
  // It stays valid because FEntries gets its full length before the first panel is made.
  QWidget*& frame = FEntries[size_t(index)].Frame;
  if (frame != nullptr)
    return frame;
  frame = Create[index](Container());
  // The stack takes ownership. Pages lie in the order they were made, not in entry order: Size is
  // made first and gets page 0, although its entry index is 1. Pages are therefore selected by
  // widget and not by number.
  FEntryLayout->addWidget(frame);
  // Catches a late panel up with a session that was loaded before it existed. The session comes
  // first, so that the refresh below works on the loaded state.
  if (FLoadedSession)
    if (auto* sessionFrame = dynamic_cast<IBrushEntryFrame*>(frame))
      sessionFrame->LoadSession(&*FLoadedSession);
  // A panel made before the first refresh message skips this.
  if (FEntriesRefreshed)
    if (auto* entry = dynamic_cast<TBrushEntryFrame*>(frame))
      entry->UpdateControls();
  return frame;
}

QWidget* TBrushFrame::Entry(int index) { return MakeEntry(index); }

void TBrushFrame::CreatePopupItems() {
  TOVTPopupMenu* menu = CreatePopupMenu([this] { FramePopupMenuPopup(); });
  // Each item starts out disabled, and FramePopupMenuPopup sets the state of just the two that
  // have a handler. The first argument becomes the object name, the second the translated text.
  auto add = [this, menu](const char* name, const char* text) {
    QAction* action = menu->addAction(_(QString::fromLatin1(text)));
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(false);
    return action;
  };
  FMenuCaptureBrush = add("MenuCaptureBrush", "Capture Brush...");
  FMenuCaptureImagestamp = add("MenuCaptureImagestamp", "Capture Imagestamp...");
  menu->addSeparator();
  FMenuSaveVariant = add("MenuSaveVariant", "Save Variant...");
  FMenuVariantAsCommand = add("MenuVariantAsCommand", "Variant as Command...");
  connect(FMenuVariantAsCommand, &QAction::triggered, this, &TBrushFrame::MenuVariantAsCommandClick);
  menu->addSeparator();
  FMenuSetDefaultVariant = add("MenuSetDefaultVariant", "Set Default Variant...");
  FMenuRestoreVariant = add("MenuRestoreVariant", "Restore Default Variant");
  menu->addSeparator();
  FMenuPresetManager = add("MenuPresetManager", "Preset Manager...");
  connect(FMenuPresetManager, &QAction::triggered, this, &TBrushFrame::MenuPresetManagerClick);
}

// ============================================================================================
// TBrushFrame - Navigation
// ============================================================================================

QWidget* TBrushFrame::ShownEntry() const {
  // The stack has a current page as soon as one is added, for instance Size during construction,
  // so FActive decides whether that page counts as shown.
  return FActive >= 0 && FActive < EntryCount() ? FEntryLayout->currentWidget() : nullptr;
}

void TBrushFrame::SetActiveEntry(int32_t index) {
  if (index == FActive)
    return;
  FActive = index;
  if (index >= 0 && index < EntryCount())
    FEntryLayout->setCurrentWidget(MakeEntry(index));
}

void TBrushFrame::UpdateNavigation() {
  // Clearing the controls and adding the first combo box item change the current index and emit
  // signals. Without the guard NavigationChange would take those for the user's choice and switch
  // the active entry.
  TUpdateGuard guard(FUpdateCount);
  FNavigationListBox->clear();
  FNavigationComboBox->clear();
  for (const TBrushEntry& entry : FEntries) {
    FNavigationListBox->addItem(entry.Caption);
    FNavigationComboBox->addItem(entry.Caption);
  }
  FNavigationListBox->setCurrentRow(FActive);
  FNavigationComboBox->setCurrentIndex(FActive);
}

// Runs for a choice in either control. Clicking row 4, for example, makes the count 1 and shows
// Spacing; setting the combo box to 4 then emits its own signal, which comes back here and returns
// at the count check.
void TBrushFrame::NavigationChange(int index) {
  if (FUpdateCount > 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  SetActiveEntry(index);
  // The other control follows, so that switching style shows the same entry.
  FNavigationListBox->setCurrentRow(FActive);
  FNavigationComboBox->setCurrentIndex(FActive);
}

void TBrushFrame::SetStyle(TBrushFrameStyle style) {
  if (style == FStyle)
    return;
  FStyle = style;
  FDefaultNavigationLayout->setVisible(style == TBrushFrameStyle::Default);
  FCompactNavigationLayout->setVisible(style == TBrushFrameStyle::Compact);
  // The compact style has no list column and so may go down to 230 pixels instead of 330. The
  // height limit is the same in both styles.
  const int minWidth = style == TBrushFrameStyle::Default ? DefaultSize.width() : CompactMinWidth;
  SetMinSize(QPointF(minWidth, DefaultSize.height()));
}

// ============================================================================================
// TBrushFrame - Session
// ============================================================================================

bool TBrushFrame::LoadSession(const TSessionValues* values) {
  if (values == nullptr)
    return false;
  try {
    // A missing key leaves the style alone, and so does an unknown name, because the current style
    // is the fallback.
    if (const auto found = values->find(StyleKey); found != values->end())
      SetStyle(StringToBrushFrameStyle(found->second, FStyle));
    // A copy, since panels may be made long after the caller's values are gone. It is stored
    // before the loop, so it is there for them even when a panel below fails.
    FLoadedSession = *values;
    bool done = true;
    // An entry without a panel holds null, which the cast passes on as null, so it is skipped. The
    // call stands to the left of && so that the remaining panels still load after one has returned
    // false.
    for (const TBrushEntry& entry : FEntries)
      if (auto* sessionFrame = dynamic_cast<IBrushEntryFrame*>(entry.Frame))
        done = sessionFrame->LoadSession(values) && done;
    return done;
  } catch (const std::exception&) {
    return false;
  }
}

// Making every panel replays the loaded session into those never opened, which then write their
// values back. After a save all sixteen panels therefore exist, and opening one no longer builds
// it.
bool TBrushFrame::SaveSession(TSessionValues* values) {
  if (values == nullptr)
    return false;
  try {
    (*values)[StyleKey] = BrushFrameStyleToString(FStyle);
    // A panel never shown still keeps the values it was given.
    for (int index = 0; index < EntryCount(); ++index)
      MakeEntry(index);
    bool done = true;
    // As in LoadSession, the call comes before && done so that one failing panel does not keep the
    // others from saving.
    for (const TBrushEntry& entry : FEntries)
      if (auto* sessionFrame = dynamic_cast<IBrushEntryFrame*>(entry.Frame))
        done = sessionFrame->SaveSession(values) && done;
    return done;
  } catch (const std::exception&) {
    // Values written before the exception stay in the caller's map.
    return false;
  }
}

// ============================================================================================
// TBrushFrame - Preview and messages
// ============================================================================================

std::pair<uint32_t, uint32_t> TBrushFrame::PreviewColors() {
  // The first colour is the foreground and the second the fill, the order in which UpdatePreview
  // unpacks them. Both dark styles use the preview's default colours; other styles take theirs
  // from the theme.
  const TOVTFMXStyleType style = GetStyleType();
  if (style == TOVTFMXStyleType::Dark || style == TOVTFMXStyleType::DarkLight)
    return {TPreviewSettings::DefaultColor, TPreviewSettings::DefaultFill};
  return {ThemeColor(style, 5), ThemeColor(style, 0)};
}

void TBrushFrame::UpdatePreview() {
  if (!FBrushPreview)
    return;
  // The thread reads the sizes cached here, never the widgets.
  if (TMainThread::IsMainThread())
    FBrushPreview->CacheSizes();
  // Off the main thread the sizes from the last resize or main-thread update are used. The colours
  // are set up before Update, so that the rendering it asks for uses them.
  const auto [fg, bg] = PreviewColors();
  FBrushPreview->Setup(fg, bg);
  FBrushPreview->Update();
}

void TBrushFrame::resizeEvent(QResizeEvent* event) {
  TPaletteFrame::resizeEvent(event);
  if (FBrushPreview)
    FBrushPreview->CacheSizes();
  // Only the last of a run of width changes renders, once the run has ended.
  if (FResizeArmed && event->size().width() != FResizeLastSize.width())
    FResizeTimer->start();
  // Recorded even while the timer is not armed, so that the first resize after arming is compared
  // with the real previous width. Going from 330 to 340 to 350 in quick succession restarts the
  // timer twice and draws once, 500 ms after the last step; a change of height alone starts
  // nothing.
  FResizeLastSize = event->size();
}

void TBrushFrame::MessageListener(const TMessageBase& message) {
  // What refreshes the panels made so far; the flag is set on the main thread, ahead of their
  // own refreshes, which are handed there after this.
  const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message);
  // A null task ends the first test before its value is read, so messages of other classes fall
  // through to the casts.
  if ((task && task->Value() == TStartupShutdownTask::SessionInit) ||
      dynamic_cast<const TBrushLibraryActiveChangedMessage*>(&message) ||
      dynamic_cast<const TBrushVariantChangedMessage*>(&message))
    Synchronize([this] { FEntriesRefreshed = true; });
  // Startup and shutdown tasks get a branch of their own, so that those other than SessionInit do
  // not reach the final else and redraw the preview.
  if (task) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      UpdatePreview();
  } else if (const auto* variant = dynamic_cast<const TBrushVariantChangedMessage*>(&message)) {
    // Only changes of the variant's settings or presets redraw here; other kinds of variant change
    // are ignored by the preview.
    const auto content = TBrushVariantChangedContent(variant->ValueB());
    if (content == TBrushVariantChangedContent::Settings || content == TBrushVariantChangedContent::Presets)
      UpdatePreview();
  } else if (dynamic_cast<const TPaletteLayoutLoadedMessage*>(&message)) {
    // Until a layout has been loaded, resizes only update the cached sizes and the last size. This
    // keeps the size changes before that point from starting a delayed render.
    Synchronize([this] { FResizeArmed = true; });
  } else if (const auto* paper = dynamic_cast<const TPaperItemChangedMessage*>(&message)) {
    if (paper->ValueB() == TPresetItemChangedContent::Data)
      UpdatePreview();
  } else {
    // The active brush, paper, image stamp or gradient changed, or the style
    // did.
    UpdatePreview();
  }
}

// ============================================================================================
// TBrushFrame - Pop-up menu
// ============================================================================================

void TBrushFrame::FramePopupMenuPopup() {
  // The capture, save and default helpers are not part of the program yet:
  // their items stay disabled, as is every control whose action is not
  // registered.
  FMenuVariantAsCommand->setEnabled(FHasCustomPalettesHelper);
  FMenuPresetManager->setEnabled(FHasPresetManager);
}

void TBrushFrame::MenuVariantAsCommandClick() {
  // A second trigger while an action is still running finds the count above zero and is dropped.
  if (FUpdateCount > 0 || !FHasCustomPalettesHelper)
    return;
  TUpdateGuard guard(FUpdateCount);
  // A slot must not let a failure reach the event loop.
  try {
    // The helper is fetched inside the try block, so a failure to create it is logged just like a
    // failure of the command.
    Inject<IManageCustomPalettesHelper>()->AddCommand(TCustomPaletteAction::SelectBrush);
  } catch (const std::exception& e) {
    TLog<TBrushFrame>::Error(e, QStringLiteral("The variant is not added as a command"));
  }
}

void TBrushFrame::MenuPresetManagerClick() {
  if (FUpdateCount > 0)
    return;
  // Held until Execute returns, which also blocks NavigationChange and the other menu action for
  // that time.
  TUpdateGuard guard(FUpdateCount);
  FCommandFactory->Execute(CommandNameToString(TCommandName::ShowPresetManager), TCommandParameterPtr());
}

void RegisterBrushFrameTypes() {
  RegisterPaletteFrame<TBrushFrame>(QStringLiteral("TBrushFrame"), QStringLiteral("TBrushFrameBlockablePalette"));
}
