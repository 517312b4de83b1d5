/*
 * Keeps several controls in step with one active colour. An edit in the picker or a bar goes
 * through ActiveColorEdited to the colours service; the service's messages return through
 * MessageListener to UpdateColors, which reloads the controls from the service. FUpdateCount
 * breaks that circle: it is above zero while the frame writes to a control or service, and the
 * edit handlers return at once when they find it so. The picker's style is what LoadSession and
 * SaveSession carry from one session to the next.
 */
#include "ui/palettes/ColorsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.BrushSettingsHelper.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/controls/OVT.FMX.ColorTrackBarEdit.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.SpeedButton.h"
#include "ui/palettes/Velmira.Palettes.ColorsHistoryTimer.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using TColorsFrameLog = TLog<TColorsFrame>;

const QString PickerKey = QStringLiteral("Colors.ColorPicker");
// The brush variant change that can change the brush's type.
constexpr int32_t BrushVariantSettingsChanged = 3;

// The colour as one number, red in the high byte.
uint32_t ColorNumber(TColorRGB8 color) { return uint32_t(color.R) << 16 | uint32_t(color.G) << 8 | color.B; }

} // namespace

// The precision in the format pads with leading zeros, so colours with little or no red keep six
// digits: R 0, G 128, B 255 is the number 33023, hexadecimal 80FF, and comes out as 0080FF.
QString TColorsFrame::ColorAsHex(TColorRGB8 color) { return QString::asprintf("%.6X", ColorNumber(color)); }

QString TColorsFrame::ColorAsHtml(TColorRGB8 color) {
  return QStringLiteral("color=\"#") + ColorAsHex(color) + QStringLiteral("\"");
}

// Must accept what PickerStyleToString writes, or a saved style would not survive a reload. Empty
// or unknown text gives a style too, so the caller has no failure to handle.
TOVTColorPickerStyle TColorsFrame::StringToPickerStyle(const QString& text) {
  if (text.compare(QStringLiteral("Quad"), Qt::CaseInsensitive) == 0)
    return TOVTColorPickerStyle::Quad;
  return TOVTColorPickerStyle::Wheel;
}

QString TColorsFrame::PickerStyleToString(TOVTColorPickerStyle style) {
  return style == TOVTColorPickerStyle::Quad ? QStringLiteral("Quad") : QStringLiteral("Wheel");
}

// ============================================================================================
// TColorsFrame - Creation
// ============================================================================================

TColorsFrame::TColorsFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("colors"), QStringLiteral("TColorsFrame"), container,
                    parent) {
  // The services are fetched before CreateControls, which hands several of them to the selector
  // handler.
  FColors = Inject<IColors>();
  FMessenger = Inject<IMessenger>();
  FCommandFactory = Inject<ICommandFactory>();
  FColorDialog = Inject<IColorDialog>();
  // Unlike the others this one may be null; UpdateCloneModeEnabled tests it before use.
  FBrushSettingsHelper = Find<IBrushSettingsHelper>();
  FColorsHistory = Inject<IColorsHistory>();
  CreateControls();
  TLiveFrame<TColorsFrame>::Set(this);
  // Subscribing comes after CreateControls because the listener writes to the controls and to
  // FSelectorHandler, which are null until then.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TColorsColorChanged>(), MessageClassOf<TColorsActiveChanged>(),
                     MessageClassOf<TColorsCloneModeChanged>(), MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                     MessageClassOf<TBrushVariantChangedMessage>(), MessageClassOf<TBrushLibraryActiveChangedMessage>(),
                     MessageClassOf<TKeyboardShortcutPressed>()});
  // Messages report changes only, so the state the service already holds is read once here.
  UpdateColors();
  UpdateCloneMode();
}

TColorsFrame::~TColorsFrame() {
  TLiveFrame<TColorsFrame>::Clear(this);
  // Must stay in the destructor body: members and child controls are destroyed after it, and a
  // message arriving then would use them.
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

void TColorsFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("Colors")));
  resize(FrameSize);
  setMinimumSize(FrameMinSize);
  SetMinSize(QPointF(FrameMinSize.width(), FrameMinSize.height()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  FColorPicker = new TOVTColorPicker(this);
  FColorPicker->setObjectName(QStringLiteral("ColorPicker"));
  FColorPicker->OnChanged = [this](QWidget*) { ActiveColorEdited(FColorPicker->Value()); };
  FColorPicker->OnPreview = [this](QWidget*, QRgb color) { ColorPickerPreview(color); };
  layout->addWidget(FColorPicker, 1);

  auto* bottomLayout = new QWidget(this);
  bottomLayout->setObjectName(QStringLiteral("BottomLayout"));
  bottomLayout->setFixedHeight(72);
  auto* bottom = new QHBoxLayout(bottomLayout);
  bottom->setContentsMargins(0, 0, 0, 0);
  auto* bottomLeft = new QVBoxLayout;
  FColorSelector = new TOVTColorSelector(bottomLayout);
  FColorSelector->setObjectName(QStringLiteral("ColorSelector"));
  FColorSelector->setFixedSize(41, 41);
  FCloneModeBtn = new TOVTSpeedButton(bottomLayout);
  FCloneModeBtn->setObjectName(QStringLiteral("CloneModeBtn"));
  FCloneModeBtn->setCheckable(true);
  SetButtonImage(*FCloneModeBtn, Images(TPaletteImages::Buttons), 13);
  connect(FCloneModeBtn, &QAbstractButton::clicked, this, &TColorsFrame::CloneModeBtnClick);
  bottomLeft->addWidget(FColorSelector);
  bottomLeft->addWidget(FCloneModeBtn);
  bottom->addLayout(bottomLeft);

  auto* bottomRight = new QGridLayout;
  const std::array<const char*, 3> labels{"R", "G", "B"};
  const std::array<const char*, 3> names{"ColorRedBar", "ColorGreenBar", "ColorBlueBar"};
  // The channel number does three jobs: grid row, slot in FColorBars and, by the cast below, the
  // enumerator. The labels and names must therefore keep the order of TOVTColorTrackBarChannel.
  for (int channel = 0; channel < 3; ++channel) {
    bottomRight->addWidget(new TOVTLabel(QString::fromLatin1(labels[size_t(channel)]), bottomLayout), channel, 0);
    auto* bar = new TOVTColorTrackBarEdit(bottomLayout);
    bar->setObjectName(QString::fromLatin1(names[size_t(channel)]));
    bar->SetChannel(TOVTColorTrackBarChannel(channel));
    bar->SetEditWidth(28);
    bar->SetSpacing(2);
    bar->setFocusPolicy(Qt::NoFocus);
    // Color() is passed on as the whole new active colour, not as one channel's value.
    // UpdateColors gives each bar the complete colour for this reason.
    bar->OnChange = [this, bar](QWidget*) { ActiveColorEdited(bar->Color()); };
    bottomRight->addWidget(bar, channel, 1);
    FColorBars[size_t(channel)] = bar;
  }
  bottom->addLayout(bottomRight, 1);
  layout->addWidget(bottomLayout);

  FSelectorHandler = std::make_unique<TPaletteColorSelector>(
      *FColorSelector, FUpdateCount,
      TPaletteColorSelector::TServices{FColors, FColorsHistory, FCommandFactory, FColorDialog},
      [this](const QString& text) { return _(text); });
  // The callback asks the service for the colour when it runs, so the history receives the colour
  // of that moment, not the one that started the timer.
  FUpdateColorsHistoryTimer = new TColorsHistoryTimer([this] { AddActiveColorToHistory(); }, this);

  // The two style items are checkable but not tied in an exclusive group. The callback given here
  // sets both ticks from the picker's style, which also corrects the toggle Qt makes when a
  // checkable item is clicked.
  TOVTPopupMenu* menu = CreatePopupMenu([this] { FramePopupMenuPopup(); });
  FMenuColorPickerWheel = menu->addAction(_(QStringLiteral("Color Wheel")), this,
                                          [this] { SetPickerStyle(TOVTColorPickerStyle::Wheel); });
  FMenuColorPickerQuad = menu->addAction(_(QStringLiteral("Hue Cube")), this,
                                         [this] { SetPickerStyle(TOVTColorPickerStyle::Quad); });
  FMenuColorPickerWheel->setCheckable(true);
  FMenuColorPickerQuad->setCheckable(true);
  menu->addSeparator();
  FMenuCopyColorAsHtml = menu->addAction(_(QStringLiteral("Copy Color as HTML")), this, [this] { CopyColor(true); });
  FMenuCopyColorAsHex = menu->addAction(_(QStringLiteral("Copy Color as Hex Code")), this, [this] { CopyColor(false); });
}

// ============================================================================================
// TColorsFrame - Following the services
// ============================================================================================

void TColorsFrame::MessageListener(const TMessageBase& message) {
  // The casts are tried in turn and the first match ends the search. A new message class needs a
  // branch here and an entry in the constructor's subscription list.
  if (dynamic_cast<const TColorsColorChanged*>(&message) || dynamic_cast<const TColorsActiveChanged*>(&message)) {
    UpdateColors();
  } else if (dynamic_cast<const TColorsCloneModeChanged*>(&message)) {
    UpdateCloneMode();
  } else if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    // Colours and clone mode may have changed since the constructor read them, so both are read
    // again once the session is initialised.
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] {
        UpdateColors();
        UpdateCloneMode();
      });
  } else if (const auto* variant = dynamic_cast<const TBrushVariantChangedMessage*>(&message)) {
    if (variant->ValueB() == BrushVariantSettingsChanged)
      Synchronize([this] { UpdateCloneModeEnabled(); });
  } else if (dynamic_cast<const TBrushLibraryActiveChangedMessage*>(&message)) {
    Synchronize([this] { UpdateCloneModeEnabled(); });
  } else if (const auto* shortcut = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    if (shortcut->ValueA() == TKeyboardShortcutKind::Custom)
      ProcessKeyboardShortcut(shortcut->ValueB());
  }
}

void TColorsFrame::ProcessKeyboardShortcut(uint32_t id) {
  // A blocked palette ignores its shortcuts. Below, an id that matches none of the three names
  // does nothing.
  if (IsBlocked())
    return;
  if (id == CustomShortcutId(QStringLiteral("SwapColors")))
    FSelectorHandler->SwapClick();
  else if (id == CustomShortcutId(QStringLiteral("ShowForegroundColorSelector")))
    FSelectorHandler->ForegroundDblClick();
  else if (id == CustomShortcutId(QStringLiteral("ShowBackgroundColorSelector")))
    FSelectorHandler->BackgroundDblClick();
}

void TColorsFrame::UpdateColors() {
  // Setting the picker and bars may call their change handlers; with the count raised,
  // ActiveColorEdited returns and nothing is sent back to the service. This method does not test
  // the count itself, so it still redraws when a message arrives in the middle of an edit.
  TUpdateGuard guard(FUpdateCount);
  FSelectorHandler->UpdateColors();
  const QRgb active = ToAlphaColor(FColors->GetActiveColor());
  FColorPicker->SetValue(active);
  for (TOVTColorTrackBarEdit* bar : FColorBars)
    bar->SetColor(active);
}

void TColorsFrame::UpdateCloneMode() {
  TUpdateGuard guard(FUpdateCount);
  const bool cloneMode = FColors->GetCloneMode();
  FCloneModeBtn->SetPressed(cloneMode);
  const double opacity = cloneMode ? 0.5 : 1.0;
  SetControlOpacity(*FColorSelector, opacity);
  SetControlOpacity(*FColorPicker, opacity);
}

void TColorsFrame::UpdateCloneModeEnabled() {
  TUpdateGuard guard(FUpdateCount);
  uint64_t features = 0;
  const bool read = FBrushSettingsHelper && FBrushSettingsHelper->GetFeatures(features);
  // Bit 40 of the mask decides, which is why the mask has 64 bits: 1099511627776 (2 to the power
  // 40) shifted right by 40 gives 1 and enables the button. Without a helper, or when GetFeatures
  // returns false, the button is disabled.
  FCloneModeBtn->setEnabled(read && (features >> CloneColorFeature & 1) != 0);
}

// ============================================================================================
// TColorsFrame - Editing
// ============================================================================================

void TColorsFrame::ActiveColorEdited(QRgb color) {
  if (FUpdateCount != 0)
    return;
  {
    // Should the service announce the change before it returns, UpdateColors runs inside this
    // block, and the control changes it causes are ignored.
    TUpdateGuard guard(FUpdateCount);
    FColors->SetActiveColor(ToColorRGB8(color));
  }
  // Dragging a bar can produce many edits, so the history is left to the timer's callback instead
  // of being written at each step.
  FUpdateColorsHistoryTimer->Start();
}

void TColorsFrame::AddActiveColorToHistory() { FColorsHistory->AddItem(FColors->GetActiveColor()); }

void TColorsFrame::CloneModeBtnClick() {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  // Qt toggles a checkable button before it emits clicked, so isChecked already gives the mode the
  // user asked for.
  FColors->SetCloneMode(FCloneModeBtn->isChecked());
}

// Zero stands for no colour. Opaque black is still told apart from it, because QRgb carries alpha
// in its high byte: black is 0xFF000000.
void TColorsFrame::ColorPickerPreview(QRgb color) {
  // The info palette, where the program has one, shows the colour under the picker.
  if (const std::shared_ptr<IInfoFrame> info = Find<IInfoFrame>())
    info->UpdateColor(color != 0, color != 0 ? ToColorRGB8(color) : TColorRGB8{0, 0, 0});
}

void TColorsFrame::FramePopupMenuPopup() {
  FMenuColorPickerQuad->setChecked(FColorPicker->Style() == TOVTColorPickerStyle::Quad);
  FMenuColorPickerWheel->setChecked(FColorPicker->Style() == TOVTColorPickerStyle::Wheel);
}

void TColorsFrame::SetPickerStyle(TOVTColorPickerStyle style) {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  FCommandFactory->Execute(false, [this, style] { FColorPicker->SetStyle(style); });
}

void TColorsFrame::CopyColor(bool asHtml) {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  FCommandFactory->Execute(false, [this, asHtml] {
    // Read inside the command, so the copied text is the active colour at the time the command
    // runs.
    const TColorRGB8 color = FColors->GetActiveColor();
    CopyToClipboard(asHtml ? ColorAsHtml(color) : ColorAsHex(color));
  });
}

void TColorsFrame::CopyToClipboard(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) {
    TColorsFrameLog::Warning("Clipboard service is not supported");
    return;
  }
  clipboard->setText(text);
}

// ============================================================================================
// TColorsFrame - Session
// ============================================================================================

bool TColorsFrame::LoadSession(const TSessionValues* values) {
  // False means there was no session at all; a missing entry leaves the picker's style alone and
  // still counts as loaded.
  if (values == nullptr)
    return false;
  const auto found = values->find(PickerKey);
  if (found != values->end())
    FColorPicker->SetStyle(StringToPickerStyle(found->second));
  return true;
}

bool TColorsFrame::SaveSession(TSessionValues* values) {
  if (values == nullptr)
    return false;
  (*values)[PickerKey] = PickerStyleToString(FColorPicker->Style());
  return true;
}

void RegisterColorsFrameTypes() {
  RegisterPaletteFrame<TColorsFrame>(QStringLiteral("TColorsFrame"), QStringLiteral("TColorsFrameBlockablePalette"));
}
