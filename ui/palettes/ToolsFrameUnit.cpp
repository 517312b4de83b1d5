/*
 * Builds the tool bar and keeps it in step with the program's state. The constructor takes its
 * services, creates the controls, then subscribes to messages and does a first refresh, in that
 * order because the listener and the refreshes use the controls. User input goes out through
 * SelectTool, the colour selector's handler and the preset boxes; changes come back as messages,
 * which MessageListener sorts and hands to the main thread. FUpdateCount links both directions: it
 * is raised around tool changes and control updates, and ToolBtnClick, SelectTool and the
 * message-driven preset refresh do nothing while it is above zero.
 */
#include "ui/palettes/ToolsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.BrushSettingsHelper.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.PresetBox.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using TToolsFrameLog = TLog<TToolsFrame>;

// The brush variant change that can change its presets.
constexpr int32_t BrushVariantPresetsChanged = 2;

} // namespace

// Position, ImageIndex and Tool are independent: the position gives the grid row, ImageIndex the
// picture, and Tool the slot in FToolBtnMapping. Shape, for example, sits in row 8 with image 9,
// and Gradient in row 9 with image 8.
const std::array<TToolsFrame::TToolButton, 17> TToolsFrame::ToolButtons{{
    {"BrushToolBtn", 0, TToolName::Brush},
    {"MoveToolBtn", 1, TToolName::Move},
    {"SelectionToolBtn", 2, TToolName::Selection},
    {"MagicWandToolBtn", 3, TToolName::MagicWand},
    {"LassoToolBtn", 4, TToolName::Lasso},
    {"CropToolBtn", 5, TToolName::Crop},
    {"PerspectiveGridToolBtn", 6, TToolName::PerspectiveGrid},
    {"TextToolBtn", 7, TToolName::Text},
    {"ShapeToolBtn", 9, TToolName::Shape},
    {"GradientToolBtn", 8, TToolName::Gradient},
    {"EraserToolBtn", 10, TToolName::Eraser},
    {"StampToolBtn", 11, TToolName::Stamp},
    {"DropperToolBtn", 12, TToolName::Dropper},
    {"PaintBucketToolBtn", 13, TToolName::PaintBucket},
    {"ZoomToolBtn", 14, TToolName::Zoom},
    {"HandToolBtn", 15, TToolName::Hand},
    {"RotateViewToolBtn", 16, TToolName::RotateView},
}};

// ============================================================================================
// TToolsFrame - Creation
// ============================================================================================

TToolsFrame::TToolsFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::ToolBar, QStringLiteral("tools"), QStringLiteral("TToolsFrame"), container,
                    parent) {
  // Inject raises when a service is absent, so the pointers from FTools to FColorsHistory are used
  // without null checks. The ones from Find further down may be null.
  FTools = Inject<ITools>();
  FColors = Inject<IColors>();
  FMessenger = Inject<IMessenger>();
  FCommandFactory = Inject<ICommandFactory>();
  FColorDialog = Inject<IColorDialog>();
  FDocuments = Inject<IDocuments>();
  FColorsHistory = Inject<IColorsHistory>();
  // The base class keeps its own private pointer for _(); this one is handed to the preset boxes.
  FLocalization = Find<ILocalization>();
  FBrushSettingsHelper = Find<IBrushSettingsHelper>();
  FPresetSelectorHelper = Find<IPresetManagerSelectorHelper>();
  FPaperLibrary = Find<IPaperLibrary>();
  FPresetPreview = Find<IPresetPreview>();
  FPresetPreviewGenerator = Find<IPresetPreviewGenerator>();
  // Needs the services above: it asks FTools which buttons to enable and passes the colour
  // services to the selector's handler.
  CreateControls();
  TLiveFrame<TToolsFrame>::Set(this);
  // The callback holds a bare this, so the destructor has to end these subscriptions.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TToolsActiveChangedMessage>(), MessageClassOf<TColorsColorChanged>(),
                     MessageClassOf<TColorsActiveChanged>(), MessageClassOf<TColorsCloneModeChanged>(),
                     MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TKeyboardShortcutPressed>(),
                     MessageClassOf<TPaperLibraryActiveChangedMessage>(),
                     MessageClassOf<TCapturedLibraryActiveChangedMessage>(),
                     MessageClassOf<TImagestampLibraryActiveChangedMessage>(),
                     MessageClassOf<TGradientLibraryActiveChangedMessage>(),
                     MessageClassOf<TBrushVariantChangedMessage>()});
  // The messages report only later changes, so the present state is read once here. The preset
  // boxes are not part of this first pass; UpdatePresets runs from MessageListener.
  UpdateActiveTool();
  UpdateColors();
  UpdateCloneMode();
}

// Unsubscribes while FMessenger and the controls still exist. Calls already queued for the main
// thread are covered separately, by the alive check in TPaletteFrame::Synchronize.
TToolsFrame::~TToolsFrame() {
  TLiveFrame<TToolsFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

void TToolsFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("Tools")));
  // The heights add up to the fixed frame: 408 for the grid, 8 + 32 + 8 for the selector and its
  // gaps, 4 * 22 for the boxes and 3 * 4 between them make 556 of 558, and the closing stretch
  // takes the other 2.
  setFixedSize(FrameSize);
  SetMinSize(QPointF(FrameSize.width(), FrameSize.height()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 0, 3, 0);
  layout->setSpacing(0);

  auto* gridLayout = new QWidget(this);
  gridLayout->setObjectName(QStringLiteral("GridLayout"));
  // 17 buttons of 24 pixels make 408, so a button added to ToolButtons needs a new height here and
  // in FrameSize.
  gridLayout->setFixedHeight(408);
  auto* grid = new QGridLayout(gridLayout);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  const TOVTImageList toolImages = Images(TPaletteImages::Tools);
  for (size_t i = 0; i < ToolButtons.size(); ++i) {
    auto* button = new TOVTTransparentSpeedButton(gridLayout);
    button->setObjectName(QString::fromLatin1(ToolButtons[i].Name));
    button->setFixedSize(30, 24);
    button->setCheckable(true);
    // A tool the registry does not hold has no button to press.
    button->setEnabled(FTools->GetTool(ToolButtons[i].Tool) != nullptr);
    SetButtonImage(*button, toolImages, ToolButtons[i].ImageIndex);
    connect(button, &QAbstractButton::clicked, this, [this, button] { ToolBtnClick(button); });
    grid->addWidget(button, int(i), 0);
    // Indexed by tool, not by row. ToolBtnClick searches this table for the clicked button and
    // UpdateToolButtons walks it to set the checks; the grid widget owns the buttons.
    FToolBtnMapping[size_t(ToolButtons[i].Tool)] = button;
  }
  layout->addWidget(gridLayout);
  layout->addSpacing(8);

  FColorSelector = new TOVTColorSelector(this);
  FColorSelector->setObjectName(QStringLiteral("ColorSelector"));
  FColorSelector->setFixedSize(32, 32);
  layout->addWidget(FColorSelector);
  // The handler keeps references to the selector and to FUpdateCount, so its changes and the
  // frame's share one count. As the last member declared it is destroyed first, before the count
  // it refers to.
  FSelectorHandler = std::make_unique<TPaletteColorSelector>(
      *FColorSelector, FUpdateCount,
      TPaletteColorSelector::TServices{FColors, FColorsHistory, FCommandFactory, FColorDialog},
      [this](const QString& text) { return _(text); });
  layout->addSpacing(8);
  CreatePresetBoxes(*layout);
  layout->addStretch(1);
}

// Makes the four boxes, ties each to its library and adds them to the layout in the order of the
// table below. FPresetLibraries has four slots, so a fifth box needs a larger array as well.
void TToolsFrame::CreatePresetBoxes(QLayout& layout) {
  FTextureBox = new TOVTTextureComboBox(this);
  FTextureBox->setObjectName(QStringLiteral("TextureBox"));
  FCapturedBox = new TOVTPresetComboBox(this);
  FCapturedBox->setObjectName(QStringLiteral("CapturedBox"));
  FImagestampBox = new TOVTPresetComboBox(this);
  FImagestampBox->setObjectName(QStringLiteral("ImagestampBox"));
  FGradientBox = new TOVTPresetComboBox(this);
  FGradientBox->setObjectName(QStringLiteral("GradientBox"));

  const TPresetBoxServices services{FPresetSelectorHelper, FPresetPreview, FLocalization};
  // Shared, so that the four boxes use one image list instead of a copy each.
  const auto buttonImages = std::make_shared<const TOVTImageList>(Images(TPaletteImages::Buttons));
  struct TBox {
    TOVTPresetComboBox* Box;
    std::shared_ptr<IPresetItemsLibrary> Library;
    TPresetBoxKind Kind;
  };
  // A library the program does not have is a null pointer here; its box is still created and laid
  // out, and UpdatePresets passes over it.
  const TBox boxes[] = {
      {FTextureBox, FPaperLibrary,
       {TPresetManagerSelector::Paper, &IPresetPreview::GetPaperPreview,
        [](int32_t index) { TToolsFrameLog::Error("Invalid create texture index %d", index); },
        [](const QString& id) { TToolsFrameLog::Error("Invalid update texture %s", id); }}},
      {FCapturedBox, Find<ICapturedLibrary>(),
       {TPresetManagerSelector::Captured, &IPresetPreview::GetCapturedPreview,
        [](int32_t index) { TToolsFrameLog::Error("Invalid create captured index %d", index); },
        [](const QString& id) { TToolsFrameLog::Error("Invalid update captured %s", id); }}},
      {FImagestampBox, Find<IImagestampLibrary>(),
       {TPresetManagerSelector::Imagestamp, &IPresetPreview::GetImagestampPreview,
        [](int32_t index) { TToolsFrameLog::Error("Invalid create imagestamp index %d", index); },
        [](const QString& id) { TToolsFrameLog::Error("Invalid update imagestamp %s", id); }}},
      {FGradientBox, Find<IGradientLibrary>(),
       {TPresetManagerSelector::Gradient, &IPresetPreview::GetGradientPreview,
        [](int32_t index) { TToolsFrameLog::Error("Invalid create gradient index %d", index); },
        [](const QString& id) { TToolsFrameLog::Error("Invalid update gradient %s", id); }}},
  };
  for (size_t i = 0; i < std::size(boxes); ++i) {
    const TBox& entry = boxes[i];
    InitPresetBox(*entry.Box, buttonImages);
    std::function<void(const QUuid&)> activated;
    // The active variant paints with the captured brush chosen here, and shows it again.
    if (entry.Box == FCapturedBox)
      activated = [this](const QUuid& id) {
        // The helper is optional, so it is tested when the choice is made. For the other three
        // boxes the callback stays empty.
        if (FBrushSettingsHelper)
          FBrushSettingsHelper->SetCapturedID(id);
      };
    BindPresetBox(*entry.Box, entry.Library, entry.Kind, services, FUpdateCount, FPresetPreviewSettings,
                  std::move(activated));
    // Holds the library for the frame's lifetime; apart from the paper library, the frame has no
    // other member for these.
    FPresetLibraries[i] = {entry.Box, entry.Library};
    // The gap goes before each box but the first, which already has the 8 pixels added by
    // CreateControls above it.
    if (i > 0)
      layout.addItem(new QSpacerItem(0, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout.addWidget(entry.Box);
  }
  // The paper box goes through both bindings: the loop gave it the common preset behaviour, and
  // this adds what is particular to textures.
  BindTextureBox(*FTextureBox, FPaperLibrary, FPresetPreviewGenerator,
                 {[](const QString& id) { TToolsFrameLog::Error("Invalid get texture preview %s", id); },
                  [](const QString& id) { TToolsFrameLog::Error("Invalid update texture values %s", id); }},
                 FPresetPreviewSettings, buttonImages);
}

void TToolsFrame::InitPresetBox(TOVTPresetComboBox& box, const std::shared_ptr<const TOVTImageList>& buttonImages) {
  box.setFixedSize(32, 22);
  box.SetButtonWidth(14);
  box.SetStyle(TOVTPresetViewStyle::List);
  TOVTPresetComboBoxButtonInfo buttons;
  buttons.Visible = TOVTPresetComboBoxButtons{TOVTPresetComboBoxButton::Menu};
  buttons.Images = buttonImages;
  buttons.SetIndex(TOVTPresetComboBoxButton::Menu, PresetMenuImageIndex);
  box.SetButtons(buttons);
}

// ============================================================================================
// TToolsFrame - Messages
// ============================================================================================

void TToolsFrame::MessageListener(const TMessageBase& message) {
  // The message classes are told apart by dynamic_cast, and the last branch takes whatever the
  // others did not match. A class newly added to the subscription list therefore refreshes the
  // presets unless it gets a branch of its own.
  if (dynamic_cast<const TToolsActiveChangedMessage*>(&message)) {
    Synchronize([this] {
      UpdateDocumentCursor();
      UpdateActiveTool();
    });
  } else if (dynamic_cast<const TColorsColorChanged*>(&message) || dynamic_cast<const TColorsActiveChanged*>(&message)) {
    Synchronize([this] { UpdateColors(); });
  } else if (dynamic_cast<const TColorsCloneModeChanged*>(&message)) {
    Synchronize([this] { UpdateCloneMode(); });
  } else if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    // Other startup and shutdown tasks are ignored. Once the session is set up everything is read
    // again, including the presets, which the constructor leaves out.
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] {
        UpdateActiveTool();
        UpdateColors();
        UpdateCloneMode();
        UpdatePresets();
      });
  } else if (const auto* shortcut = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    if (shortcut->ValueA() == TKeyboardShortcutKind::Tool)
      ProcessKeyboardShortcut(shortcut->ValueB());
  } else {
    // For a library message the cast gives null and the refresh goes ahead. A variant message goes
    // on only with the value 2; with 1, for instance, the listener returns here.
    const auto* variant = dynamic_cast<const TBrushVariantChangedMessage*>(&message);
    if (variant && variant->ValueB() != BrushVariantPresetsChanged)
      return;
    // The libraries may speak from a worker: the update count belongs to the main thread, so
    // it is read there. A change the palette makes itself is not written back into the boxes.
    Synchronize([this] {
      if (FUpdateCount == 0)
        UpdatePresets();
    });
  }
}

// Relies on the TToolName values running from 0 without gaps up to ToolCount - 1. The first
// supported tool with this id wins, and an id that no tool has is ignored.
void TToolsFrame::ProcessKeyboardShortcut(uint32_t id) {
  for (int i = 0; i < ToolCount; ++i) {
    const auto tool = TToolName(i);
    if (IsToolShortcutSupported(tool) && ToolShortcutId(tool) == id) {
      // The tool is captured by value because the call may run after this method has returned.
      // SelectTool reads FUpdateCount, which belongs to the main thread.
      Synchronize([this, tool] { SelectTool(tool); });
      return;
    }
  }
}

// ============================================================================================
// TToolsFrame - Tools
// ============================================================================================

void TToolsFrame::ToolBtnClick(TOVTTransparentSpeedButton* sender) {
  if (FUpdateCount != 0)
    return;
  for (int i = 0; i < ToolCount; ++i) {
    // Slots of tools without a button are null and never equal the sender.
    if (FToolBtnMapping[size_t(i)] == sender) {
      SelectTool(TToolName(i));
      break;
    }
  }
  // A click on the pressed button would release it: the active tool's button stays pressed.
  UpdateActiveTool();
}

// Common end of button clicks and shortcuts. The raised count makes a preset refresh that runs
// during SetActive drop out, while UpdateActiveTool does not test the count and still moves the
// pressed state.
void TToolsFrame::SelectTool(TToolName tool) {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  FTools->SetActive(tool);
}

// Guards nest, which is why this is a count and not a flag: if it runs inside SelectTool the count
// goes from 1 to 2 here and to 3 in UpdateToolButtons, then back down to 0 as the guards end.
// Without an active tool the buttons keep their state.
void TToolsFrame::UpdateActiveTool() {
  TUpdateGuard guard(FUpdateCount);
  if (const std::shared_ptr<ITool> active = FTools->GetActive())
    UpdateToolButtons(active->Name());
}

void TToolsFrame::UpdateToolButtons(TToolName tool) {
  TUpdateGuard guard(FUpdateCount);
  for (int i = 0; i < ToolCount; ++i) {
    // Setting the check from code does not emit clicked, so this does not come back through
    // ToolBtnClick. Every other button is released in the same pass, which keeps at most one
    // pressed.
    if (TOVTTransparentSpeedButton* button = FToolBtnMapping[size_t(i)])
      button->setChecked(TToolName(i) == tool);
  }
}

// Called when the active tool changes, since the open document's cursor and status bar are
// refreshed with it. With no active document there is nothing to do.
void TToolsFrame::UpdateDocumentCursor() {
  if (const std::shared_ptr<IDocument> document = FDocuments->GetActive()) {
    document->Update(WholeDocumentArea, TDocumentUpdateOption::Cursor);
    document->Update(WholeDocumentArea, TDocumentUpdateOption::StatusBar);
  }
}

// ============================================================================================
// TToolsFrame - Colours and presets
// ============================================================================================

void TToolsFrame::UpdateColors() { FSelectorHandler->UpdateColors(); }

// Half opacity marks clone mode. It changes only the drawing: the selector is not disabled and its
// events still reach the handler.
void TToolsFrame::UpdateCloneMode() {
  TUpdateGuard guard(FUpdateCount);
  SetControlOpacity(*FColorSelector, FColors->GetCloneMode() ? 0.5 : 1.0);
}

// The captured box shows the id held by the brush settings, not its library's active item, so the
// loop leaves it out. Without the helper it keeps its current selection.
void TToolsFrame::UpdatePresets() {
  TUpdateGuard guard(FUpdateCount);
  if (FBrushSettingsHelper)
    FCapturedBox->SetSelected(FBrushSettingsHelper->GetCapturedID());
  for (const auto& [box, library] : FPresetLibraries) {
    if (box != FCapturedBox && library)
      box->SetSelected(library->GetActiveItem());
  }
}

void RegisterToolsFrameTypes() {
  RegisterPaletteFrame<TToolsFrame>(QStringLiteral("TToolsFrame"), QStringLiteral("TToolsFrameBlockablePalette"));
}
