/*
 * Connects a preview panel with a plug-in that paints into two images: Buffer, a copy of what the
 * panel rendered from the source, and Preview, the copy the plug-in changes. A redraw passes
 * through OnDraw, which refreshes both images if the panel's buffer is new, lets the changed
 * handler work on Preview and hands the panel a copy. Calls from the plug-in's side reach the
 * widgets through OnPanel and run the changed handler on the calling thread instead. During a pan
 * the handler is held back and the plain buffer is shown. The widgets' callbacks hold the shared
 * state weakly.
 */
#include "ui/dialogs/plugin/PluginFormUnit.PreviewPanel.h"

#include "core/Core.MainThread.h"
#include "core/base/Core.Exception.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/dialogs/plugin/PluginFormUnit.Form.h"
#include "ui/dialogs/plugin/PluginFormUnit.h"
#include "view/Velmira.TransparencyGrid.h"

#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>

namespace {

constexpr int PluginPreviewSide = 200;
constexpr int PluginPreviewZoomBarHeight = 14;
constexpr int PluginPreviewZoomBarGap = 4;
constexpr int PluginPreviewZoomGroupWidth = 70;
// The zoom limits, in percent; they match the lowest and highest steps of the two functions below.
constexpr int PluginPreviewMinZoom = 13;
constexpr int PluginPreviewMaxZoom = 500;

// The outermost widget: lays its children out whenever its size changes.
class TPluginPreviewLayout : public QWidget {
public:
  std::function<void()> OnResize;

protected:
  void resizeEvent(QResizeEvent*) override {
    if (OnResize)
      OnResize();
  }
};

// The zoom label, which fits the picture when clicked.
class TPluginZoomLabel : public TOVTLabel {
public:
  using TOVTLabel::TOVTLabel;
  std::function<void()> OnClick;

protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Only a left button let go inside the label counts, so moving off it before the release
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
      OnClick();
  }
};

// convertToFormat may hand back an image sharing the same pixels when the format already fits;
// copy() gives the result its own memory. A null image stays null.
QImage DetachedCopy(const QImage& image) {
  return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32).copy();
}

// What an adaptor's preferences say of the checkerboard: the colours and the squares' shift.
struct TPreviewGrid {
  TTransparencyGridColors Colors = TransparencyGridColors(TTransparencyGridColor::Light);
  int32_t Shift = int32_t(TTransparencyGridSize::Default);
};

// Keeps a reference only, so it must not outlive the preferences it was made from; the constructor
// uses it within one block.
class TPreviewGridPreferences : public ITransparencyGridPreferences {
public:
  explicit TPreviewGridPreferences(const IPreferences& preferences) : FPreferences(preferences) {}
  QVariant GetValue(TPreferencesEntry entry) const override {
    const TVariantValue value = FPreferences.GetValue(entry);
    // Values other than text come out as an invalid QVariant.
    return value.IsText() ? QVariant(value.AsText()) : QVariant();
  }

private:
  const IPreferences& FPreferences;
};

QRgb Opaque(TColorRGB8 color) { return qRgb(color.R, color.G, color.B); }

}  // namespace

// Gives the first step strictly above the zoom: 100 and 120 both go to 200. From 400 upwards it
// gives 500.
int32_t PluginPreviewZoomIn(int32_t zoom) {
  if (zoom < 13) return 13;
  if (zoom < 25) return 25;
  if (zoom < 33) return 33;
  if (zoom < 50) return 50;
  if (zoom < 66) return 66;
  if (zoom < 100) return 100;
  if (zoom < 200) return 200;
  if (zoom < 300) return 300;
  if (zoom < 400) return 400;
  return 500;
}

// Gives the first step strictly below the zoom: 120 goes to 100, and 100 to 66. At 25 or less it
// gives 13.
int32_t PluginPreviewZoomOut(int32_t zoom) {
  if (zoom > 400 && zoom <= 500) return 400;
  if (zoom > 300 && zoom <= 400) return 300;
  if (zoom > 200 && zoom <= 300) return 200;
  if (zoom > 100 && zoom <= 200) return 100;
  if (zoom > 66 && zoom <= 100) return 66;
  if (zoom > 50 && zoom <= 66) return 50;
  if (zoom > 33 && zoom <= 50) return 33;
  if (zoom > 25 && zoom <= 33) return 25;
  return 13;
}

// What the widgets' events and the adaptor share. The widgets and the fields above Lock are
// the main thread's; the fields below it are the caller's too.
struct TPluginPreviewPanel::TState {
  // These pointers turn null when Qt deletes the widgets, which the state can outlive.
  QPointer<TPluginPreviewLayout> Layout;
  QPointer<QFrame> Frame;
  QPointer<TOVTPreviewPanel> Panel;
  QPointer<QWidget> ZoomBar, ZoomGroup;
  QPointer<TOVTButton> ZoomIn, ZoomOut;
  QPointer<TPluginZoomLabel> ZoomLabel;
  bool Zoomable = false, IsDragging = false;
  // PressedButton is the button last pressed or released, and mouse moves are reported with it;
  // DragButton is the one that starts a pan.
  Qt::MouseButton PressedButton = Qt::LeftButton, DragButton = Qt::LeftButton;
  QPoint DragPos, DragOffset;
  QSize SourceSize;
  QRect SourceClip;
  TPluginPreviewRows Rows;
  TPluginMouseHandler MouseDown, MouseMove, MouseUp;
  // Set while the adaptor redraws for a plug-in thread, which calls the changed handler itself.
  bool CallerCallsBack = false;
  // Whether a redraw happened since the adaptor last looked.
  bool Redrawn = false;
  // Cache key of the panel image last copied into the surfaces.
  qint64 SyncedBuffer = 0;

  std::mutex Lock;
  QImage Buffer, Preview;
  TPluginClickHandler Changed;
  TPluginFlattenMode Mode = TPluginFlattenMode::NoImpastoRGB;
  // False during a pan; the changed handler is called only while it is true.
  std::atomic<bool> AllowOnChangedEvent{true};
  // Above 0 while the changed handler runs: an update from inside it redraws without calling
  // it again.
  std::atomic<int> CallbackDepth{0};

  // At 200 x 200 with the zoom bar, the frame gets 200 - 14 - 4 = 182 of height and the panel,
  // inside the 1-pixel border, 198 x 180. The 70-wide group starts at (200 - 70) / 2 = 65, with a
  // 42-wide label between two 14-wide buttons. The max calls keep a very small control from
  // getting negative sizes.
  void Arrange() {
    if (!Layout || !Frame || !Panel || !ZoomBar)
      return;
    const int width = Layout->width(), height = Layout->height();
    const int frameHeight =
        Zoomable ? std::max(height - PluginPreviewZoomBarHeight - PluginPreviewZoomBarGap, 0) : height;
    Frame->setGeometry(0, 0, width, frameHeight);
    Panel->setGeometry(1, 1, std::max(width - 2, 0), std::max(frameHeight - 2, 0));
    ZoomBar->setGeometry(0, height - PluginPreviewZoomBarHeight, width, PluginPreviewZoomBarHeight);
    ZoomGroup->setGeometry((width - PluginPreviewZoomGroupWidth) / 2, 0, PluginPreviewZoomGroupWidth,
                           PluginPreviewZoomBarHeight);
    ZoomOut->setGeometry(0, 0, PluginPreviewZoomBarHeight, PluginPreviewZoomBarHeight);
    ZoomIn->setGeometry(PluginPreviewZoomGroupWidth - PluginPreviewZoomBarHeight, 0, PluginPreviewZoomBarHeight,
                        PluginPreviewZoomBarHeight);
    ZoomLabel->setGeometry(PluginPreviewZoomBarHeight, 0, PluginPreviewZoomGroupWidth - 2 * PluginPreviewZoomBarHeight,
                           PluginPreviewZoomBarHeight);
  }

  // A zoom, pan or new source refilled the panel's buffer: the surfaces start from it.
  void SyncFromPanel(bool force) {
    // An image's cache key changes when the image is replaced or modified. An equal key means a
    // plain redraw, and returning then keeps what the plug-in has painted into Preview.
    const QImage& buffer = Panel->Buffer();
    if (!force && buffer.cacheKey() == SyncedBuffer)
      return;
    SyncedBuffer = buffer.cacheKey();
    std::lock_guard lock(Lock);
    Buffer = DetachedCopy(buffer);
    // A deep copy, so that painting into Preview leaves Buffer as the untouched original for Reset
    // and ShowBuffer.
    Preview = Buffer.copy();
  }

  void CallChanged() {
    if (!AllowOnChangedEvent || CallbackDepth > 0)
      return;
    TPluginClickHandler handler;
    {
      // The handler is copied under the lock but called outside it. The scanline methods it may
      // call take the same mutex, which is not recursive, so holding it here would deadlock.
      std::lock_guard lock(Lock);
      handler = Changed;
    }
    if (!handler)
      return;
    ++CallbackDepth;
    InvokePluginHandler("Failed to invoke changed event handler", handler);
    --CallbackDepth;
  }

  // The panel's redraw, before it composes: the zoom label, the changed handler, then the
  // preview surface as the plug-in left it.
  void OnDraw() {
    Redrawn = true;
    // Comes before the changed handler, so that after a zoom the handler paints on surfaces of the
    // new picture and not on the old ones.
    SyncFromPanel(false);
    if (Zoomable && !IsDragging)
      ZoomLabel->setText(QStringLiteral("%1%").arg(Panel->Zoom()));
    // When a plug-in thread asked for the redraw, that thread calls the handler itself, outside
    // the main thread's work.
    if (!CallerCallsBack)
      CallChanged();
    std::lock_guard lock(Lock);
    // The panel gets its own pixels, so later writes to Preview don't reach the image it composes
    // from until the next redraw.
    Panel->Preview() = Preview.copy();
  }

  // Drops the plug-in's painting and shows the source as rendered. While a pan holds the changed
  // handler back, this shows the plain picture; after the pan the same redraw lets the handler
  // paint again.
  void ShowBuffer() {
    {
      std::lock_guard lock(Lock);
      Preview = Buffer.copy();
    }
    Panel->DrawPreview();
  }

  void UpdateZoomButtons() {
    ZoomOut->setEnabled(Panel->Zoom() > PluginPreviewMinZoom);
    ZoomIn->setEnabled(Panel->Zoom() < PluginPreviewMaxZoom);
  }

  void ZoomTo(int32_t level) {
    if (!Zoomable)
      return;
    Panel->ZoomCentered(level);
    UpdateZoomButtons();
  }

  void Fit() {
    if (!Zoomable)
      return;
    Panel->SetAutoFit(true);
    Panel->FitPreview();
    UpdateZoomButtons();
  }

  // Notes where the pointer and the picture stand, which Move later measures from. The changed
  // handler is switched off before the mouse handler runs, so an Update from inside that handler
  // already redraws without it.
  void Press(Qt::MouseButton button, QPoint at) {
    PressedButton = button;
    IsDragging = Zoomable && button == DragButton;
    DragPos = at;
    DragOffset = Panel->ZoomOffset();
    if (IsDragging)
      AllowOnChangedEvent = false;
    if (const TPluginMouseHandler handler = MouseDown)
      InvokePluginHandler("Failed to invoke mouse down event handler",
                          [&] { handler(at.x(), at.y(), button); });
    if (IsDragging)
      ShowBuffer();
  }

  void Move(QPoint at) {
    if (const TPluginMouseHandler handler = MouseMove)
      InvokePluginHandler("Failed to invoke mouse move event handler",
                          [&] { handler(at.x(), at.y(), PressedButton); });
    if (!IsDragging)
      return;
    // Screen pixels become source pixels: at 200 % a move of 30 to the right is 15, at 50 % it is
    // 60. The offset is worked out from the start of the drag, not from the last move, so rounding
    // errors don't add up. Subtracting makes the picture follow the pointer.
    const double scale = Panel->Zoom() / 100.0;
    const int dx = int(std::nearbyint((at.x() - DragPos.x()) / scale));
    const int dy = int(std::nearbyint((at.y() - DragPos.y()) / scale));
    Panel->SetZoomOffset(DragOffset - QPoint(dx, dy));
  }

  // The release of any button ends a pan. AllowOnChangedEvent is still false here only if a pan
  // was under way; it must be true again before ShowBuffer, whose redraw is what brings the
  // changed handler back.
  void Release(Qt::MouseButton button, QPoint at) {
    PressedButton = button;
    IsDragging = false;
    if (const TPluginMouseHandler handler = MouseUp)
      InvokePluginHandler("Failed to invoke mouse up event handler", [&] { handler(at.x(), at.y(), button); });
    if (!AllowOnChangedEvent) {
      AllowOnChangedEvent = true;
      ShowBuffer();
    }
  }

  // Raises when the panel is gone, so work can rely on a live reference.
  template <class TWork>
  void OnPanel(TWork&& work) {
    TMainThread::Synchronize([&] {
      if (!Panel)
        throw EVelmiraError(QStringLiteral("The control is gone"));
      work(*Panel);
    });
  }

  // Runs work on the main thread; when it redrew the panel, the changed handler runs here
  // afterwards and the panel shows what it left.
  template <class TWork>
  void ChangeAndRedraw(TWork&& work) {
    bool redrawn = false;
    OnPanel([&](TOVTPreviewPanel& panel) {
      CallerCallsBack = true;
      Redrawn = false;
      // The flag must be cleared on failure too. Left set, it would keep later redraws, such as
      // those from the zoom buttons, from calling the changed handler.
      try {
        work(panel);
      } catch (...) {
        CallerCallsBack = false;
        throw;
      }
      CallerCallsBack = false;
      // Copied while still on the main thread, which owns the field; the test below runs on the
      // caller's thread.
      redrawn = Redrawn;
    });
    if (!redrawn)
      return;
    // The handler paints into Preview first, and the second redraw then brings that onto the
    // screen. The first redraw showed the surface before the plug-in had painted on it.
    CallChanged();
    Redraw();
  }

  // Composes and shows the preview surface without calling the changed handler.
  void Redraw() {
    OnPanel([&](TOVTPreviewPanel& panel) {
      CallerCallsBack = true;
      try {
        panel.DrawPreview();
      } catch (...) {
        CallerCallsBack = false;
        throw;
      }
      CallerCallsBack = false;
    });
  }
};

TPluginPreviewPanel::TPluginPreviewPanel(std::shared_ptr<IPreferences> preferences)
    : FState(std::make_shared<TState>()) {
  TMainThread::Synchronize([&] {
    TPreviewGrid grid;
    if (preferences) {
      const TPreviewGridPreferences gridPreferences(*preferences);
      grid.Colors = GetTransparencyGridColors(gridPreferences);
      grid.Shift = GetTransparencyGridShift(gridPreferences);
    }
    TState& s = *FState;
    auto* layout = new TPluginPreviewLayout();
    s.Layout = layout;
    s.Frame = new QFrame(layout);
    s.Frame->setObjectName(QStringLiteral("PreviewBackground"));
    // The selector names this one frame, so the border doesn't spread to frames nested in it.
    s.Frame->setStyleSheet(QStringLiteral("QFrame#PreviewBackground { border: 1px solid %1; background: transparent; }")
                               .arg(QColor::fromRgb(ThemeColor(19)).name()));
    s.Panel = new TOVTPreviewPanel(s.Frame);
    // The plug-in hears of moves with no button held too.
    s.Panel->setMouseTracking(true);
    s.Panel->SetColor(ThemeColor(18));
    // The panel's second colour is the one at the origin.
    s.Panel->SetSquaresColor1(Opaque(grid.Colors.Second));
    s.Panel->SetSquaresColor2(Opaque(grid.Colors.First));
    s.Panel->SetSquaresSize(grid.Shift + 1);
    s.ZoomBar = new QWidget(layout);
    s.ZoomGroup = new QWidget(s.ZoomBar);
    s.ZoomOut = new TOVTButton(s.ZoomGroup);
    s.ZoomOut->setText(QStringLiteral("-"));
    s.ZoomIn = new TOVTButton(s.ZoomGroup);
    s.ZoomIn->setText(QStringLiteral("+"));
    s.ZoomLabel = new TPluginZoomLabel(s.ZoomGroup);
    s.ZoomLabel->setAlignment(Qt::AlignCenter);
    QFont font = s.ZoomLabel->font();
    // A font sized in pixels reports -1 here and so is set to 12 points as well.
    if (font.pointSizeF() < 12)
      font.setPointSizeF(12);
    s.ZoomLabel->setFont(font);
    s.ZoomBar->setVisible(false);

    // The widgets can live on for a while after the adaptor, until their deletion is carried out.
    // Their callbacks then find no state and do nothing. While a callback runs, the locked pointer
    // keeps the state alive, even if a handler drops the last outside reference.
    const std::weak_ptr<TState> weak = FState;
    const auto withState = [weak](auto&& work) {
      if (const std::shared_ptr<TState> state = weak.lock())
        work(*state);
    };
    s.Panel->OnDrawPreview = [withState](TOVTPreviewPanel*) { withState([](TState& st) { st.OnDraw(); }); };
    s.Panel->OnGetSourceSize = [withState] {
      QSize size;
      withState([&](TState& st) { size = st.SourceSize; });
      return size;
    };
    s.Panel->OnGetSourceClip = [withState] {
      QRect clip;
      withState([&](TState& st) { clip = st.SourceClip; });
      return clip;
    };
    s.Panel->OnGetSourceRow = [withState](int y, std::span<TOVTPreviewPanelPixel> row) {
      withState([&](TState& st) {
        // Until Init supplies a row source, the panel's row is left as it is. Otherwise the source
        // writes straight into the panel's memory, without a copy between.
        if (st.Rows && !row.empty())
          st.Rows(y, reinterpret_cast<uint8_t*>(row.data()));
      });
    };
    s.Panel->OnMouseDown = [withState](TOVTPreviewPanel*, Qt::MouseButton button, QPoint at) {
      withState([&](TState& st) { st.Press(button, at); });
    };
    // The button passed with a move is ignored; Move reports PressedButton instead.
    s.Panel->OnMouseMove = [withState](TOVTPreviewPanel*, Qt::MouseButton, QPoint at) {
      withState([&](TState& st) { st.Move(at); });
    };
    s.Panel->OnMouseUp = [withState](TOVTPreviewPanel*, Qt::MouseButton button, QPoint at) {
      withState([&](TState& st) { st.Release(button, at); });
    };
    QObject::connect(s.ZoomIn, &QPushButton::clicked, s.ZoomIn,
                     [withState] { withState([](TState& st) { st.ZoomTo(PluginPreviewZoomIn(st.Panel->Zoom())); }); });
    QObject::connect(s.ZoomOut, &QPushButton::clicked, s.ZoomOut, [withState] {
      withState([](TState& st) { st.ZoomTo(PluginPreviewZoomOut(st.Panel->Zoom())); });
    });
    s.ZoomLabel->OnClick = [withState] { withState([](TState& st) { st.Fit(); }); };
    layout->OnResize = [withState] { withState([](TState& st) { st.Arrange(); }); };
    layout->resize(PluginPreviewSide, PluginPreviewSide);
    s.Arrange();
  });
}

// Only the outermost widget is handed over: the frame, panel and zoom bar are its descendants and
// go with it.
TPluginPreviewPanel::~TPluginPreviewPanel() { DeletePluginWidget(FState->Layout.data()); }

QObject* TPluginPreviewPanel::AsObject() {
  QObject* object = nullptr;
  TMainThread::Synchronize([&] { object = FState->Layout.data(); });
  return object;
}

void TPluginPreviewPanel::Release() {
  QPointer<TPluginPreviewLayout> layout;
  // Taking the pointer out first makes a second Release return at once and leaves the destructor
  // no widget to delete.
  layout.swap(FState->Layout);
  if (!layout)
    return;
  TMainThread::Synchronize([&] {
    if (layout)
      layout->deleteLater();
  });
}

void TPluginPreviewPanel::Init(QSize sourceSize, QRect sourceClip, TPluginPreviewRows rows) {
  FState->OnPanel([&](TOVTPreviewPanel& panel) {
    // The source fields are set before InitPreview, because the panel's callbacks answer from
    // them.
    FState->SourceSize = sourceSize;
    FState->SourceClip = sourceClip;
    FState->Rows = std::move(rows);
    panel.InitPreview();
    // Forced, so the surfaces are taken anew for the new source whatever the cache key says.
    FState->SyncFromPanel(true);
  });
}

// Runs the changed handler on the caller's thread and then shows its result. Called from inside
// that handler, the first step returns at once and only the redraw happens, so there is no endless
// recursion.
void TPluginPreviewPanel::Update() {
  FState->CallChanged();
  FState->Redraw();
}

// Undoes the plug-in's painting in memory only; the screen keeps the old picture until the next
// redraw. It takes just the lock, with no wait for the main thread.
void TPluginPreviewPanel::Reset() {
  std::lock_guard lock(FState->Lock);
  FState->Preview = FState->Buffer.copy();
}

void TPluginPreviewPanel::SetLocation(QPoint point) {
  FState->OnPanel([&](TOVTPreviewPanel&) { FState->Layout->move(point); });
}

QPoint TPluginPreviewPanel::GetLocation() {
  QPoint at;
  FState->OnPanel([&](TOVTPreviewPanel&) { at = FState->Layout->pos(); });
  return at;
}

void TPluginPreviewPanel::SetSize(QSize size) {
  FState->OnPanel([&](TOVTPreviewPanel&) {
    // Negative sizes are raised to 0.
    FState->Layout->resize(size.expandedTo(QSize(0, 0)));
    // A widget not shown yet gets its resize event only when it is shown: the preview area
    // follows at once, for a PreviewInit before the dialog opens.
    FState->Arrange();
  });
}

QSize TPluginPreviewPanel::GetSize() {
  QSize size;
  FState->OnPanel([&](TOVTPreviewPanel&) { size = FState->Layout->size(); });
  return size;
}

void TPluginPreviewPanel::SetZoomable(bool value) {
  FState->OnPanel([&](TOVTPreviewPanel&) {
    FState->Zoomable = value;
    FState->ZoomBar->setVisible(value);
    FState->Arrange();
  });
}

int32_t TPluginPreviewPanel::GetZoom() {
  int32_t zoom = 0;
  FState->OnPanel([&](TOVTPreviewPanel& panel) { zoom = panel.Zoom(); });
  return zoom;
}

void TPluginPreviewPanel::SetZoom(int32_t value) {
  // The value is held within the limits: 5 becomes 13 and 900 becomes 500. On a panel that isn't
  // zoomable, or at an unchanged zoom, nothing is redrawn and so the changed handler isn't called.
  FState->ChangeAndRedraw([&](TOVTPreviewPanel& panel) {
    if (!FState->Zoomable)
      return;
    const int zoom = std::clamp(value, PluginPreviewMinZoom, PluginPreviewMaxZoom);
    if (zoom != panel.Zoom())
      panel.SetZoom(zoom);
  });
}

void TPluginPreviewPanel::SetColor(uint32_t color) {
  FState->OnPanel([&](TOVTPreviewPanel& panel) {
    panel.SetColor(color);
    panel.update();
  });
}

void TPluginPreviewPanel::SetDragButton(Qt::MouseButton button) {
  // Read when a button goes down, so a pan already under way goes on.
  FState->OnPanel([&](TOVTPreviewPanel&) { FState->DragButton = button; });
}

void TPluginPreviewPanel::SetCursor(TPluginCursor cursor) {
  FState->OnPanel([&](TOVTPreviewPanel& panel) { panel.setCursor(PluginCursorShape(cursor)); });
}

void TPluginPreviewPanel::SetFlattenMode(TPluginFlattenMode mode) {
  std::lock_guard lock(FState->Lock);
  FState->Mode = mode;
}

TPluginFlattenMode TPluginPreviewPanel::GetFlattenMode() {
  std::lock_guard lock(FState->Lock);
  return FState->Mode;
}

QSize TPluginPreviewPanel::GetPreviewSize() {
  std::lock_guard lock(FState->Lock);
  // Before the first picture the surface is a null image and the size is 0 x 0.
  return FState->Preview.size();
}

namespace {

// Rows lie bytesPerLine apart. The product is computed in qsizetype, so large images don't
// overflow 32 bits. A null surface has height 0, so any y gives a null pointer there.
uint8_t* SurfaceRow(QImage& surface, int32_t y) {
  if (y < 0 || y >= surface.height())
    return nullptr;
  return surface.bits() + qsizetype(y) * surface.bytesPerLine();
}

}  // namespace

// The lock covers the look-up, not the use of the pointer. The row stays valid until Preview is
// replaced, as by Reset, the start or end of a pan, or a new panel buffer, so rows must be fetched
// again after those.
uint8_t* TPluginPreviewPanel::GetPreviewScanline(int32_t y) {
  std::lock_guard lock(FState->Lock);
  return SurfaceRow(FState->Preview, y);
}

uint8_t* TPluginPreviewPanel::GetBufferScanline(int32_t y) {
  std::lock_guard lock(FState->Lock);
  return SurfaceRow(FState->Buffer, y);
}

void TPluginPreviewPanel::SetMouseDownHandler(TPluginMouseHandler handler) {
  FState->OnPanel([&](TOVTPreviewPanel&) { FState->MouseDown = std::move(handler); });
}

void TPluginPreviewPanel::SetMouseMoveHandler(TPluginMouseHandler handler) {
  FState->OnPanel([&](TOVTPreviewPanel&) { FState->MouseMove = std::move(handler); });
}

void TPluginPreviewPanel::SetMouseUpHandler(TPluginMouseHandler handler) {
  FState->OnPanel([&](TOVTPreviewPanel&) { FState->MouseUp = std::move(handler); });
}

void TPluginPreviewPanel::SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) {
  if (!menu)
    return;
  FState->OnPanel([&](TOVTPreviewPanel& panel) {
    QPointer<QMenu> popup = qobject_cast<QMenu*>(menu->AsObject());
    if (!popup)
      throw EVelmiraError(QStringLiteral("The popup menu is gone"));
    panel.setContextMenuPolicy(Qt::CustomContextMenu);
    // Drops the connection of an earlier menu; otherwise a right click would open both.
    QObject::disconnect(&panel, &QWidget::customContextMenuRequested, nullptr, nullptr);
    QObject::connect(&panel, &QWidget::customContextMenuRequested, &panel, [target = &panel, popup](const QPoint& at) {
      if (popup)
        popup->popup(target->mapToGlobal(at));
    });
  });
}

// Needs only the lock, not the main thread. A call already under way continues with the copy it
// took.
void TPluginPreviewPanel::SetChangedHandler(TPluginClickHandler handler) {
  std::lock_guard lock(FState->Lock);
  FState->Changed = std::move(handler);
}

// These accessors give null once Qt has deleted the widgets.
TOVTPreviewPanel* TPluginPreviewPanel::Panel() const { return FState->Panel.data(); }
TOVTButton* TPluginPreviewPanel::ZoomInButton() const { return FState->ZoomIn.data(); }
TOVTButton* TPluginPreviewPanel::ZoomOutButton() const { return FState->ZoomOut.data(); }
TOVTLabel* TPluginPreviewPanel::ZoomLabel() const { return FState->ZoomLabel.data(); }
QWidget* TPluginPreviewPanel::ZoomBar() const { return FState->ZoomBar.data(); }
