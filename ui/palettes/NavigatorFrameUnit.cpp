/*
 * Builds the palette around a viewer that shows a scaled picture of the active document, and turns
 * input on it into changes of the canvas's view. Messages bring the active document's id into
 * FDocumentID, and the previews, the zoom and angle boxes and the menu texts are all looked up
 * from that id. Snapshots and view box sources go to FPreview, while tool calls go out through the
 * command factory when there is one. FUpdateCount is the shared brake: while it is above zero,
 * changes to the boxes don't come back as new tool calls. Outside callers reach the living frame
 * through TNavigatorFrameAccess.
 */
#include "ui/palettes/NavigatorFrameUnit.h"

#include "commands/Velmira.Command.ShowGrid.h"
#include "commands/Velmira.Command.ShowImpasto.h"
#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PerspectiveGridTool.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.Impasto.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/NavigatorFrameOptionsUnit.h"
#include "ui/palettes/NavigatorFrameUnit.Geometry.h"
#include "ui/palettes/NavigatorFrameUnit.Settings.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"
#include "view/ZTK.ImageViewer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {

using TNavigatorLog = TLog<TNavigatorFrame>;

const char* NavigatorBoolText(bool value) { return value ? "True" : "False"; }

// A small picture that answers a double click and the release of a button.
class TNavigatorGlyph : public QLabel {
public:
  using QLabel::QLabel;
  std::function<void()> OnDblClick;
  std::function<void(Qt::MouseButton, QPoint)> OnMouseUp;

protected:
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (OnDblClick)
      OnDblClick();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (OnMouseUp)
      OnMouseUp(event->button(), event->globalPosition().toPoint());
  }
};

// The navigator's viewer: its wheel and size changes go to the frame.
class TNavigatorViewer : public TZTKCustomImageViewer {
public:
  using TZTKCustomImageViewer::TZTKCustomImageViewer;
  // Returns whether the wheel was used; false lets Qt offer the event to the parent widget.
  std::function<bool(int32_t)> OnWheel;
  std::function<void()> OnResized;

protected:
  // Passes on the vertical part alone. A purely horizontal turn gives 0, which the frame refuses,
  // so the event is ignored here and moves on to the parent.
  void wheelEvent(QWheelEvent* event) override {
    if (OnWheel && OnWheel(event->angleDelta().y()))
      event->accept();
    else
      event->ignore();
  }
  void resizeEvent(QResizeEvent* event) override {
    // The base class goes first so that the viewer has dealt with its new size before the frame
    // works out a scale from it.
    TZTKCustomImageViewer::resizeEvent(event);
    if (OnResized)
      OnResized();
  }
};

// The quiet time after the last size change before the preview is rendered again at the new size.
constexpr int NavigatorResizeDelayMs = 500;

} // namespace

// ============================================================================================
// TNavigatorFrame - Creation
// ============================================================================================

TNavigatorFrame::TNavigatorFrame(TContainer& container, QWidget* parent, std::chrono::milliseconds handshakeTimeout)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("navigator"), QStringLiteral("TNavigatorFrame"),
                    container, parent) {
  // The documents and the messenger are used without a null test everywhere below. The services
  // fetched with Find may be missing, and each use of them tests for that.
  FDocuments = Inject<IDocuments>();
  FMessenger = Inject<IMessenger>();
  FToolLookup = Find<TToolLookup>();
  FToolsHelper = Find<IToolsHelper>();
  FPreferences = Find<IPreferences>();
  FCommandFactory = Find<ICommandFactory>();
  FCustomCursor = Find<ICustomCursor>();
  FErrorHandler = Find<IErrorHandler>();
  // The order matters from here on: the controls create the viewer, the target needs the viewer
  // and the preview document, and the preview needs both the target and the overlay.
  CreateControls();
  TLiveFrame<TNavigatorFrame>::Set(this);
  SetupViewer();
  FTarget = std::make_unique<TNavigatorPreviewTarget>(*FDocumentViewer, FPreviewDocument);
  FTarget->SetBackgroundColor(FDocumentViewer->BackgroundColor());
  FOverlay = &FDocumentViewer->Overlays().Add<TViewBoxOverlay>();
  FPreview = std::make_unique<TDocumentPreview>(*FTarget, *FOverlay, handshakeTimeout);
  // Hooked up before Start so that the preview hears of the viewer's paints from the beginning.
  FDocumentViewer->OnPaintBuffer = [this](TZTKCustomImage&) { FPreview->ViewerPainted(); };
  FPreview->Start();
  // Held in a public member, so another function can take the place of the modal form. An empty
  // result means cancelled and leaves the line's look unchanged.
  OptionsDialog = [this](TColorRGB8 color, TViewBoxOverlayLineWidth width)
      -> std::optional<std::pair<TColorRGB8, TViewBoxOverlayLineWidth>> {
    TNavigatorFrameOptions form(Container(), window());
    form.SetViewBoxLineColor(color);
    form.SetViewBoxLineWidth(width);
    if (form.exec() != QDialog::Accepted)
      return std::nullopt;
    return std::pair{form.ViewBoxLineColor(), form.ViewBoxLineWidth()};
  };
  // Subscribed last, because the listener uses the preview, the target and the controls, which all
  // have to exist by then.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TDocumentsActiveChangedMessage>(), MessageClassOf<TKeyboardShortcutPressed>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>()});
  // FDocumentID is still -1 here, so this shows 100 % and 0 degrees and disables the bottom row
  // until a message names an active document.
  UpdateControls();
}

TNavigatorFrame::~TNavigatorFrame() {
  // Cleared first, so that calls through TNavigatorFrameAccess no longer find this frame while it
  // is being taken apart.
  TLiveFrame<TNavigatorFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  FResizeTimer.stop();
  FPreview->Stop();
  // The viewer is a child widget and is deleted by the base class after this class's members are
  // gone. Its hook into FPreview and its pointer to FPreviewDocument therefore have to be cut
  // here.
  FDocumentViewer->OnPaintBuffer = nullptr;
  FDocumentViewer->SetDocument(nullptr);
  FPreview.reset();
  UnblockPalette();
}

void TNavigatorFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("Navigator")));
  resize(230, 120);
  setMinimumSize(230, 130);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* viewer = new TNavigatorViewer(this);
  viewer->setObjectName(QStringLiteral("DocumentViewer"));
  viewer->OnWheel = [this](int32_t delta) { return DocumentViewerMouseWheel(delta); };
  viewer->OnResized = [this] { DocumentViewerResize(); };
  // Every button but the left is reported as the right one. That loses nothing, since
  // DocumentViewerMouseDown starts a drag for the left button alone.
  viewer->OnMouseDown = [this](TZTKCustomImage&, TZTKMouseButton button, TZTKShiftState, int32_t x, int32_t y) {
    DocumentViewerMouseDown(button == TZTKMouseButton::Left ? Qt::LeftButton : Qt::RightButton, x, y);
  };
  viewer->OnMouseMove = [this](TZTKCustomImage&, TZTKShiftState, int32_t x, int32_t y) {
    DocumentViewerMouseMove(x, y);
  };
  viewer->OnMouseUp = [this](TZTKCustomImage&, TZTKMouseButton, TZTKShiftState, int32_t, int32_t) {
    DocumentViewerMouseUp();
  };
  FDocumentViewer = viewer;
  auto* viewerHolder = new QHBoxLayout;
  viewerHolder->setContentsMargins(4, 4, 4, 4);
  viewerHolder->addWidget(viewer);
  layout->addLayout(viewerHolder, 1);

  auto* separator = new QFrame(this);
  separator->setObjectName(QStringLiteral("Separator"));
  separator->setFrameShape(QFrame::HLine);
  separator->setFixedHeight(1);
  layout->addWidget(separator);

  FBottomLayout = new QWidget(this);
  FBottomLayout->setObjectName(QStringLiteral("BottomLayout"));
  FBottomLayout->setFixedHeight(22);
  auto* bottom = new QHBoxLayout(FBottomLayout);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->setSpacing(0);
  const TOVTImageList tools = Images(TPaletteImages::Tools);
  const TOVTImageList buttons = Images(TPaletteImages::Buttons);
  // Used within this method only, so holding the image list by reference is enough. The release
  // handler inside it outlives the method and captures just the frame; it reads FGlyphPopupMenu
  // when clicked, which is why the menu can be created further down.
  const auto glyph = [this, &tools](const char* name, int image) {
    auto* label = new TNavigatorGlyph(FBottomLayout);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedWidth(16);
    const QIcon icon = tools.Icon(image);
    if (!icon.isNull())
      label->setPixmap(icon.pixmap(16, 16));
    label->OnMouseUp = [this](Qt::MouseButton button, QPoint global) {
      if (button == Qt::RightButton && FUpdateCount == 0)
        FGlyphPopupMenu->popup(global);
    };
    return label;
  };
  const auto bar = [this](const char* name, TOVTComboTrackBar::TValueType type, double minimum, double maximum) {
    auto* edit = new TOVTComboTrackBar(FBottomLayout);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedSize(59, 20);
    edit->SetValueType(type);
    edit->SetRange(minimum, maximum);
    return edit;
  };
  auto* zoomGlyph = glyph("ZoomGlyph", 14);
  zoomGlyph->OnDblClick = [this] {
    ToolAction<IZoomTool>(TBestToolName::Zoom, [](IZoomTool& tool) { tool.ActualPixels(); });
  };
  FZoomGlyph = zoomGlyph;
  FZoomBar = bar("ZoomBar", TOVTComboTrackBar::TValueType::Float, 6, 3200);
  FZoomBar->SetFrequency(0);
  // Set before the signal is connected, so the starting value doesn't reach the zoom tool.
  FZoomBar->SetValue(100);
  // The box counts in percent and the tool in factors: 150 becomes 1.5. UpdateControls does the
  // reverse, and its guard keeps that from coming back here as a zoom.
  connect(FZoomBar, &TOVTComboTrackBar::valueChanged, this, [this](double value) {
    ToolAction<IZoomTool>(TBestToolName::Zoom, [value](IZoomTool& tool) { tool.ZoomTo(float(value / 100.0)); });
  });
  const auto button = [this](const char* name, const TOVTImageList& images, int image) {
    auto* speed = new TOVTTransparentSpeedButton(FBottomLayout);
    speed->setObjectName(QString::fromLatin1(name));
    speed->setFixedSize(23, 22);
    SetButtonImage(*speed, images, image);
    return speed;
  };
  FZoomOutBtn = button("ZoomOutBtn", buttons, 15);
  connect(FZoomOutBtn, &QAbstractButton::clicked, this,
          [this] { ToolAction<IZoomTool>(TBestToolName::Zoom, [](IZoomTool& tool) { tool.ZoomOut(); }); });
  FZoomInBtn = button("ZoomInBtn", buttons, 14);
  connect(FZoomInBtn, &QAbstractButton::clicked, this,
          [this] { ToolAction<IZoomTool>(TBestToolName::Zoom, [](IZoomTool& tool) { tool.ZoomIn(); }); });
  auto* angleGlyph = glyph("AngleGlyph", 16);
  angleGlyph->OnDblClick = [this] {
    ToolAction<IRotateViewTool>(TBestToolName::RotateView, [](IRotateViewTool& tool) { tool.Reset(); });
  };
  FAngleGlyph = angleGlyph;
  FAngleBar = bar("AngleBar", TOVTComboTrackBar::TValueType::Integer, 0, 360);
  // The tool takes whole degrees, so the box's double is rounded first.
  connect(FAngleBar, &TOVTComboTrackBar::valueChanged, this, [this](double value) {
    const int32_t degrees = RoundToInt32(value);
    ToolAction<IRotateViewTool>(TBestToolName::RotateView,
                                [degrees](IRotateViewTool& tool) { tool.RotateTo(degrees); });
  });
  bottom->addWidget(FZoomGlyph);
  bottom->addWidget(FZoomBar);
  bottom->addWidget(FZoomOutBtn);
  bottom->addWidget(FZoomInBtn);
  bottom->addSpacing(12);
  bottom->addWidget(FAngleGlyph);
  bottom->addWidget(FAngleBar);
  bottom->addStretch(1);
  layout->addWidget(FBottomLayout);

  // Single shot: each pause after resizing gives one rendering, and DocumentViewerResize starts
  // the timer again when needed.
  FResizeTimer.setSingleShot(true);
  FResizeTimer.setInterval(NavigatorResizeDelayMs);
  connect(&FResizeTimer, &QTimer::timeout, this, &TNavigatorFrame::ResizeTimerTimer);

  FGlyphPopupMenu = new TOVTPopupMenu(this);
  FGlyphPopupMenu->setObjectName(QStringLiteral("GlyphPopupMenu"));
  // Wraps each menu action so that it does nothing while the controls are being updated or a tool
  // call is running. The click function is moved into the connection, which keeps it alive as long
  // as the action.
  const auto item = [this](const char* name, const char* text, std::function<void()> click) {
    QAction* action = FGlyphPopupMenu->addAction(_(QString::fromLatin1(text)));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, click = std::move(click)] {
      if (FUpdateCount == 0)
        click();
    });
    return action;
  };
  FMenuShowHideGrid = item("MenuShowHideGrid", "Show Grid", [this] {
    RunCommand(CommandNameToString(TCommandName::ShowGrid),
               std::make_shared<TShowGridCommandParameter>(TZTKGridElement::Grid, TShowGridAction::Toggle));
  });
  // Unlike the other three entries, this one has no command of its own: it flips the perspective
  // grid tool's visibility inside a view action, and does nothing when the tool can't be found.
  FMenuShowHidePersGrid = item("MenuShowHidePersGrid", "Show Perspective Grid", [this] {
    ViewAction([this] {
      if (const auto tool = FToolLookup ? FToolLookup->GetTool<IPerspectiveGridTool>() : nullptr)
        tool->SetVisible(!tool->GetVisible());
    });
  });
  // Guides share the ShowGrid command with the grid; the element in the parameter tells them
  // apart.
  FMenuShowHideGuides = item("MenuShowHideGuides", "Show Guides", [this] {
    RunCommand(CommandNameToString(TCommandName::ShowGrid),
               std::make_shared<TShowGridCommandParameter>(TZTKGridElement::Guides, TShowGridAction::Toggle));
  });
  FMenuShowHideImpasto = item("MenuShowHideImpasto", "Show Impasto", [this] {
    RunCommand(CommandNameToString(TCommandName::ShowImpasto),
               std::make_shared<TShowImpastoCommandParameter>(TShowImpastoAction::Toggle));
  });
  // The texts and enabled states are worked out each time the menu opens, so nothing has to
  // refresh them when the grid, guides or impasto change elsewhere.
  connect(FGlyphPopupMenu, &QMenu::aboutToShow, this, &TNavigatorFrame::GlyphPopupMenuPopup);

  TOVTPopupMenu* menu = CreatePopupMenu({});
  FMenuFrameOptions = menu->addAction(_(QStringLiteral("Palette Options...")));
  FMenuFrameOptions->setObjectName(QStringLiteral("MenuFrameOptions"));
  connect(FMenuFrameOptions, &QAction::triggered, this, &TNavigatorFrame::MenuFrameOptionsClick);
}

void TNavigatorFrame::SetupViewer() {
  // Works on a copy of the options, so options not named here keep the viewer's own setting.
  TZTKImageBoxOptions options = FDocumentViewer->Options();
  options.Include(TZTKImageBoxOption::CenteredViewport);
  options.Include(TZTKImageBoxOption::AutoFocus);
  options.Include(TZTKImageBoxOption::HideScrollHandles);
  options.Include(TZTKImageBoxOption::AutoCapture);
  options.Exclude(TZTKImageBoxOption::ExpandedViewport);
  options.Exclude(TZTKImageBoxOption::ProjectionLevels);
  FDocumentViewer->SetOptions(options);
  FDocumentViewer->SetSquaresSize(TZTKImageSquaresSize::Medium);
  // The OR forces the top byte, the alpha, to FF so that the background is opaque: 0x00202020
  // becomes 0xFF202020. StyleChanged uses the same expression, and the two have to stay alike.
  FDocumentViewer->SetBackgroundColor(ThemeColor(4) | 0xFF000000u);
}

void TNavigatorFrame::StyleChanged() {
  FDocumentViewer->SetBackgroundColor(ThemeColor(4) | 0xFF000000u);
  // The next rendering fills the preview's margins with it too.
  FTarget->SetBackgroundColor(FDocumentViewer->BackgroundColor());
}

// ============================================================================================
// TNavigatorFrame - Document and controls
// ============================================================================================

void TNavigatorFrame::MessageListener(const TMessageBase& message) {
  if (const auto* active = dynamic_cast<const TDocumentsActiveChangedMessage*>(&message)) {
    // The id is copied out of the message, because the message is just a reference that may be
    // gone when the synchronized part runs. The other branches copy their values or need none.
    Synchronize([this, id = active->ValueB()] {
      TNavigatorLog::Info("Active document has changed: %d->%d", FDocumentID, id);
      // A repeated message for the same document is dropped, which spares a fresh start of the
      // preview.
      if (id == FDocumentID)
        return;
      // Stored before the two calls below, since both find the document through FDocumentID. With
      // -1 they clear the preview and disable the bottom row.
      FDocumentID = id;
      InitializePreview(false);
      UpdateControls();
    });
  } else if (const auto* shortcut = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    if (shortcut->ValueA() == TKeyboardShortcutKind::Custom)
      Synchronize([this, id = shortcut->ValueB()] { ProcessShortcut(id); });
  } else if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    if (entry->Value() == TPreferencesEntry::Style)
      Synchronize([this] { StyleChanged(); });
  }
}

// Copies the document's scale and angle into the boxes, so a scale of 0.5 shows as 50. The guard
// holds FUpdateCount above zero meanwhile; without it, setting a box would call the tool and
// change the very view being shown.
void TNavigatorFrame::UpdateControls() {
  TUpdateGuard guard(FUpdateCount);
  // An id whose document can't be found is treated like no document at all.
  const std::shared_ptr<IDocument> document = FDocumentID != -1 ? FDocuments->Get(FDocumentID) : nullptr;
  if (document) {
    FZoomBar->SetValue(double(document->GetScale()) * 100.0);
    FAngleBar->SetValue(document->GetAngle());
    TOVTCursorService::SetCursor(FDocumentViewer,
                          FCustomCursor ? FCustomCursor->Get(TCustomCursor::HandDrag) : TCursor(crDefault));
  } else {
    FZoomBar->SetValue(100);
    FAngleBar->SetValue(0);
    TOVTCursorService::SetCursor(FDocumentViewer, crDefault);
  }
  // ProcessShortcut reads this state too, so disabling the row also turns off the view shortcuts.
  FBottomLayout->setEnabled(document != nullptr);
}

// Without a tools helper the frame counts as idle, and CanUseViewTool likewise allows every tool.
bool TNavigatorFrame::IsIdle() const { return !FToolsHelper || !FToolsHelper->ToolInUseOrIsPainting(); }

bool TNavigatorFrame::CanUseViewTool(TBestToolName tool) const {
  return !FToolsHelper || CanUseBestTool(*FToolsHelper, tool);
}

// Returns null for no active document, an unknown id or a document without data. The local shared
// pointer ends with this method, so callers use the result straight away and don't store it.
TDocumentData* TNavigatorFrame::GetDocumentData() const {
  if (FDocumentID == -1)
    return nullptr;
  const std::shared_ptr<IDocument> document = FDocuments->Get(FDocumentID);
  return document ? document->Data() : nullptr;
}

TZTKCustomImage* TNavigatorFrame::GetDocumentImageViewer(TDocumentData* data) const {
  // Gives null when the layers have no viewer or one of another type, so the callers that need a
  // canvas test for it.
  return data ? dynamic_cast<TZTKCustomImage*>(data->Data().Layers().ImageViewer()) : nullptr;
}

TSize TNavigatorFrame::ViewerSize() const { return {FDocumentViewer->width(), FDocumentViewer->height()}; }

// Uses the same viewer and document sizes as GetPreviewSize, so a drag is converted with the scale
// that belongs to the picture's size. Without data the scale is 0.
float TNavigatorFrame::GetPreviewScale(TDocumentData* data) const {
  return data ? NavigatorPreviewScale(ViewerSize(), {data->Width(), data->Height()}) : 0.0f;
}

TSize TNavigatorFrame::GetPreviewSize(TDocumentData* data) const {
  return data ? NavigatorPreviewSize(ViewerSize(), {data->Width(), data->Height()}) : TSize{0, 0};
}

// Sets the preview up for a new document (resize false) or a new viewer size (resize true).
// Without document data it clears the preview.
void TNavigatorFrame::InitializePreview(bool resize) {
  TDocumentData* data = GetDocumentData();
  if (!data) {
    FPreview->Clear();
    return;
  }
  TZTKCustomImage* canvas = GetDocumentImageViewer(data);
  // While a tool is in use, a resize takes no snapshot of the canvas and just brings the view box
  // up to date.
  if (resize && !IsIdle()) {
    FPreview->Update(CaptureViewBoxSource(canvas));
    return;
  }
  FTarget->SetBackgroundColor(FDocumentViewer->BackgroundColor());
  const bool idle = IsIdle();
  // A resize gets this far only when idle, so the null snapshot belongs to a change of document
  // made while a tool is busy: the preview then learns the size and view box without a picture.
  FPreview->Initialize(canvas ? std::optional(CaptureViewBoxSource(canvas)) : std::nullopt,
                       idle ? MakeNavigatorPreviewSnapshot(canvas, ViewerSize()) : nullptr, GetPreviewSize(data),
                       !resize);
}

// Asks for a new rendering if the call is about the active document, no tool is busy and the
// preview is enabled. A call that fails these tests isn't remembered by the frame; the picture
// waits for a later one.
void TNavigatorFrame::UpdatePreview(int32_t documentID) {
  if (documentID == FDocumentID && IsIdle() && FPreviewEnabled) {
    TZTKCustomImage* canvas = GetDocumentImageViewer(GetDocumentData());
    FTarget->SetBackgroundColor(FDocumentViewer->BackgroundColor());
    FPreview->Invalidate(canvas ? std::optional(CaptureViewBoxSource(canvas)) : std::nullopt,
                         MakeNavigatorPreviewSnapshot(canvas, ViewerSize()), GetPreviewSize(GetDocumentData()), false);
    UpdateControls();
  } else {
    // The busy state isn't in the text, but it can be worked out: "(3=3, True)" means that the ids
    // match and the preview is enabled, so a tool was in use.
    TNavigatorLog::Info("Invalid document or no need to update preview (%d=%d, %s)", documentID, FDocumentID,
                        NavigatorBoolText(FPreviewEnabled));
  }
}

// Takes no snapshot, and so depends neither on the idle state nor on FPreviewEnabled: the box and
// the controls follow the canvas even during painting.
void TNavigatorFrame::UpdateViewBox(int32_t documentID) {
  if (documentID == FDocumentID) {
    TZTKCustomImage* canvas = GetDocumentImageViewer(GetDocumentData());
    if (canvas)
      FPreview->Update(CaptureViewBoxSource(canvas));
    UpdateControls();
  } else {
    TNavigatorLog::Info("Invalid document or no need to update viewbox (%d=%d)", documentID, FDocumentID);
  }
}

void TNavigatorFrame::Reset(int32_t documentID) {
  if (documentID == FDocumentID)
    FPreview->Reset();
  else
    TNavigatorLog::Info("Invalid document (%d=%d)", documentID, FDocumentID);
}

// Sets the flag that UpdatePreview tests, and nothing more. Enabling renders nothing by itself,
// and a change of document or size still goes through InitializePreview while disabled.
void TNavigatorFrame::Enable(bool value) {
  FPreviewEnabled = value;
  TNavigatorLog::Info("Enable navigator: %s", NavigatorBoolText(value));
}

// ============================================================================================
// TNavigatorFrame - Actions
// ============================================================================================

void TNavigatorFrame::ViewAction(std::function<void()> action) {
  // With a factory, the factory decides when the action runs, so an action must not refer to
  // locals of the caller. Without one it runs before this returns.
  if (FCommandFactory)
    FCommandFactory->Execute(false, std::move(action));
  else
    action();
}

template <class TTool>
void TNavigatorFrame::ToolAction(TBestToolName best, const std::function<void(TTool&)>& call) {
  // Stops calls that come from UpdateControls setting a box, or from within another tool call.
  if (FUpdateCount > 0 || !CanUseViewTool(best))
    return;
  // The call is copied into the action because the reference may point to a temporary. The guard
  // sits inside the action so that it covers the tool's work itself, not just the handing over;
  // the tool is also looked up at that moment and skipped if missing.
  ViewAction([this, call] {
    TUpdateGuard guard(FUpdateCount);
    if (const auto tool = FToolLookup ? FToolLookup->GetTool<TTool>() : nullptr)
      call(*tool);
  });
}

void TNavigatorFrame::RunCommand(const QString& name, std::shared_ptr<TCommandParameter> parameter) {
  // Without a factory the command is dropped, whereas ViewAction would run its action directly.
  if (FCommandFactory)
    FCommandFactory->Execute(name, std::move(parameter));
}

void TNavigatorFrame::GlyphPopupMenuPopup() {
  TDocumentData* data = GetDocumentData();
  const bool grid = data && data->Grid().GridVisible();
  const bool perspective = data && data->Grid().PerspectiveVisible();
  // Guides can be switched only when some exist. With two hidden guides the entry is enabled and
  // reads "Show Guides"; with none it is disabled and reads the same.
  const bool guides = data && data->Grid().GuidesCount() > 0;
  // Tested before Impasto() is used for the text below, which is reached only when there is an
  // impasto.
  const bool impasto = data && data->Data().HasImpasto();
  FMenuShowHideGrid->setEnabled(data != nullptr);
  FMenuShowHideGrid->setText(_(grid ? QStringLiteral("Hide Grid") : QStringLiteral("Show Grid")));
  FMenuShowHidePersGrid->setEnabled(data != nullptr);
  FMenuShowHidePersGrid->setText(
      _(perspective ? QStringLiteral("Hide Perspective Grid") : QStringLiteral("Show Perspective Grid")));
  FMenuShowHideGuides->setEnabled(guides);
  FMenuShowHideGuides->setText(
      _(guides && data->Grid().GuidesVisible() ? QStringLiteral("Hide Guides") : QStringLiteral("Show Guides")));
  FMenuShowHideImpasto->setEnabled(impasto);
  FMenuShowHideImpasto->setText(
      _(impasto && data->Data().Impasto().Visible() ? QStringLiteral("Hide Impasto") : QStringLiteral("Show Impasto")));
}

void TNavigatorFrame::ProcessShortcut(TKeyboardShortcutId id) {
  // The row is enabled just when UpdateControls found a document, so this is the test for an
  // active document.
  if (!FBottomLayout->isEnabled())
    return;
  if (id == CustomShortcutId(QStringLiteral("ViewZoomIn"))) {
    // Goes through the button's click, so the shortcut takes the same path and the same checks as
    // the mouse.
    FZoomInBtn->click();
    return;
  }
  if (id == CustomShortcutId(QStringLiteral("ViewZoomOut"))) {
    FZoomOutBtn->click();
    return;
  }
  // Tested before the angle box is touched. ToolAction would refuse the turn anyway, but by then
  // the box would show an angle the canvas doesn't have.
  if (!CanUseViewTool(TBestToolName::RotateView))
    return;
  // Setting the box is what turns the view: its valueChanged handler passes the angle to the
  // rotate tool. No guard may be held here, or the turn would be swallowed.
  if (id == CustomShortcutId(QStringLiteral("ViewRotateCW")))
    FAngleBar->SetValue(NavigatorRotateBy(FAngleBar->Value(), 5));
  else if (id == CustomShortcutId(QStringLiteral("ViewRotateCCW")))
    FAngleBar->SetValue(NavigatorRotateBy(FAngleBar->Value(), -5));
  else if (id == CustomShortcutId(QStringLiteral("ViewRotate90Deg")))
    FAngleBar->SetValue(90);
  else if (id == CustomShortcutId(QStringLiteral("ViewRotate180Deg")))
    FAngleBar->SetValue(180);
  else if (id == CustomShortcutId(QStringLiteral("ViewRotate270Deg")))
    FAngleBar->SetValue(270);
}

// ============================================================================================
// TNavigatorFrame - The viewer
// ============================================================================================

void TNavigatorFrame::DocumentViewerMouseDown(Qt::MouseButton button, int32_t x, int32_t y) {
  // A second press during a drag is ignored, so it can't move the drag's starting point.
  if (FDocumentID == -1 || FDragging || button != Qt::LeftButton || !CanUseViewTool(TBestToolName::Hand))
    return;
  FDragging = true;
  FDraggingLastPos = {x, y};
}

void TNavigatorFrame::DocumentViewerMouseMove(int32_t x, int32_t y) {
  if (!FDragging)
    return;
  // Fetched again for each move, since the document may have gone during the drag.
  const std::shared_ptr<IDocument> document = FDocuments->Get(FDocumentID);
  if (document && document->Data()) {
    // Hands over the step since the last move in viewer pixels, along with both scales needed to
    // turn it into canvas movement. From (40, 30) to (46, 28) the step is (6, -2). An empty result
    // means there is nothing to scroll.
    const std::optional<TPoint> scroll = NavigatorDragScroll({x - FDraggingLastPos.X, y - FDraggingLastPos.Y},
                                                             GetPreviewScale(document->Data()), document->GetScale());
    if (scroll) {
      document->Scroll(scroll->X, scroll->Y, TDocumentScrollOption::ToPosition);
      document->Update({-1, -1, -1, -1}, TDocumentUpdateOption::Repaint);
    }
  }
  // Moved on even when nothing was scrolled, so each step is measured from the previous mouse
  // position and not from the press.
  FDraggingLastPos = {x, y};
}

void TNavigatorFrame::DocumentViewerMouseUp() { FDragging = false; }

// Zooms one step per wheel event, whatever the size of the delta. False means the wheel wasn't
// taken, as when the preference for wheel zooming is off or the preferences are missing.
bool TNavigatorFrame::DocumentViewerMouseWheel(int32_t wheelDelta) {
  if (wheelDelta == 0 || FUpdateCount > 0 || !CanUseViewTool(TBestToolName::Zoom) || !FPreferences ||
      !PreferenceBoolean(*FPreferences, TPreferencesEntry::MouseWheelZoom, true))
    return false;
  // Calls the tool directly rather than through ToolAction, so it has to hold the guard itself.
  TUpdateGuard guard(FUpdateCount);
  try {
    const auto tool = FToolLookup ? FToolLookup->GetTool<IZoomTool>() : nullptr;
    if (!tool)
      return false;
    // Only the sign counts below. A delta of 120 zooms out by default; inverted it becomes -120
    // and zooms in.
    const int32_t d = PreferenceBoolean(*FPreferences, TPreferencesEntry::MouseWheelInvert, false) ? -wheelDelta
                                                                                                   : wheelDelta;
    if (d < 0)
      tool->ZoomIn();
    else
      tool->ZoomOut();
    return true;
  } catch (...) {
    // The exception ends here, because it must not travel through Qt's event handling. The wheel
    // still counts as taken, so the parent doesn't act on it as well.
    if (FErrorHandler)
      FErrorHandler->ShowError(TErrorCode::ExecuteCommand, false);
    return true;
  }
}

void TNavigatorFrame::DocumentViewerResize() {
  // The first test also covers size changes during construction, when FPreview doesn't exist yet.
  if (FDocumentID == -1 || !FDocumentViewer->Document() || FDocumentViewer->Document()->Layers().Count() == 0)
    return;
  const TSize preview{FPreviewDocument.Width(), FPreviewDocument.Height()};
  // The box was placed for the old size, so it is hidden while the existing picture is merely
  // stretched to fit. The proper rendering follows from the timer.
  FPreview->HideOverlay();
  if (const std::optional<float> scale = NavigatorStretchScale(ViewerSize(), preview))
    FDocumentViewer->SetScale(*scale);
  // Restarting puts the rendering off until the size settles: changes at 0, 200 and 400 ms give
  // one rendering at about 900 ms.
  FResizeTimer.stop();
  FResizeTimer.start();
}

void TNavigatorFrame::ResizeTimerTimer() {
  // Matters when this is called directly instead of by the timer: a pending timeout would
  // otherwise repeat the work.
  FResizeTimer.stop();
  InitializePreview(true);
}

// ============================================================================================
// TNavigatorFrame - Settings
// ============================================================================================

bool TNavigatorFrame::LoadSession(const TSessionValues* values) {
  // A missing key or a value that can't be parsed leaves the present setting alone, and the result
  // is still true. False means that no values were given at all.
  if (!values)
    return false;
  if (const auto line = values->find(QString::fromLatin1(NavigatorViewBoxLineKey)); line != values->end())
    if (const auto width = ParseViewBoxLineWidth(line->second))
      FPreview->SetViewBoxLineWidth(*width);
  if (const auto color = values->find(QString::fromLatin1(NavigatorViewBoxColorKey)); color != values->end())
    if (const auto parsed = ParseViewBoxColor(color->second))
      FPreview->SetViewBoxLineColor(*parsed);
  return true;
}

bool TNavigatorFrame::SaveSession(TSessionValues* values) {
  // Writes under the same keys that LoadSession reads, so a change to a key or format has to be
  // made on both sides.
  if (!values)
    return false;
  (*values)[QString::fromLatin1(NavigatorViewBoxLineKey)] = FormatViewBoxLineWidth(FPreview->ViewBoxLineWidth());
  (*values)[QString::fromLatin1(NavigatorViewBoxColorKey)] = FormatViewBoxColor(FPreview->ViewBoxLineColor());
  return true;
}

void TNavigatorFrame::MenuFrameOptionsClick() {
  ViewAction([this] {
    const auto chosen =
        OptionsDialog ? OptionsDialog(FPreview->ViewBoxLineColor(), FPreview->ViewBoxLineWidth()) : std::nullopt;
    // Cancelled, or no dialog function set: the line keeps its colour and width.
    if (!chosen)
      return;
    FPreview->SetViewBoxLineColor(chosen->first);
    FPreview->SetViewBoxLineWidth(chosen->second);
    // The line is drawn over the picture, so a repaint of the viewer is enough and no new
    // rendering is asked for.
    if (FDocumentViewer->AllowRepaint(true))
      FDocumentViewer->update();
  });
}

// ============================================================================================
// TNavigatorFrameAccess
// ============================================================================================

void TNavigatorFrameAccess::UpdatePreview(int32_t documentID) {
  // The frame is looked up on every call and never kept, so this object can outlive a frame or
  // exist before one. Without a living frame, this call and the three below do nothing.
  if (TNavigatorFrame* frame = TLiveFrame<TNavigatorFrame>::Get())
    frame->UpdatePreview(documentID);
}
void TNavigatorFrameAccess::UpdateViewBox(int32_t documentID) {
  if (TNavigatorFrame* frame = TLiveFrame<TNavigatorFrame>::Get())
    frame->UpdateViewBox(documentID);
}
void TNavigatorFrameAccess::Reset(int32_t documentID) {
  if (TNavigatorFrame* frame = TLiveFrame<TNavigatorFrame>::Get())
    frame->Reset(documentID);
}
void TNavigatorFrameAccess::Enable(bool value) {
  // The flag lives in the frame, so a call made without one is lost: a new frame starts enabled.
  if (TNavigatorFrame* frame = TLiveFrame<TNavigatorFrame>::Get())
    frame->Enable(value);
}

// Makes the frame known by its class name together with its blockable adapter's name, and
// registers TNavigatorFrameAccess as the implementation of INavigatorFrame.
void RegisterNavigatorFrameTypes() {
  RegisterPaletteFrame<TNavigatorFrame>(QStringLiteral("TNavigatorFrame"),
                                        QStringLiteral("TNavigatorFrameBlockablePalette"));
  TTypesRegistry::Add<INavigatorFrame, TNavigatorFrameAccess>();
}
