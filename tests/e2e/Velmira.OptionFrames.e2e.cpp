// The option frames of the view tools and the dropper in the real window: the dropper's frame
// shows the colour under the pointer as its sample size says and hides it when the pointer
// leaves the canvas; the rotate view frame's popup turns the view; the zoom frame's direction
// is the tool's and comes back with "Reset Tool"; the zoom and hand frames' view sizes zoom the
// document; the eraser and stamp frames write their tools.

#include "core/contracts/Velmira.Interfaces.DropperTool.h"
#include "core/contracts/Velmira.Interfaces.EraserTool.h"
#include "core/contracts/Velmira.Interfaces.StampTool.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/e2e/Velmira.E2E.OptionFramesKit.h"
#include "ui/controls/OVT.FMX.ArcDialEdit.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"

#include <QAction>

namespace OptionFramesRoad {

using namespace OptionFramesKit;

// The document's centre, where the black dot is.
TPoint Dot() {
  const TDocumentData& data = *OnlyFrame()->Data();
  // Whole pixels: an odd size is rounded down, so 101 gives 50.
  return {data.Width() / 2, data.Height() / 2};
}

// A black pixel on the white background's active layer, published as a stroke would.
void PaintDot() {
  const std::shared_ptr<IDocument> document = Service<IDocuments>()->GetActive();
  // The scope is opened before the pixels change and published after the changed area is reported,
  // so the window learns of exactly the area that was written.
  TDocumentChangesScope changes(document, Service<IMessenger>());
  TPixelLayer& layer = *document->Data()->Layer().Active();
  const TPoint dot = Dot();
  // The right and bottom edges are not part of the rectangle, so adding 1 gives exactly one pixel.
  TZTKBitmapHelper(layer.Pixel()).FillRect(dot.X, dot.Y, dot.X + 1, dot.Y + 1, TColorRGB8{0, 0, 0});
  layer.PixelsChanged(TRect{dot.X, dot.Y, dot.X + 1, dot.Y + 1});
  changes.Publish();
}

// A hover move over the dot, as a person's mouse sends it; at 100 % a view pixel is a document
// pixel.
void HoverOverDot() {
  QWidget& viewer = OnlyFrame()->DocumentViewer();
  // Converted before the timer is set and captured by value, so the posted event does not depend
  // on this function's locals.
  const TPoint at = OnlyFrame()->Convert(Dot(), TDocumentConvertOption::DocumentToViewport);
  QTimer::singleShot(0, &viewer, [&viewer, at] {
    const QPoint p(at.X, at.Y);
    // No button is held, which makes this a hover and not a drag; the dropper is expected to show
    // the colour without a click.
    QMouseEvent move(QEvent::MouseMove, p, viewer.mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&viewer, &move);
  });
}

// The shown colour's red when the preview is on screen, else -1.
int PreviewRed() {
  auto* panel = Control<TOVTColorPanel>("TDropperToolOptionsFrame", "ColorPanel");
  // -1 lies outside the range of a channel, so a hidden preview cannot be mistaken for black,
  // whose red is 0.
  return panel && panel->isVisible() ? qRed(panel->Value()) : -1;
}

// The order of the steps carries meaning: the hand frame's Actual Pixels brings the view back to
// 100 % before the pointer is placed on a single pixel, and the eraser gets its size before the
// stamp so that the last check can look at both.
[[noreturn]] void Run(const TRoot& root) {
  root.Apply();
  float scale = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the zoom tool's button", [] { ClickButton("the zoom tool's button", "ZoomToolBtn"); },
       [] { return Shown("TZoomToolOptionsFrame") != nullptr; }},
      {"zoom out pressed",
       [] { Post([] { Control<TOVTTransparentSpeedButton>("TZoomToolOptionsFrame", "ZoomOutBtn")->click(); }); },
       [] { return Service<IZoomTool>()->GetDirection() == TZoomToolDirection::ZoomOut; }},
      {"Reset Tool from the bar's icon menu", [] { Post([] { Bar()->MenuResetTool()->trigger(); }); },
       [] {
         // The reset has to reach the tool and the frame: the direction is read from the tool, the
         // checked button from the frame. The step before set zoom out, so the default is really
         // restored here.
         auto* in = Control<TOVTTransparentSpeedButton>("TZoomToolOptionsFrame", "ZoomInBtn");
         return Service<IZoomTool>()->GetDirection() == TZoomToolDirection::ZoomIn && in && in->isChecked();
       }},
      {"Actual Pixels in the zoom frame",
       [] { Post([] { Control<TOVTButton>("TZoomToolOptionsFrame", "ActualPixelsBtn")->click(); }); },
       [] { return OnlyFrame()->GetScale() == 1.0f; }},
      {"Zoom In from the zoom popup",
       [] { Post([] { Control<QAction>("TZoomToolOptionsFrame", "MenuToolZoomIn")->trigger(); }); },
       [&scale] {
         // The size of one zoom step is not fixed here; anything above 100 % will do. It also
         // gives the hand frame's Actual Pixels something to undo.
         scale = OnlyFrame()->GetScale();
         return scale > 1.0f;
       }},
      {"the hand tool's button", [] { ClickButton("the hand tool's button", "HandToolBtn"); },
       [] { return Shown("THandToolOptionsFrame") != nullptr; }},
      {"Actual Pixels in the hand frame",
       [] { Post([] { Control<TOVTButton>("THandToolOptionsFrame", "ActualPixelsBtn")->click(); }); },
       [] { return OnlyFrame()->GetScale() == 1.0f; }},
      {"a black dot on the white", [] { PaintDot(); }, [] { return Unlocked(); }},
      {"the dropper tool's button", [] { ClickButton("the dropper tool's button", "DropperToolBtn"); },
       [] { return Shown("TDropperToolOptionsFrame") != nullptr; }},
      {"the pointer over the dot samples one pixel", [] { HoverOverDot(); }, [] { return PreviewRed() == 0; }},
      {"5 by 5 average in the sample size box",
       [] { Post([] { Control<TOVTComboBox>("TDropperToolOptionsFrame", "SampleSizeBox")->setCurrentIndex(2); }); },
       [] { return Service<IDropperTool>()->GetMode() == TDropperToolMode::Five; }},
      {"the pointer over the dot averages 25 pixels", [] { HoverOverDot(); },
       [] {
         // A red of 0 is still the single pixel's colour from before, so the step waits. The
         // average is 24 * 255 / 25 = 244.8; the range 240 to 246 allows for rounding, and a
         // preview showing another value is reported with its number.
         const int red = PreviewRed();
         if (red == 0)
           return false;
         // 24 white pixels and one black.
         if (red < 240 || red > 246)
           FailRoad("the pointer over the dot averages 25 pixels", QStringLiteral("it showed %1").arg(red));
         return true;
       }},
      {"the pointer leaves the canvas",
       [] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         QTimer::singleShot(0, &viewer, [&viewer] {
           // Sent by hand because the real pointer was never over the viewer: the hover was a
           // made-up event too, so no leave would follow by itself.
           QEvent leave(QEvent::Leave);
           QCoreApplication::sendEvent(&viewer, &leave);
         });
       },
       [] { return PreviewRed() == -1 && Control<QWidget>("TDropperToolOptionsFrame", "PreviewLayout")->isHidden(); }},
      {"the rotate view tool's button", [] { ClickButton("the rotate view tool's button", "RotateViewToolBtn"); },
       [] { return Shown("TRotateViewToolOptionsFrame") != nullptr; }},
      {"90° from the rotate view popup",
       [] { Post([] { Control<QAction>("TRotateViewToolOptionsFrame", "MenuToolRotate90")->trigger(); }); },
       [] {
         // The popup's action must turn the canvas and also move the frame's dial; checking one
         // alone would miss a frame that is out of step with the view.
         auto* edit = Control<TOVTArcDialEdit>("TRotateViewToolOptionsFrame", "AngleEdit");
         return OnlyFrame()->GetAngle() == 90 && edit && edit->Value() == 90;
       }},
      {"Reset in the rotate view frame",
       [] { Post([] { Control<TOVTButton>("TRotateViewToolOptionsFrame", "ResetBtn")->click(); }); },
       [] { return OnlyFrame()->GetAngle() == 0; }},
      {"the eraser tool's button", [] { ClickButton("the eraser tool's button", "EraserToolBtn"); },
       [] { return Shown("TEraserToolOptionsFrame") != nullptr; }},
      {"size 50 in the eraser frame",
       [] { Post([] { Control<TOVTComboTrackBar>("TEraserToolOptionsFrame", "SizeEdit")->SetValue(50); }); },
       [] { return ToolAs<IEraserTool>(TToolName::Eraser)->GetSize() == 50; }},
      {"the stamp tool's button", [] { ClickButton("the stamp tool's button", "StampToolBtn"); },
       [] { return Shown("TStampToolOptionsFrame") != nullptr; }},
      {"Repeat Clone Source in the stamp frame",
       [] { Post([] { Control<TOVTComboBox>("TStampToolOptionsFrame", "ModeBox")->setCurrentIndex(2); }); },
       [] {
         // The size is read from the tool and not from the frame's edit. The eraser is looked at
         // again because changing the stamp must not disturb another tool's settings.
         return ToolAs<IStampTool>(TToolName::Stamp)->GetMode() == TPaintCoreCloneMode::RepeatSourcePixels &&
                ToolAs<IEraserTool>(TToolName::Eraser)->GetSize() == 50;
       }},
      FileExit(),
  };
  // The walk ends the process, so the references the steps hold to the local scale stay valid for
  // as long as they are used.
  WalkRoadToExit(steps);
}

} // namespace OptionFramesRoad

TEST(OptionFrames, EachToolsFrameDrivesItsTool) {
  const TSharedRoot shared("VELMIRA_E2E_OPTION_FRAMES_ROOT");
  const TRoot root = shared.Root();
  // Passing needs the exit code 0 and also the text on stderr, which names the last step; a
  // process that ended early with 0 would not match.
  EXPECT_EXIT(OptionFramesRoad::Run(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
