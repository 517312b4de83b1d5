/*
 * Connects the popup's controls to the document view, the colours and the brush library. User
 * changes leave through control callbacks, which set colours and brushes directly and rotate or
 * zoom through the command factory; colour messages come back through MessageListener.
 * FUpdateCount is shared by both directions: handlers act only while it is 0, so values set by
 * code are not sent out again as user input. The zoom bar works in table positions, and
 * FZoomMapping translates them to and from percentages.
 */
#include "ui/panels/BrushPopupFrameUnit.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.ColorsHistory.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.AngleEdit.h"
#include "ui/controls/OVT.FMX.ColorPicker.h"
#include "ui/controls/OVT.FMX.ColorSetView.h"
#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/controls/OVT.FMX.PresetHistory.h"
#include "ui/controls/OVT.FMX.PresetView.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TrackBar.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>

namespace {

QRgb Opaque(TColorRGB8 color) { return qRgb(color.R, color.G, color.B); }
// Passes blue first, then green and red, by position; Opaque reads the same fields by name, so the
// order here must match the one in TColorRGB8.
TColorRGB8 FromRgb(QRgb color) { return TColorRGB8{uint8_t(qBlue(color)), uint8_t(qGreen(color)), uint8_t(qRed(color))}; }

template <class T>
std::shared_ptr<T> FindService(TContainer& container) {
  // Gives null for a service that is not registered, so users of the result have to check it. The
  // constructor calls Resolve directly for the services the panel uses without such a check.
  return container.HasService<T>() ? container.Resolve<T>() : nullptr;
}

} // namespace

TBrushPopupFrame::TBrushPopupFrame(TContainer& container, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TBrushPopupFrame"));
  FDocuments = container.Resolve<IDocuments>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FColors = container.Resolve<IColors>();
  FColorsHistory = container.Resolve<IColorsHistory>();
  FMessenger = container.Resolve<IMessenger>();
  FCommandFactory = container.Resolve<ICommandFactory>();
  FBrushLibrary = FindService<IBrushLibrary>(container);
  FBrushHistory = FindService<IBrushHistory>(container);
  const std::shared_ptr<IPaletteImages> images = FindService<IPaletteImages>(container);
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();
  LeftButtonDown = [] { return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0; };

  // The controls come first because everything after needs them: the cursor and images are set on
  // them, the zoom table takes its range from the bar, and the message listener writes to the
  // colour wheel and swatches.
  CreateControls();
  // Picking a swatch is a dropper's work.
  if (const auto cursors = FindService<ICustomCursor>(container))
    TOVTCursorService::SetCursor(FColorsHistoryView, cursors->Get(TCustomCursor::DropperTool));
  for (const auto& [button, image] : {std::pair{FResetRotationBtn, 70}, {FResetZoomBtn, 72}, {FSwapColorsBtn, 71}})
    TPaletteFrame::SetButtonImage(*button, buttonImages, image);
  FZoomMapping.CreateOneThird(float(FZoomBar->minimum()), float(FZoomBar->maximum()), 100.0f);
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TColorsColorChanged>(), MessageClassOf<TColorsHistoryChanged>()});
  // Comes after the zoom table is built, because GetIndex returns 0 for an empty one and the bar
  // would start at its low end.
  UpdateControls();
}

TBrushPopupFrame::~TBrushPopupFrame() {
  // Unsubscribing first keeps the history change made below from being reported to a panel that is
  // being destroyed.
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  if (FColorChanged)
    FColorsHistory->AddItem(FColors->GetActiveColor());
}

void TBrushPopupFrame::CreateControls() {
  setFixedSize(FrameSize);
  FBackground = new QFrame(this);
  FBackground->setObjectName(QStringLiteral("Background"));
  FBackground->setGeometry(rect());
  // The border in theme colour 1, the fill in theme colour 4.
  FBackground->setStyleSheet(QStringLiteral("#Background { background-color: %1; border: 1px solid %2; }")
                                 .arg(QColor(ThemeColor(4)).name(), QColor(ThemeColor(1)).name()));

  FBrushHistoryView = new TOVTPresetHistory(FBackground);
  FBrushHistoryView->setObjectName(QStringLiteral("BrushHistory"));
  FBrushHistoryView->setGeometry(8, 262, 224, 26);
  FBrushHistoryView->SetItemSize(26);
  FBrushHistoryView->OnGetItemsCount = [this] { return FBrushHistory ? int(FBrushHistory->ItemCount()) : 0; };
  FBrushHistoryView->OnCreateItem = [this](int index, TGUID& id) {
    // The index is checked against the history as it is now; without a history or outside its
    // range the item gets the empty ID.
    id = FBrushHistory && index >= 0 && index < FBrushHistory->ItemCount() ? FBrushHistory->GetItem(index)
                                                                            : EmptyPresetID();
  };
  FBrushHistoryView->OnItemClick = [this](TOVTPresetHistoryItem& item) {
    if (FUpdateCount != 0 || !FBrushLibrary)
      return;
    TUpdateGuard guard(FUpdateCount);
    // The history can name a brush that the library does not find; such a click changes nothing.
    if (FBrushLibrary->GetVariant(item.ID()))
      FBrushLibrary->SetActiveVariant(item.ID());
  };

  // The ring lies under the wheel, masked to its circle, so that the wheel keeps its clicks.
  FRotationEdit = new TOVTAngleEdit(FBackground);
  FRotationEdit->setObjectName(QStringLiteral("RotationEdit"));
  FRotationEdit->setGeometry(8, 8, 224, 224);
  FRotationEdit->setMask(QRegion(0, 0, 224, 224, QRegion::Ellipse));
  FRotationEdit->OnChanged = [this](QWidget*) {
    if (FUpdateCount == 0)
      RotateDocument(FRotationEdit->Value(), true);
  };
  FColorPicker = new TOVTColorPicker(FBackground);
  FColorPicker->setObjectName(QStringLiteral("ColorPicker"));
  FColorPicker->setGeometry(28, 28, 184, 184);
  FColorPicker->SetStyle(TOVTColorPickerStyle::Wheel);
  FColorPicker->SetValue(qRgb(0, 0, 0));
  FColorPicker->OnChanged = [this](QWidget*) {
    if (FUpdateCount != 0)
      return;
    TUpdateGuard guard(FUpdateCount);
    FColors->SetActiveColor(FromRgb(FColorPicker->Value()));
    // Remembered for the destructor, which adds just the final colour to the history. Dragging
    // across the wheel therefore does not add an entry for every colour passed.
    FColorChanged = true;
  };

  FColorsHistoryView = new TOVTColorSetView(FBackground);
  FColorsHistoryView->setObjectName(QStringLiteral("ColorsHistory"));
  FColorsHistoryView->setGeometry(8, 293, 224, 15);
  FColorsHistoryView->OnGetSwatch = [this](QWidget*, int index) -> QRgb {
    // Outside the history the swatch is 0, which is fully transparent, while Opaque gives real
    // colours full alpha, so a black entry still differs from a missing one.
    return index >= 0 && index < FColorsHistory->ItemCount() ? Opaque(FColorsHistory->GetItem(index)) : 0;
  };
  FColorsHistoryView->OnSelectSwatch = [this](QWidget*, int index) { SelectSwatch(index); };

  // The timer repeats until its handler stops it. If the last change is at 0 ms and the button is
  // released at 600 ms, the ticks at 250 and 500 leave the panel dimmed and the one at 750
  // restores it.
  FDimResetTimer.setInterval(DimResetInterval);
  connect(&FDimResetTimer, &QTimer::timeout, this, [this] { DimResetTimerTimer(); });

  const auto button = [this](const char* name, QPoint at) {
    auto* control = new TOVTTransparentSpeedButton(FBackground);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(QRect(at, QSize(24, 24)));
    return control;
  };
  FResetRotationBtn = button("ResetRotationBtn", {209, 8});
  connect(FResetRotationBtn, &QAbstractButton::clicked, this, [this] { ResetRotation(); });
  FResetZoomBtn = button("ResetZoomBtn", {209, 235});
  connect(FResetZoomBtn, &QAbstractButton::clicked, this, [this] { ResetZoom(); });
  FSwapColorsBtn = button("SwapColorsBtn", {8, 8});
  connect(FSwapColorsBtn, &QAbstractButton::clicked, this, [this] { SwapColors(); });

  FZoomBar = new TOVTTrackBar(FBackground);
  FZoomBar->setObjectName(QStringLiteral("ZoomBar"));
  FZoomBar->setGeometry(8, 237, 197, 19);
  FZoomBar->SetOrientation(Qt::Horizontal);
  // Range and value are set before the signal is connected. The zoom table is still empty here, so
  // a valueChanged reaching the handler would make GetValue throw.
  FZoomBar->setRange(6, 3200);
  FZoomBar->setValue(100);
  connect(FZoomBar, &QSlider::valueChanged, this, [this](int position) {
    if (FUpdateCount == 0)
      ZoomDocument(FZoomMapping.GetValue(float(position)), true);
  });
}

void TBrushPopupFrame::UpdateControls() {
  // Without the guard, filling the controls would look like user input: the ring would rotate the
  // document to its own angle in whole degrees, and the bar would zoom it to a rounded percentage
  // and dim the panel.
  TUpdateGuard guard(FUpdateCount);
  // Without a document the view's defaults: no rotation, 100 %.
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  FRotationEdit->SetValue(document ? document->GetAngle() : 0);
  // The scale is a factor and the table holds percentages: 0.5 becomes 50, which positions 530 to
  // 540 share, so the bar goes to 535.
  FZoomBar->setValue(FZoomMapping.GetIndex(document ? document->GetScale() * 100.0f : 100.0f));
  FColorPicker->SetValue(Opaque(FColors->GetForegroundColor()));
  FBrushHistoryView->BuildItems();
  FColorsHistoryView->SetSwatchCount(FColorsHistory->ItemCount());
}

void TBrushPopupFrame::SwapColors() {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  FColors->SwapColors();
  // A swap also changes the active colour, so the destructor records the result as it does for the
  // wheel.
  FColorChanged = true;
}

void TBrushPopupFrame::SelectSwatch(int index) {
  // The index is checked again because the history may have changed since the swatches were drawn.
  if (FUpdateCount != 0 || index < 0 || index >= FColorsHistory->ItemCount())
    return;
  TUpdateGuard guard(FUpdateCount);
  // Copied before the calls below, since AddItem may change the history that the index refers to.
  const TColorRGB8 color = FColorsHistory->GetItem(index);
  FColors->SetActiveColor(color);
  // Added to the history at once, so FColorChanged is not needed for this choice.
  FColorsHistory->AddItem(color);
}

void TBrushPopupFrame::ResetRotation() {
  if (FUpdateCount != 0)
    return;
  // Held while the ring is set to 0, so its OnChanged does not start a second rotation that would
  // also dim the panel. The guard in RotateDocument nests inside this one, which is why
  // FUpdateCount is a count and not a flag.
  TUpdateGuard guard(FUpdateCount);
  FRotationEdit->SetValue(0);
  RotateDocument(0, false);
}

void TBrushPopupFrame::ResetZoom() {
  if (FUpdateCount != 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  // The bar shows position 1067, the middle of those for 100. The document gets 100 directly
  // below, so its zoom does not depend on the table's rounding.
  FZoomBar->setValue(FZoomMapping.GetIndex(100.0f));
  ZoomDocument(100, false);
}

void TBrushPopupFrame::RotateDocument(double angle, bool dim) {
  if (dim)
    Dim();
  const int32_t degrees = RoundToInt32(angle);
  // The guard sits inside the command so that it covers the tool's work at the moment the command
  // runs. Without a rotate tool the command does nothing.
  FCommandFactory->Execute(false, [this, degrees] {
    TUpdateGuard guard(FUpdateCount);
    if (const auto tool = FToolsHelper->GetTool<IRotateViewTool>())
      tool->RotateTo(degrees);
  });
}

void TBrushPopupFrame::ZoomDocument(double percent, bool dim) {
  if (dim)
    Dim();
  FCommandFactory->Execute(false, [this, percent] {
    TUpdateGuard guard(FUpdateCount);
    if (const auto tool = FToolsHelper->GetTool<IZoomTool>())
      tool->ZoomTo(float(percent / 100.0));
  });
}

void TBrushPopupFrame::Dim() {
  SetOpacity(DimmedOpacity);
  // Restarting the timer at each change counts the wait from the last one, so the panel does not
  // flicker during a drag.
  FDimResetTimer.stop();
  FDimResetTimer.start();
}

void TBrushPopupFrame::DimResetTimerTimer() {
  if (LeftButtonDown())
    return;
  FDimResetTimer.stop();
  SetOpacity(1);
}

double TBrushPopupFrame::Opacity() const {
  const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(FBackground->graphicsEffect());
  // A disabled effect keeps its last opacity but is not drawn, so the panel counts as opaque then.
  return effect && effect->isEnabled() ? effect->opacity() : 1.0;
}

void TBrushPopupFrame::SetOpacity(double opacity) {
  auto* effect = qobject_cast<QGraphicsOpacityEffect*>(FBackground->graphicsEffect());
  // Created at the first call and reused afterwards. It sits on FBackground, the parent of all the
  // controls, so they fade together; setGraphicsEffect hands its ownership to that widget.
  if (!effect) {
    effect = new QGraphicsOpacityEffect(FBackground);
    FBackground->setGraphicsEffect(effect);
  }
  effect->setOpacity(opacity);
  // An opaque panel draws without the effect's extra pass.
  effect->setEnabled(opacity < 1);
}

void TBrushPopupFrame::Synchronize(std::function<void()> proc) {
  // The weak pointer expires with the panel's FAlive member. If proc's turn comes after that, it
  // is dropped instead of using a destroyed panel.
  std::weak_ptr<char> alive = FAlive;
  TMainThread::Synchronize([alive = std::move(alive), proc = std::move(proc)] {
    if (!alive.expired())
      proc();
  });
}

void TBrushPopupFrame::MessageListener(const TMessageBase& message) {
  if (dynamic_cast<const TColorsColorChanged*>(&message)) {
    Synchronize([this] {
      // Showing the new colour on the wheel must not trigger its OnChanged, which would set the
      // colour again and mark it as changed by the user.
      TUpdateGuard guard(FUpdateCount);
      FColorPicker->SetValue(Opaque(FColors->GetForegroundColor()));
    });
  } else if (dynamic_cast<const TColorsHistoryChanged*>(&message)) {
    Synchronize([this] { FColorsHistoryView->SetSwatchCount(FColorsHistory->ItemCount()); });
  }
}
