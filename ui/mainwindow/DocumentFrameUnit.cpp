/*
 * Joins a document's data, the viewer that shows it and the services around it into one frame.
 * Input on the viewer arrives in eventFilter, becomes tool event data and goes to the pressed or
 * active tool, while touch is split into a one-finger press and two-finger gestures. Calls from
 * elsewhere come through a handle that moves them to the main thread and outlives the frame.
 * InitData must come before InitDocumentViewer, which does nothing without data. Teardown follows
 * a fixed order, because the viewer holds a pointer to data the frame owns.
 */
#include "ui/mainwindow/DocumentFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/base/Core.TypeName.h"
#include "core/Velmira.UnitConversion.h"
#include "document/Core.DocumentData.h"
#include "ui/mainwindow/DocumentFrameUnit.Changes.h"
#include "engine/base/ZTK.Rounding.h"
#include "view/Velmira.TransparencyGrid.h"
#include "view/ZTK.GridGuidesOverlay.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "view/ZTK.MarchingAnts.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "tools/view/Velmira.Tools.InputAdapters.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"
#include "ui/controls/OVT.FMX.Cursor.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QInputDevice>
#include <QResizeEvent>
#include <QTimer>
#include <QTouchEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <typeinfo>

using Log = TLog<TDocumentFrame>;

namespace {

// Document IDs of the run: the first frame gets 1.
std::atomic<int32_t> GDocumentIDCounter{0};

// The index is the enumerator's numeric value, so each name list must keep the order of its
// enumeration. A value past the end gives its number, for example "9", which keeps log lines and
// error texts usable for unknown options.
template <class TEnum, std::size_t N>
QString ValueName(TEnum value, const char* const (&names)[N]) {
  const auto index = std::size_t(value);
  return index < N ? QString::fromLatin1(names[index]) : QString::number(index);
}

QString ScrollOptionName(TDocumentScrollOption option) {
  static const char* const Names[] = {"ToPosition", "ToCenter", "ToCursor"};
  return ValueName(option, Names);
}

QString ConvertOptionName(TDocumentConvertOption option) {
  static const char* const Names[] = {"DocumentToViewport", "ViewportToDocument", "RotateViewport",
                                      "ViewportToScreen", "ScreenToDocument"};
  return ValueName(option, Names);
}

QString GridOptionName(TDocumentGridOption option) {
  static const char* const Names[] = {"Rebuild", "Update"};
  return ValueName(option, Names);
}

// Throws in every case; being marked as not returning lets Convert end in this call without a
// return value.
[[noreturn]] void Unsupported(const char* what, const QString& name) {
  throw ENotImplementedError(QStringLiteral("Unsupported %1 option %2").arg(QString::fromLatin1(what), name));
}

// Six hexadecimal digits red, green, blue; fallback for any other text.
TColorRGB8 PreferenceColor(const IPreferences& preferences, TPreferencesEntry entry, TColorRGB8 fallback) {
  const QString text = PreferenceText(preferences, entry, QString());
  if (text.size() != 6)
    return fallback;
  bool ok = false;
  const uint32_t rgb = text.toUInt(&ok, 16);
  if (!ok)
    return fallback;
  // The lowest byte fills the first field: the text 4A84FF gives FF, 84, 4A in that order. Rgb
  // below splits its number the same way, so defaults and preferences agree.
  return TColorRGB8{uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16)};
}

TColorRGB8 Rgb(uint32_t rgb) { return TColorRGB8{uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16)}; }

TColorRGBA8 Grey(uint8_t value) { return TColorRGBA8{value, value, value, 255}; }

}  // namespace

QString DocumentUpdateOptionName(TDocumentUpdateOption option) {
  static const char* const Names[] = {"Repaint", "Invalidate", "Rebuild", "Resize", "Viewport", "Cursor", "StatusBar"};
  return ValueName(option, Names);
}

QString DocumentSelectOptionName(TDocumentSelectOption option) {
  static const char* const Names[] = {"Show", "Hide", "Enable", "Disable", "Rebuild"};
  return ValueName(option, Names);
}

// The document as the rest of the program holds it: every call runs on the main thread, and
// once the frame is gone the handle answers as a document without data.
class TDocumentFrame::THandle : public IDocument {
public:
  // The ID is copied so that it can still be answered after the frame is gone.
  explicit THandle(TDocumentFrame& frame) : FFrame(&frame), FID(frame.ID()) {}

  // Main thread only.
  void Detach() { FFrame = nullptr; }

  // Needs no switch to the main thread, since the value never changes.
  int32_t ID() const override { return FID; }
  // Only the fetching happens on the main thread. The frame keeps ownership, so the pointer is
  // good only as long as the frame holds that data.
  TDocumentData* Data() const override {
    return Ask<TDocumentData*>(nullptr, [](TDocumentFrame& frame) { return frame.Data(); });
  }
  void Select(TDocumentSelectOption option) override {
    Run([=](TDocumentFrame& frame) { frame.Select(option); });
  }
  int32_t GetAngle() const override {
    return Ask<int32_t>(0, [](TDocumentFrame& frame) { return frame.GetAngle(); });
  }
  void SetAngle(int32_t value) override {
    Run([=](TDocumentFrame& frame) { frame.SetAngle(value); });
  }
  void Update(const TRect& area, TDocumentUpdateOption option) override {
    Run([=](TDocumentFrame& frame) { frame.Update(area, option); });
  }
  // Without a frame the point comes back unconverted.
  TPoint Convert(TPoint point, TDocumentConvertOption option) override {
    return Ask<TPoint>(point, [=](TDocumentFrame& frame) { return frame.Convert(point, option); });
  }
  void Grid(TDocumentGridOption option) override {
    Run([=](TDocumentFrame& frame) { frame.Grid(option); });
  }
  float GetScale() const override {
    return Ask<float>(1.0f, [](TDocumentFrame& frame) { return frame.GetScale(); });
  }
  void SetScale(float value) override {
    Run([=](TDocumentFrame& frame) { frame.SetScale(value); });
  }
  void Fit(bool zoomIn) override {
    Run([=](TDocumentFrame& frame) { frame.Fit(zoomIn); });
  }
  void Scroll(int32_t dx, int32_t dy, TDocumentScrollOption option) override {
    Run([=](TDocumentFrame& frame) { frame.Scroll(dx, dy, option); });
  }
  void Center() override {
    Run([](TDocumentFrame& frame) { frame.Center(); });
  }
  TRect Viewport() const override {
    return Ask<TRect>(TRect{}, [](TDocumentFrame& frame) { return frame.Viewport(); });
  }

private:
  // The frame is tested inside the synchronized call, not before it. Detach runs on the same
  // thread, so the frame cannot disappear between the test and the call.
  template <class F>
  void Run(F&& call) const {
    TMainThread::Synchronize([&] {
      if (FFrame)
        call(*FFrame);
    });
  }
  // The result is a local variable captured by reference, so this relies on Synchronize having
  // finished the call when it returns. The neutral value stands if the frame is gone.
  template <class R, class F>
  R Ask(R neutral, F&& call) const {
    R result = neutral;
    Run([&](TDocumentFrame& frame) { result = call(frame); });
    return result;
  }

  TDocumentFrame* FFrame;
  const int32_t FID;
};

// The viewer is created first, since the handlers, the status bar and the handle's calls all work
// on it. Data comes later through InitData, so the methods that need it test FData.
TDocumentFrame::TDocumentFrame(QWidget* parent, TDocumentFrameServices services)
    : TOVTDocumentFrame(parent), FServices(std::move(services)), FID(++GDocumentIDCounter) {
  setObjectName(QStringLiteral("DocumentFrame"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FDocumentViewer = new TZTKCustomImageRotatingViewer(this);
  FDocumentViewer->setObjectName(QStringLiteral("DocumentViewer"));
  // Inactive until the document area selects the frame, with the outline still, as after a
  // deactivation (the disable count starts at 1).
  FDocumentViewer->MarchingAnts().SetMarchingAntsEnabled(false);
  layout->addWidget(FDocumentViewer);
  FHandle = std::make_shared<THandle>(*this);
  OnActivate = [this](QObject*) { OVTDocumentFrameActivate(); };
  OnDeactivate = [this](QObject*) { OVTDocumentFrameDeactivate(); };
  OnGetTitle = [this](TOVTDocumentCustomFrame*) { return OVTDocumentFrameGetTitle(); };
  OnCloseQuery = [this](TOVTDocumentCustomFrame*, bool& canClose) { OVTDocumentFrameCloseQuery(canClose); };
  ConnectViewer();
  FServices.StatusBar->AttachToViewer(FDocumentViewer);
  if (FServices.Messenger)
    SubscribeMessages(FMessageSubscriptions, *FServices.Messenger,
                      [this](const void*, const TMessageBase& message) {
                        // The cast holds because the subscription lists only this message class;
                        // adding another class means telling them apart here.
                        DocumentChanged(static_cast<const TDocumentChangedMessage&>(message));
                      },
                      {MessageClassOf<TDocumentChangedMessage>()});
}

// Messages about other documents arrive here too and are dropped by comparing the data pointer.
// What changed is translated into a list of refresh steps, carried out in the order given.
void TDocumentFrame::DocumentChanged(const TDocumentChangedMessage& message) {
  if (!FData || message.Document() != FData.get())
    return;
  using K = TCanvasRefresh::TKind;
  for (const TCanvasRefresh& step : CanvasRefresh(message.Changes(), FData->Selection().IsPresent())) {
    switch (step.Kind) {
      case K::Grid:
        Grid(TDocumentGridOption::Rebuild);
        break;
      case K::Select:
        Select(TDocumentSelectOption::Rebuild);
        break;
      case K::Update:
        Update(step.Area, step.Option);
        break;
    }
  }
}

TDocumentFrame::~TDocumentFrame() { OVTDocumentFrameDestroy(); }

std::shared_ptr<IDocument> TDocumentFrame::Handle() const { return FHandle; }

QString TDocumentFrame::_(const QString& text) const { return FServices.Localization->TranslateText(text); }

// Connects the viewer's notifications to the navigator, the status bar and the active tool. The
// tool calls carry the frame's ID, so the receiver can tell which document they concern.
void TDocumentFrame::ConnectViewer() {
  TZTKCustomImageRotatingViewer& viewer = *FDocumentViewer;
  // Qt delivers touch events only to widgets that ask for them with this attribute.
  viewer.setAttribute(Qt::WA_AcceptTouchEvents);
  // The frame thereby sees the viewer's events before the viewer does.
  viewer.installEventFilter(this);
  viewer.OnAngleChange = [this](TZTKCustomImage&) {
    UpdateNavigator({TFrameNavigatorUpdateOption::ViewBox});
    FServices.ToolsEventHelper->SendViewerRotatedToActive(FID);
  };
  viewer.OnScaleChange = [this](TZTKCustomImage&) {
    FServices.StatusBar->UpdateZoom();
    UpdateNavigator({TFrameNavigatorUpdateOption::ViewBox});
    FServices.ToolsEventHelper->SendViewerScaledToActive(FID);
  };
  viewer.OnScroll = [this](TZTKCustomImage&) {
    UpdateNavigator({TFrameNavigatorUpdateOption::ViewBox});
    FServices.ToolsEventHelper->SendViewerScrolledToActive(FID);
  };
  viewer.OnActiveLayerChanged = [this](TZTKCustomImage&, int32_t oldIndex, int32_t newIndex) {
    FServices.ToolsEventHelper->SendLayerChangedToActive(FID, oldIndex, newIndex);
  };
  // A rebuilt projection can mean new pixels, so the preview is refreshed as well; turning,
  // scaling and scrolling only move the view box.
  connect(&viewer, &TZTKCustomImage::ProjectionRebuild, this, [this](TZTKCustomImage*) {
    UpdateNavigator({TFrameNavigatorUpdateOption::ViewBox, TFrameNavigatorUpdateOption::Preview});
  });
}

void TDocumentFrame::UpdateNavigator(TFrameNavigatorUpdateOptions options) { FServices.Frames->UpdateNavigator(options); }

// Data and viewer set-up
// ======================

void TDocumentFrame::InitData(std::unique_ptr<TDocumentData> data) {
  FData = std::move(data);
  // Colours and sizes are set before the overlay that draws them can be added. Both calls need
  // FData, which is why it is stored first.
  Grid(TDocumentGridOption::Update);
  Grid(TDocumentGridOption::Rebuild);
}

// Adds a fixed set to the options already present, then removes what the preferences rule out. The
// result is returned, and nothing is applied to a viewer here.
TZTKImageBoxOptions TDocumentFrame::GetViewerOptions(TZTKImageBoxOptions current, const IPreferences& preferences) {
  using O = TZTKImageBoxOption;
  for (const O option : {O::AutoFocus, O::ExpandedViewport, O::CenteredViewport, O::NoSelectionChangedRepaint,
                         O::AutoCapture, O::ProjectionLevels, O::BoundlessSelection, O::StatusBar,
                         O::AverageProjection})
    current.Include(option);
  // Both viewport modes were included above and exactly one is taken out again: with overscroll on
  // the expanded one stays, with it off the centred one.
  if (PreferenceBoolean(preferences, TPreferencesEntry::Overscroll, true))
    current.Exclude(O::CenteredViewport);
  else
    current.Exclude(O::ExpandedViewport);
  if (!PreferenceBoolean(preferences, TPreferencesEntry::ViewportLevels, true))
    current.Exclude(O::ProjectionLevels);
  return current;
}

// Applies preferences and theme to the viewer before giving it the document, then places and
// scales the view, and finally fills the status bar from the result.
void TDocumentFrame::InitDocumentViewer() {
  if (!FData)
    return;
  TZTKCustomImageRotatingViewer& viewer = *FDocumentViewer;
  const IPreferences& preferences = *FServices.Preferences;
  viewer.SetOptions(GetViewerOptions(viewer.Options(), preferences));
  viewer.SetBackgroundColor(ThemeColor(30));
  const TTransparencyGridSize squares = StrToTransparencyGridSize(
      PreferenceText(preferences, TPreferencesEntry::TransparencyGridSize, QString()), TTransparencyGridSize::Default);
  // Converted by numeric value, so the two enumerations must keep matching order.
  viewer.SetSquaresSize(TZTKImageSquaresSize(squares));
  switch (StrToTransparencyGridColor(PreferenceText(preferences, TPreferencesEntry::TransparencyGridColor, QString()),
                                     TTransparencyGridColor::Light)) {
    case TTransparencyGridColor::Medium:
      viewer.SquaresFColor = Grey(102);
      viewer.SquaresBColor = Grey(153);
      break;
    case TTransparencyGridColor::Dark:
      viewer.SquaresFColor = Grey(0);
      viewer.SquaresBColor = Grey(102);
      break;
    default:
      viewer.SquaresFColor = Grey(204);
      viewer.SquaresBColor = Grey(255);
      break;
  }
  // The viewer receives a bare pointer and the frame stays the owner. Centring and fitting come
  // afterwards because they work on the document shown.
  viewer.SetDocument(&FData->Data());
  viewer.CenterViewport();
  if (PreferenceBoolean(preferences, TPreferencesEntry::ScaleNewDocuments, true))
    Fit(false);
  // Called directly rather than left to OnScaleChange: SetScale returns early when the fitted
  // scale equals the present one, and the field would then not be written.
  FServices.StatusBar->UpdateZoom();
  FServices.StatusBar->UpdateContent();
  viewer.update();
}

// For a change of theme or language: the background colour is read again and the status text is
// built anew. Document, scale and position stay as they are.
void TDocumentFrame::UpdateDocumentViewer() {
  FDocumentViewer->SetBackgroundColor(ThemeColor(30));
  FServices.StatusBar->UpdateContent();
  FDocumentViewer->update();
}

// IDocument
// =========

float TDocumentFrame::GetScale() const { return FDocumentViewer->Scale(); }

void TDocumentFrame::SetScale(float value) {
  // A scale that is not a number would reach the view's geometry unchecked.
  if (std::isnan(value) || value == FDocumentViewer->Scale())
    return;
  // Requests beyond the limits end at the nearer limit, so callers such as Fit need no range check
  // of their own.
  FDocumentViewer->SetScale(std::clamp(value, MinScale, MaxScale));
}

int32_t TDocumentFrame::GetAngle() const { return FDocumentViewer->Angle(); }

void TDocumentFrame::SetAngle(int32_t value) {
  if (value == FDocumentViewer->Angle())
    return;
  // A negative angle gets one full turn added: -90 becomes 270. Only one is added, so callers
  // should pass nothing below -360.
  FDocumentViewer->SetAngle(value < 0 ? value + 360 : value);
}

// Scales the document's longer side to the viewer's matching side, less the scroll bar. A document
// of 2000 x 1000 in a viewer 1016 wide with a bar of 16 gets 1000 / 2000 = 0.5.
void TDocumentFrame::Fit(bool zoomIn) {
  if (!FData)
    return;
  const TZTKCustomImageRotatingViewer& viewer = *FDocumentViewer;
  const float bar = float(viewer.ScrollBarSize());
  const int32_t width = FData->Width();
  const int32_t height = FData->Height();
  float scale = width > height ? (float(viewer.width()) - bar) / float(width)
                               : (float(viewer.height()) - bar) / float(height);
  // Unless zooming in is wanted, a small document stays at 100% instead of being enlarged.
  if (!zoomIn && scale > 1.0f)
    scale = 1.0f;
  SetScale(scale);
}

// Area is in document pixels, except for the Viewport option, which takes viewport coordinates.
// Cursor and StatusBar ignore it but still pass the emptiness test, so their callers must send a
// non-empty area or WholeDocumentArea.
void TDocumentFrame::Update(const TRect& area, TDocumentUpdateOption option) {
  Log::Verbose("Update: %s (Document: %d)", DocumentUpdateOptionName(option), FID);
  // Compared before the emptiness test, so that the marker for the whole document is accepted even
  // if it counts as an empty rectangle.
  const bool whole = area == WholeDocumentArea;
  if (area.IsEmpty() && !whole) {
    Log::Warning("Invalid update option %s (Document: %d)", DocumentUpdateOptionName(option), FID);
    return;
  }
  TZTKCustomImageRotatingViewer& viewer = *FDocumentViewer;
  // Replaces the marker by the document's real bounds for the options that work in document
  // pixels. Without data the marker itself is passed on.
  const TRect documentRect = whole && FData ? FData->Bounds() : area;
  switch (option) {
    case TDocumentUpdateOption::Repaint:
      if (whole)
        viewer.Repaint(viewer.GetViewportRect(), TZTKImageCoordinates::Viewport);
      else
        viewer.Repaint(area, TZTKImageCoordinates::Image);
      break;
    case TDocumentUpdateOption::Invalidate:
      viewer.Invalidate(documentRect);
      break;
    case TDocumentUpdateOption::Rebuild:
      viewer.Rebuild(documentRect, {TZTKImageRebuildOption::Repaint});
      break;
    case TDocumentUpdateOption::Resize: {
      // The view takes a new document size when it is resized.
      QResizeEvent resize(viewer.size(), viewer.size());
      // Delivered at once, so the repaint below already uses the new layout. The event also passes
      // this frame's filter, which queues DocumentViewerResized.
      QCoreApplication::sendEvent(&viewer, &resize);
      viewer.Repaint(viewer.GetViewportRect(), TZTKImageCoordinates::Viewport);
      break;
    }
    case TDocumentUpdateOption::Viewport:
      viewer.Repaint(whole ? viewer.GetViewportRect() : area, TZTKImageCoordinates::Viewport);
      break;
    case TDocumentUpdateOption::Cursor:
      UpdateCursor();
      break;
    case TDocumentUpdateOption::StatusBar:
      FServices.StatusBar->UpdateContent();
      break;
    default:
      Unsupported("update", DocumentUpdateOptionName(option));
  }
}

void TDocumentFrame::Scroll(int32_t dx, int32_t dy, TDocumentScrollOption option) {
  TZTKCustomImageRotatingViewer& viewer = *FDocumentViewer;
  switch (option) {
    case TDocumentScrollOption::ToPosition:
      viewer.Scroll(dx, dy);
      break;
    case TDocumentScrollOption::ToCenter:
      viewer.ScrollToCenter(dx, dy);
      break;
    case TDocumentScrollOption::ToCursor:
      viewer.ScrollToCursor(dx, dy);
      break;
    default:
      Unsupported("scroll", ScrollOptionName(option));
  }
}

// Hide and Disable nest, each with its own count: slot 0 for visibility, slot 1 for the animation.
// For Hide, Hide, Show, Show the count runs 1, 2, 1, 0, and only the first Hide and the last Show
// touch the outline.
void TDocumentFrame::Select(TDocumentSelectOption option) {
  Log::Info("Select: %s (Document: %d)", DocumentSelectOptionName(option), FID);
  TZTKMarchingAnts& ants = FDocumentViewer->MarchingAnts();
  // Takes one level off and reports whether none is left. A call without its counterpart is logged
  // and the count put back to 0, so that the next Hide or Disable is again the first.
  const auto release = [this](int32_t& count) {
    if (--count < 0) {
      Log::Warning("Invalid select update count (Document: %d)", FID);
      count = 0;
    }
    return count <= 0;
  };
  switch (option) {
    case TDocumentSelectOption::Show:
      if (release(FSelectUpdateCount[0]))
        ants.SetVisible(true);
      break;
    case TDocumentSelectOption::Hide:
      if (++FSelectUpdateCount[0] == 1)
        ants.SetVisible(false);
      break;
    case TDocumentSelectOption::Enable:
      if (release(FSelectUpdateCount[1]))
        ants.SetMarchingAntsEnabled(true);
      break;
    case TDocumentSelectOption::Disable:
      if (++FSelectUpdateCount[1] == 1)
        ants.SetMarchingAntsEnabled(false);
      break;
    // Leaves both counts alone.
    case TDocumentSelectOption::Rebuild:
      ants.MaskChanged();
      ants.Rebuild();
      break;
    default:
      Unsupported("select", DocumentSelectOptionName(option));
  }
}

// Rebuild makes the overlay's presence follow whether the grid has elements; Update copies the
// preferences into the document's grid. Neither does anything before InitData.
void TDocumentFrame::Grid(TDocumentGridOption option) {
  Log::Info("Grid: %s (Document: %d)", GridOptionName(option), FID);
  if (!FData)
    return;
  TGridAccess& grid = FData->Grid();
  switch (option) {
    case TDocumentGridOption::Rebuild: {
      TZTKOverlayCollection& overlays = FDocumentViewer->Overlays();
      TZTKGridGuidesOverlay* overlay = overlays.Get<TZTKGridGuidesOverlay>();
      // An overlay is added only if none exists and removed only if one does, so repeated calls
      // change nothing.
      const bool shown = !grid.Elements().IsEmpty();
      if (shown && !overlay)
        overlays.Add<TZTKGridGuidesOverlay>();
      else if (!shown && overlay)
        overlays.Extract(*overlay);
      break;
    }
    case TDocumentGridOption::Update: {
      const IPreferences& preferences = *FServices.Preferences;
      grid.SetGridColor(PreferenceColor(preferences, TPreferencesEntry::GridColor, Rgb(0x4A84FF)));
      // A preference that is not an integer leaves the grid's present size in place.
      const TVariantValue size = preferences.GetValue(TPreferencesEntry::GridSize);
      if (size.IsInteger())
        grid.SetGridSize(size.AsInteger());
      grid.SetGuidesColor(PreferenceColor(preferences, TPreferencesEntry::GuidesColor, Rgb(0x4AFFFF)));
      // Perspective colours customized for this document take precedence over the preferences.
      if (!FData->ToolSettings().PerspectiveGridCustomized()) {
        grid.SetPerspectiveHColor(PreferenceColor(preferences, TPreferencesEntry::PerspectiveGridHColor, Rgb(0x8080FF)));
        grid.SetPerspectiveVColor(PreferenceColor(preferences, TPreferencesEntry::PerspectiveGridVColor, Rgb(0x8000FF)));
      }
      break;
    }
  }
}

void TDocumentFrame::Center() { FDocumentViewer->CenterViewport(); }

// The option is not used. An empty class gives null; otherwise the pointer refers to the overlay
// in the viewer's own collection.
TZTKCustomOverlay* TDocumentFrame::Overlay(TDocumentOverlayOption, TOverlayClass overlayClass) {
  if (!overlayClass)
    return nullptr;
  TZTKCustomOverlay& overlay = FDocumentViewer->Overlays().Add(overlayClass);
  Log::Verbose("Adding overlay %s (Document: %d)", TypeName(typeid(overlay)), FID);
  return &overlay;
}

TPoint TDocumentFrame::Convert(TPoint point, TDocumentConvertOption option) {
  TZTKCustomImageRotatingViewer& viewer = *FDocumentViewer;
  switch (option) {
    case TDocumentConvertOption::DocumentToViewport:
      return viewer.BitmapToControl(point, TRectRounding::Closest);
    case TDocumentConvertOption::ViewportToDocument:
      return viewer.ControlToBitmap(point, TRectRounding::Inside);
    case TDocumentConvertOption::RotateViewport:
      return viewer.RotateViewportPoint(point);
    case TDocumentConvertOption::ViewportToScreen: {
      const TRect viewport = viewer.GetViewportRect();
      // The inner max keeps the upper bound from falling below the lower one, which std::clamp
      // does not allow; a viewport turned inside out then yields its left edge. With edges 0 and
      // 800, an X of 900 becomes 800.
      const int32_t x = std::clamp(point.X, viewport.Left, std::max(viewport.Left, viewport.Right));
      const int32_t y = std::clamp(point.Y, viewport.Top, std::max(viewport.Top, viewport.Bottom));
      const QPointF screen = viewer.mapToGlobal(QPointF(x, y));
      return {RoundToInt32(screen.x()), RoundToInt32(screen.y())};
    }
    // Unlike the way to the screen, the point is not limited to the viewport first, so a screen
    // point beside the viewer is converted as it lies.
    case TDocumentConvertOption::ScreenToDocument: {
      const QPointF local = viewer.mapFromGlobal(QPointF(point.X, point.Y));
      return viewer.ControlToBitmap({RoundToInt32(local.x()), RoundToInt32(local.y())}, TRectRounding::Inside);
    }
    default:
      Unsupported("convert", ConvertOptionName(option));
  }
}

TRect TDocumentFrame::Viewport() const { return FDocumentViewer->GetViewportRect(); }

// Frame events
// ============

QString TDocumentFrame::OVTDocumentFrameGetTitle() const {
  if (!FData)
    return QStringLiteral("---");
  // Only RGB16 is reported as 16-bit; other modes read as 8-bit.
  const QString bits =
      FillPlaceholders(_(QStringLiteral("%d-bit")), {QString::number(FData->Mode() == TZTKColorMode::RGB16 ? 16 : 8)});
  // The doubled percent sign yields a single one, as in "cat.png @ 50% (8-bit)".
  const QString title = FillPlaceholders(QStringLiteral("%s @ %s%% (%s)"),
                                         {QFileInfo(FData->FileName()).fileName(),
                                          FormatFloat(QStringLiteral("0.##"), double(GetScale()) * 100.0), bits});
  // The finished title goes in as a value, not as part of the format, so its percent sign is not
  // read as a placeholder.
  return FData->Modified() ? FillPlaceholders(QStringLiteral("%s *"), {title}) : title;
}

// The active tool is asked first and can refuse. Only then does the document's state matter: an
// unmodified document, or one whose events are under protection, closes without a question.
void TDocumentFrame::OVTDocumentFrameCloseQuery(bool& canClose) {
  canClose = true;
  FServices.ToolsEventHelper->SendDocumentCloseToActive(FID, canClose);
  if (!canClose) {
    FServices.Dialogs->MessageBox(_(QStringLiteral("Could not complete your request because a tool is still in use.")),
                                  TMsgDlgType::Error, {TMsgDlgBtn::OK});
    return;
  }
  if (!FData || !FData->Modified() || FData->Events().Protection().Enabled())
    return;
  const int answer = FServices.Dialogs->MessageBox(
      FillPlaceholders(_(QStringLiteral("Save changes to \"%s\" before closing?")),
                       {QFileInfo(FData->FileName()).fileName()}),
      TMsgDlgType::Confirmation, {TMsgDlgBtn::Yes, TMsgDlgBtn::No, TMsgDlgBtn::Cancel});
  // canClose is still true at this point, so the changes are dropped and the frame closes.
  if (answer == ModalResult::No)
    return;
  if (answer == ModalResult::Yes) {
    FServices.SaveDocumentHelper->SaveSync();
    // Success is judged by the modified flag, not by a return value: a save that was cancelled or
    // failed leaves the document modified and the frame open.
    canClose = FData && !FData->Modified();
    return;
  }
  // Cancel, or the box closed some other way: nothing is lost by staying open.
  canClose = false;
}

// Cuts the ways in before anything is freed: messages stop, the handle forgets the frame, and the
// event filter goes, so that the dying viewer cannot call handlers here. Only then are the viewer
// and, last, the data released.
void TDocumentFrame::OVTDocumentFrameDestroy() {
  if (FServices.Messenger)
    UnsubscribeMessages(FMessageSubscriptions, *FServices.Messenger);
  FHandle->Detach();
  FDocumentViewer->removeEventFilter(this);
  UpdateNavigator({TFrameNavigatorUpdateOption::Reset});
  // Must precede deleting the viewer, which would otherwise destroy the bar's controls along with
  // its slot.
  FServices.StatusBar->DetachFromViewer();
  FDocumentViewer->SetDocument(nullptr);
  // The viewer goes before the data it showed, and before the frame's own members.
  delete FDocumentViewer;
  // The queued resize call in eventFilter tests this pointer.
  FDocumentViewer = nullptr;
  FData.reset();
}

void TDocumentFrame::OVTDocumentFrameActivate() {
  // The document area may select the frame that is active already (a click on its own tab):
  // only the first activation after a deactivation enables the outline again.
  if (!FActive)
    Select(TDocumentSelectOption::Enable);
  // Set after the test above. The very first activation takes the disable count from 1 to 0, which
  // starts the animation.
  FActive = true;
  FServices.StatusBar->UpdateZoom();
  FServices.StatusBar->UpdateContent();
}

void TDocumentFrame::OVTDocumentFrameDeactivate() {
  FActive = false;
  FMousePressedTool.reset();
  FInputSource = TToolMouseEventSource::Mouse;
  FServices.ToolsEventHelper->FLastKeyboardEventData.Clear();
  // Levels left over from unfinished work are dropped before the single Disable below. A disable
  // count of 2 goes to 0 and then to 1, so the one Enable on the next activation brings it back to
  // 0.
  FSelectUpdateCount[0] = 0;
  FSelectUpdateCount[1] = 0;
  Select(TDocumentSelectOption::Disable);
}

// Input
// =====

TToolMouseEventData TDocumentFrame::MouseData(const TToolMouseEventData& pointer) const {
  // Combines the pointer data with the key state last recorded by the events helper, which
  // OVTDocumentFrameDeactivate clears.
  TToolMouseEventData data =
      TToolMouseEventData::WithKeyboardData(pointer, FServices.ToolsEventHelper->FLastKeyboardEventData);
  // Replaces whatever source the pointer data named by the one fixed at the press, so a whole
  // stroke reports the same device.
  data.Source = FInputSource;
  return data;
}

std::shared_ptr<IToolMouseEvents> TDocumentFrame::ActiveToolMouseEvents() const {
  return ToolFacet<IToolMouseEvents>(FServices.Tools->GetActive());
}

TToolName TDocumentFrame::ActiveToolName() const {
  const std::shared_ptr<ITool> active = FServices.Tools->GetActive();
  return active ? active->Name() : TToolName::Unknown;
}

void TDocumentFrame::SetViewerCursor(const std::shared_ptr<IToolMouseEvents>& tool, const TToolMouseEventData& data) {
  FDocumentViewer->setCursor(
      TOVTCursorService::Cursor(FServices.ToolsEventHelper->GetMouseCursor(tool, FID, data)));
}

void TDocumentFrame::DocumentViewerMouseDown(const TToolMouseEventData& pointer) {
  // Decided once per press and kept until the release. It has to be set before MouseData, which
  // copies it into the event data.
  FInputSource = FServices.PenTablet->IsActive() ? TToolMouseEventSource::Tablet : TToolMouseEventSource::Mouse;
  const TToolMouseEventData data = MouseData(pointer);
  // The best tool for this press can differ from the active one. It is remembered so that moves
  // and the release reach the same tool.
  FMousePressedTool = FServices.ToolsHelper->GetBestToolMouseEvents(data);
  // Taken before the press is sent, for the comparison afterwards.
  const TToolName activeName = ActiveToolName();
  FServices.ToolsEventHelper->SendMouseDown(FMousePressedTool, FID, data);
  // The press may have switched tools (a tool that hands the press on): the new one takes the rest.
  if (ActiveToolName() != activeName)
    FMousePressedTool = ActiveToolMouseEvents();
  SetViewerCursor(FMousePressedTool, data);
}

void TDocumentFrame::DocumentViewerMouseMove(const TToolMouseEventData& pointer) {
  const TToolMouseEventData data = MouseData(pointer);
  UpdateInfo(data.DocumentPos);
  // During a press the remembered tool gets the moves; between presses the active tool gets them,
  // for hovering.
  const std::shared_ptr<IToolMouseEvents> tool = FMousePressedTool ? FMousePressedTool : ActiveToolMouseEvents();
  FServices.ToolsEventHelper->SendMouseMove(tool, FID, data);
  SetViewerCursor(tool, data);
}

// The data is built before the input source is reset, so the release still names the device of its
// press. The cursor afterwards comes from the active tool, since the pressed one is about to be
// forgotten.
void TDocumentFrame::DocumentViewerMouseUp(const TToolMouseEventData& pointer) {
  const TToolMouseEventData data = MouseData(pointer);
  FServices.ToolsEventHelper->SendMouseUp(FMousePressedTool, FID, data);
  SetViewerCursor(ActiveToolMouseEvents(), data);
  FMousePressedTool.reset();
  FInputSource = TToolMouseEventSource::Mouse;
}

void TDocumentFrame::DocumentViewerMouseEnter() { FServices.ToolsEventHelper->SendMouseEnterToActive(FID); }

void TDocumentFrame::DocumentViewerMouseLeave() {
  // A point of -1, -1 lies outside any document, so UpdateInfo leaves out the Show option.
  UpdateInfo({-1, -1});
  FServices.ToolsEventHelper->SendMouseLeaveToActive(FID);
}

// False leaves the event to the viewer, as when wheel zooming is switched off or a busy tool
// blocks zooming. True means the wheel was used up here.
bool TDocumentFrame::DocumentViewerMouseWheel(int32_t wheelDelta) {
  Log::Verbose("Mouse wheel event (Document: %d)", FID);
  const IPreferences& preferences = *FServices.Preferences;
  if (wheelDelta == 0 || !PreferenceBoolean(preferences, TPreferencesEntry::MouseWheelZoom, true) ||
      !CanUseBestTool(*FServices.ToolsHelper, TBestToolName::Zoom))
    return false;
  IZoomTool* zoomTool = FServices.ZoomTool.get();
  if (!zoomTool)
    return false;
  try {
    // The zoom is tied to the document pixel under the pointer, taken from the cursor's present
    // position rather than from the event.
    const QPointF local = FDocumentViewer->mapFromGlobal(QCursor::pos());
    const TPoint point =
        FDocumentViewer->ControlToBitmap({RoundToInt32(local.x()), RoundToInt32(local.y())}, TRectRounding::Inside);
    const int32_t sign = PreferenceBoolean(preferences, TPreferencesEntry::MouseWheelInvert, false) ? -1 : 1;
    // Multiplied in 64 bits, because negating the smallest 32-bit value would overflow.
    if (int64_t(wheelDelta) * sign < 0)
      zoomTool->ZoomIn(point);
    else
      zoomTool->ZoomOut(point);
  } catch (...) {
    // Qt's event handling does not support exceptions passing through it, so a failure is reported
    // here and the wheel event still counts as handled.
    FServices.ErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
  return true;
}

// Runs for real focus and for the event the status bar's zoom field sends. It only asks to be
// selected; FActive changes when the activation handler is called.
void TDocumentFrame::DocumentViewerEnter() {
  if (parentWidget() && !hasFocus() && !FActive) {
    Log::Info("Setting inactive document active (Document: %d)", FID);
    emit SelectRequested(this);
  }
}

void TDocumentFrame::DocumentViewerResized() {
  FServices.StatusBar->UpdateWidth();
  UpdateNavigator({TFrameNavigatorUpdateOption::ViewBox});
  FServices.ToolsEventHelper->SendViewerResizedToActive(FID);
}

void TDocumentFrame::DocumentViewerGesture(const TGestureEventInfo& eventInfo, bool& handled) {
  Log::Verbose("Gesture event (Document: %d)", FID);
  // With touch gestures switched off, handled keeps the value the caller gave it.
  if (PreferenceBoolean(*FServices.Preferences, TPreferencesEntry::TouchGestures, true))
    FServices.GestureHelper->Handle(*this, eventInfo, handled);
}

bool TDocumentFrame::DocumentViewerTouch(QTouchEvent& event) {
  // Touch pads move the pointer; only fingers on the screen draw and make gestures.
  if (!event.device() || event.device()->type() != QInputDevice::DeviceType::TouchScreen)
    return false;
  // Lifted fingers are still listed in the event that reports them, so they are left out to get
  // the number that remain down.
  std::vector<QPointF> down;
  for (const QEventPoint& point : event.points()) {
    if (point.state() != QEventPoint::Released)
      down.push_back(point.position());
  }
  const bool ended = event.type() == QEvent::TouchEnd || event.type() == QEvent::TouchCancel;
  // Dresses a touch point as a left-button mouse event marked with Touch. The left flag is present
  // only while the finger is down, as for a real button.
  const auto pointer = [this](QPointF at, bool pressed) {
    TShiftState shift{TShiftStateFlag::Touch};
    if (pressed)
      shift.Include(TShiftStateFlag::Left);
    return TToolMouseEventData::Create(*FDocumentViewer, TToolMouseEventSource::Mouse, TMouseButton::Left, shift,
                                       RoundToInt32(at.x()), RoundToInt32(at.y()));
  };
  // A press can start only with the first contact. When one of two fingers lifts, the other
  // arrives as an update without a running press, so it does not begin a stroke at the end of a
  // gesture.
  if (!ended && down.size() == 1 && (event.type() == QEvent::TouchBegin || FTouchPress)) {
    if (!FTouchPress)
      DocumentViewerMouseDown(pointer(down.front(), true));
    else
      DocumentViewerMouseMove(pointer(down.front(), true));
    // Remembered at each step, because the event that ends the press may no longer contain a
    // usable single point.
    FTouchPress = down.front();
  } else if (FTouchPress) {
    // The finger lifted, or a second one came: the press ends where the finger was.
    DocumentViewerMouseUp(pointer(*FTouchPress, false));
    FTouchPress.reset();
  }
  // Comes after the press has been closed above, so the tool has its release before a gesture
  // moves the view.
  for (const TGestureEventInfo& step : FTouchGestures.Update(down, ended)) {
    bool handled = false;
    DocumentViewerGesture(step, handled);
  }
  // Accepting the first contact is what makes Qt send the updates that follow. It also keeps Qt
  // from making mouse events out of the same touch, which would reach the tools a second time.
  event.accept();
  return true;
}

void TDocumentFrame::UpdateInfo(TPoint point) {
  // The last valid coordinate is the size less one: a width of 100 allows 0 to 99. Without data no
  // point counts as inside.
  const bool inside = FData && point.X >= 0 && point.X <= FData->Width() - 1 && point.Y >= 0 &&
                      point.Y <= FData->Height() - 1;
  TFrameInfoUpdateOptions options{TFrameInfoUpdateOption::Position, TFrameInfoUpdateOption::Color};
  if (inside)
    options.Include(TFrameInfoUpdateOption::Show);
  FServices.Frames->UpdateInfo(options, point.X, point.Y);
}

// Serves cursor changes that come without mouse input, so the position is read from the system and
// passed as a move with no buttons or keys.
void TDocumentFrame::UpdateCursor() {
  const QPointF local = FDocumentViewer->mapFromGlobal(QCursor::pos());
  const TToolMouseEventData data = TToolMouseEventData::CreateForMove(
      *FDocumentViewer, FInputSource, {}, RoundToInt32(local.x()), RoundToInt32(local.y()));
  SetViewerCursor(ActiveToolMouseEvents(), data);
}

// The handlers run before the viewer's own. Most events then continue to the viewer; only a wheel
// turn or touch that was used here is kept from it.
bool TDocumentFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FDocumentViewer)
    return TOVTDocumentFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a double click; without it that press would be
    // missing while its release still arrived.
    case QEvent::MouseButtonDblClick:
      DocumentViewerMouseDown(ToolMouseEventDataOf(*FDocumentViewer, static_cast<QMouseEvent&>(*event)));
      break;
    case QEvent::MouseMove:
      DocumentViewerMouseMove(ToolMouseEventDataOf(*FDocumentViewer, static_cast<QMouseEvent&>(*event)));
      break;
    case QEvent::MouseButtonRelease:
      DocumentViewerMouseUp(ToolMouseEventDataOf(*FDocumentViewer, static_cast<QMouseEvent&>(*event)));
      break;
    case QEvent::Enter:
      DocumentViewerMouseEnter();
      break;
    case QEvent::Leave:
      DocumentViewerMouseLeave();
      break;
    case QEvent::FocusIn:
      DocumentViewerEnter();
      break;
    case QEvent::Wheel:
      if (DocumentViewerMouseWheel(static_cast<QWheelEvent&>(*event).angleDelta().y())) {
        event->accept();
        return true;
      }
      break;
    case QEvent::Resize:
      // After the viewer has placed its scroll bars for the new size.
      QTimer::singleShot(0, this, [this] {
        // The call is queued, so the viewer may have been deleted by the time it runs.
        if (FDocumentViewer)
          DocumentViewerResized();
      });
      break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      if (DocumentViewerTouch(static_cast<QTouchEvent&>(*event)))
        return true;
      break;
    default:
      break;
  }
  return TOVTDocumentFrame::eventFilter(watched, event);
}
