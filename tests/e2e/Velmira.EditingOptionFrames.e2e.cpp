// The option frames of the shape, gradient, paint bucket and layer transform tools in the real
// window: an ellipse dragged after the shape frame turned fill off and set width 5 is saved
// and reopened as a 5 pixel outline; the gradient frame's type button changes the active
// preset (one of the installation keeps its type, and the buttons show it) and its opacity and
// reverse reach the tool; the paint bucket's "Gradient" fill shows the gradient box; Layer >
// Free Transform from the brush shows the layer transform frame, 50 in its scale width halves
// the layer's width only, and the pair's apply gives the bar back to the brush.

#include "core/contracts/Velmira.Interfaces.GradientTool.h"
#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "core/contracts/Velmira.Interfaces.PaintBucketTool.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "document/gradient/Core.Gradient.h"
#include "tests/e2e/Velmira.E2E.OptionFramesKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/CompactApplyCancelFrameUnit.h"

#include <cmath>

namespace EditingOptionFramesRoad {

using namespace OptionFramesKit;

// Conditions put this first: its test for a frame is what allows the Data() calls after it to
// dereference one.
bool Idle() { return OnlyFrame() && Unlocked() && !ModalWindow(); }

// Needs an open document. Between FileClose and the end of FileOpen there is no frame to
// dereference.
TDocumentData& Data() { return *OnlyFrame()->Data(); }

// The result depends on the viewer's zoom and scroll at the time of the call, so the steps convert
// their points when they act, not when the list is built.
QPoint At(TPoint document) {
  const TPoint at = OnlyFrame()->Convert(document, TDocumentConvertOption::DocumentToViewport);
  return {at.X, at.Y};
}

bool ActiveToolIs(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

// Pixels lie row by row without padding: with a width of 100 and 4 bytes each, (3, 2) starts at
// byte (2 * 100 + 3) * 4 = 812. All of the first three channels must be below 128; a fourth is not
// looked at. The caller keeps x and y inside the layer.
bool DarkAt(const TPaintedLayer& layer, int32_t x, int32_t y) {
  const std::size_t offset = (std::size_t(y) * layer.Width + x) * layer.Bpp;
  return layer.Pixels[offset] < 128 && layer.Pixels[offset + 1] < 128 && layer.Pixels[offset + 2] < 128;
}

// The dark runs of a row, from the left, as their lengths.
std::vector<int> DarkRuns(const TPaintedLayer& layer, int32_t y) {
  std::vector<int> runs;
  int run = 0;
  for (int32_t x = 0; x < layer.Width; ++x) {
    if (DarkAt(layer, x, y)) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  // A run that reaches the right edge meets no light pixel to close it, so it is added here. Dark,
  // dark, light, dark gives 2 and 1.
  if (run > 0)
    runs.push_back(run);
  return runs;
}

// The ellipse's box in the document: the middle half of the canvas.
TRect EllipseBox() { return {Data().Width() / 4, Data().Height() / 4, Data().Width() * 3 / 4, Data().Height() * 3 / 4}; }

// Measures along the row through the ellipse's centre, where the outline runs nearly vertical and
// a horizontal run therefore equals the line width. On a 400 x 400 canvas the box spans 100 to
// 300, so row 200 should show two runs of 4 to 6 pixels, near x = 100 and x = 300. The run count
// is tested first because the next tests index both runs. A mismatch fails the road instead of
// being waited on.
bool OutlineOfWidth5(const char* step) {
  const TPaintedLayer layer = ReadLayer(*OnlyFrame());
  const TRect box = EllipseBox();
  const int32_t middle = (box.Top + box.Bottom) / 2;
  const std::vector<int> runs = DarkRuns(layer, middle);
  // Two crossings of the outline, each about the line width, and the inside left white.
  if (runs.size() != 2 || std::abs(runs[0] - 5) > 1 || std::abs(runs[1] - 5) > 1 ||
      !layer.White({(box.Left + box.Right) / 2, middle}))
    FailRoad(step, QStringLiteral("%1 dark runs, the first %2 wide")
                       .arg(runs.size())
                       .arg(runs.empty() ? 0 : runs.front()));
  return true;
}

[[noreturn]] void Run(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/outline.vmd");
  // Counts taken just before a click, so that the step's condition can look for a change and not
  // for a fixed number.
  int32_t layers = 0;
  int32_t entries = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the shape tool's button", [] { ClickButton("the shape tool's button", "ShapeToolBtn"); },
       [] { return Shown("TShapeToolOptionsFrame") != nullptr; }},
      {"ellipse, fill off, width 5 and no anti-aliasing in the shape frame",
       [] {
         // The step before waited until this frame was shown; without that Control would return
         // null here. Turning anti-aliasing off leaves no half-dark edge pixels to blur the run
         // lengths measured later.
         Post([] {
           const char* frame = "TShapeToolOptionsFrame";
           Control<TOVTTransparentSpeedButton>(frame, "ShapeEllipseBtn")->click();
           Control<TOVTCheckBox>(frame, "FillBox")->setChecked(false);
           Control<TOVTCheckBox>(frame, "AntiAliasBox")->setChecked(false);
         });
       },
       [] {
         // The tool is asked, not the buttons, which proves that the frame's controls reached it.
         // The width edit must be visible too, as the next step types into it.
         auto* width = Control<TOVTComboTrackBar>("TShapeToolOptionsFrame", "LineWidthEdit");
         const auto tool = ToolAs<IShapeTool>(TToolName::Shape);
         return width && width->isVisible() && tool->GetShape() == TShapeToolShape::Ellipse && !tool->GetFill() &&
                !tool->GetAntiAlias();
       }},
      {"5 in the width edit",
       [] { Post([] { Control<TOVTComboTrackBar>("TShapeToolOptionsFrame", "LineWidthEdit")->SetValue(5); }); },
       [] { return ToolAs<IShapeTool>(TToolName::Shape)->GetLineWidth() == 5; }},
      {"the ellipse dragged",
       [] {
         const TRect box = EllipseBox();
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         // The drag goes from corner to corner of the box that OutlineOfWidth5 later measures, and
         // the release is posted after the moves so that it arrives last.
         PostPressAndMoves(viewer, At({box.Left, box.Top}), At({box.Right, box.Bottom}), 10);
         PostRelease(viewer, At({box.Right, box.Bottom}));
       },
       [] { return Idle() && ItemsOf(*OnlyFrame(), TToolEventsID::Shape) == 1; }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened outline", {}, [] { return Idle() && OutlineOfWidth5("the reopened outline"); }},
      {"the gradient tool's button", [] { ClickButton("the gradient tool's button", "GradientToolBtn"); },
       [] { return Shown("TGradientToolOptionsFrame") != nullptr; }},
      {"the radial type, opacity 40 and reverse in the gradient frame",
       [] {
         Post([] {
           const char* frame = "TGradientToolOptionsFrame";
           Control<TOVTTransparentSpeedButton>(frame, "TypeRadialBtn")->click();
           Control<TOVTComboTrackBar>(frame, "OpacityEdit")->SetValue(40);
           Control<TOVTCheckBox>(frame, "ReverseBox")->setChecked(true);
         });
       },
       [] {
         const auto library = Service<IPresets>()->Gradient();
         const auto item = library->GetItem(library->GetActiveItem());
         const auto data = library->GetActiveItemData();
         auto* radial = Control<TOVTTransparentSpeedButton>("TGradientToolOptionsFrame", "TypeRadialBtn");
         const auto tool = ToolAs<IGradientTool>(TToolName::Gradient);
         // Opacity and reverse must reach the tool whichever preset is active; only the type
         // depends on whether the preset can be changed.
         if (!item || !data || !radial || tool->GetOpacity() != 40 || !tool->GetReverse())
           return false;
         // A preset of the installation keeps its type, and the buttons show the type it kept.
         if (item->IsReadOnly())
           return !radial->isChecked() && data->Typ != TGradientType::Radial;
         // An editable preset has to take the new type, in its data as well as on the button. The
         // read-only branch above relies on the active preset not being radial to begin with.
         return radial->isChecked() && data->Typ == TGradientType::Radial;
       }},
      {"the paint bucket's button", [] { ClickButton("the paint bucket's button", "PaintBucketToolBtn"); },
       [] {
         auto* box = Control<QWidget>("TPaintBucketToolOptionsFrame", "GradientBox");
         // findChild also returns hidden widgets, so the box can be found and tested. Starting out
         // hidden is what gives its appearance in the next step a meaning.
         return box && box->isHidden();
       }},
      {"\"Gradient\" in the fill box",
       [] { Post([] { Control<TOVTComboBox>("TPaintBucketToolOptionsFrame", "FillBox")->setCurrentIndex(2); }); },
       [] {
         // The fill is chosen by position, so the tool's content confirms that index 2 really is
         // the gradient. The box must also show the library's active gradient.
         auto* box = Control<TOVTPresetComboBox>("TPaintBucketToolOptionsFrame", "GradientBox");
         return box && box->isVisible() && box->Selected() == Service<IPresets>()->Gradient()->GetActiveItem() &&
                ToolAs<IPaintBucketTool>(TToolName::PaintBucket)->GetContent() == TPaintBucketToolContent::Gradient;
       }},
      {"the Layers palette's new layer",
       [&layers] {
         layers = Data().Layer().Count();
         ClickButton("the Layers palette's new layer", "NewLayerBtn");
       },
       [&layers] { return Idle() && Data().Layer().Count() == layers + 1; }},
      {"a brush stroke on the new layer",
       [&entries] {
         entries = Data().History().EntryCount();
         // The brush is selected and reset before the drag, which would otherwise draw with the
         // previous tool. It is also the tool that the bar must return to after the transform.
         ClickButton("the brush tool's button", "BrushToolBtn");
         UseTheDefaultBrushSettings();
         DragAcross(OnlyFrame()->DocumentViewer(), At({Data().Width() / 4, Data().Height() / 3}),
                    At({Data().Width() * 3 / 4, Data().Height() / 3}), 20);
       },
       [&entries] { return Idle() && ActiveToolIs(TToolName::Brush) && Data().History().EntryCount() > entries; }},
      {"Layer > Free Transform", [] { Click("MenuLayerFreeTransform"); },
       [] {
         // Waits for the starting value of 100, so that the 50 entered next is a change made to a
         // frame already set up for this layer.
         auto* scale = Control<TOVTComboTrackBar>("TTransformToolOptionsFrameLayer", "ScaleXEdit");
         return scale && scale->Value() == 100 && ActiveToolIs(TToolName::LayerTransform);
       }},
      {"50 in the scale width",
       [] {
         Post([] { Control<TOVTComboTrackBar>("TTransformToolOptionsFrameLayer", "ScaleXEdit")->SetValue(50); });
       },
       [] {
         const TFloatPoint scale = ToolAs<ILayerTransformTool>(TToolName::LayerTransform)->GetScale();
         // Exact comparison works because 0.5 and 1.0 have exact float representations. Y staying
         // at 1 shows that the height did not follow the width.
         return scale.X == 0.5f && scale.Y == 1.0f;
       }},
      {"apply in the pair",
       [] {
         Post([] {
           Control<TCompactApplyCancelFrame>("TTransformToolOptionsFrameLayer", "TCompactApplyCancelFrame")
               ->ApplyBtn()
               ->click();
         });
       },
       [] {
         // Applying must hand the tool and the bar's frame back to the brush, and leave exactly
         // one layer transform item in the document.
         return Idle() && ActiveToolIs(TToolName::Brush) && Shown("TBrushToolOptionsFrame") != nullptr &&
                ItemsOf(*OnlyFrame(), TToolEventsID::LayerTransform) == 1;
       }},
      ExitWithoutSaving(),
  };
  // Run is declared as never returning, so the walk itself has to end the process.
  WalkRoadToExit(steps);
}

} // namespace EditingOptionFramesRoad

TEST(EditingOptionFrames, EachToolsFrameDrivesItsTool) {
  const TSharedRoot shared("VELMIRA_E2E_EDITING_OPTION_FRAMES_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(EditingOptionFramesRoad::Run(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
