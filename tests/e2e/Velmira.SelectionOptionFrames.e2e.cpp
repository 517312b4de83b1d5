// The option frames of the selection family, the move tool and the crop tool in the real
// window: Fixed Size 100 x 50 in the selection frame and a click on the canvas make a 100 x 50
// selection, which Select > Save Selection... keeps, also in the saved file; the magic wand's tolerance and the lasso's
// shape reach their tools; the move frame's auto-select box and layer menu drive the move tool
// and the document; a dragged crop shows the apply/cancel pair, whose apply crops once even
// when clicked twice.

#include "core/contracts/Velmira.Interfaces.CropTool.h"
#include "core/contracts/Velmira.Interfaces.LassoTool.h"
#include "core/contracts/Velmira.Interfaces.MagicWandTool.h"
#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "core/contracts/Velmira.Interfaces.SelectionTool.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.Selections.h"
#include "tests/e2e/Velmira.E2E.DialogKit.h"
#include "tests/e2e/Velmira.E2E.OptionFramesKit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/CompactApplyCancelFrameUnit.h"

#include <QAction>
#include <QLineEdit>

namespace SelectionOptionFramesRoad {

using namespace OptionFramesKit;

bool Idle() { return OnlyFrame() && Unlocked() && !ModalWindow(); }

// Needs an open document, as the frame is dereferenced unchecked; the conditions ask Idle() first.
TDocumentData& Data() { return *OnlyFrame()->Data(); }

// The viewport point of a document point.
QPoint At(TPoint document) {
  // Mouse events need viewport points, while the steps think in document points. The conversion
  // uses the frame's present view, so call it just before the events are sent and do not store the
  // result.
  const TPoint at = OnlyFrame()->Convert(document, TDocumentConvertOption::DocumentToViewport);
  return {at.X, at.Y};
}

// One program walks through all the tools, so the order counts: the saved selection must exist
// before the file is written and reopened, and the layer menu needs the second layer made just
// before it.
[[noreturn]] void Run(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/fixed-size.vmd");
  // Filled by the crop drag and read by the apply step, so it lives here, outside both lambdas.
  TSize before;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the selection tool's button", [] { ClickButton("the selection tool's button", "SelectionToolBtn"); },
       [] { return Shown("TSelectionToolOptionsFrame") != nullptr; }},
      {"Fixed Size in the style box",
       [] { Post([] { Control<TOVTComboBox>("TSelectionToolOptionsFrame", "SizeStyleBox")->setCurrentIndex(2); }); },
       [] {
         // Checks both ends: the tool took the style, which also proves that index 2 is Fixed
         // Size, and the frame enabled its width edit in response.
         auto* width = Control<QWidget>("TSelectionToolOptionsFrame", "SizeXEdit");
         return ToolAs<ISelectionTool>(TToolName::Selection)->GetStyle() == TSelectionToolStyle::FixedSize && width &&
                width->isEnabled();
       }},
      {"100 x 50 in the size edits",
       [] {
         Post([] {
           Control<TOVTComboTrackBar>("TSelectionToolOptionsFrame", "SizeXEdit")->SetValue(100);
           Control<TOVTComboTrackBar>("TSelectionToolOptionsFrame", "SizeYEdit")->SetValue(50);
         });
       },
       [] {
         // Asks the tool, not the edits, so the step ends only when both values have passed
         // through the frame.
         const TSize size = ToolAs<ISelectionTool>(TToolName::Selection)->GetSize();
         return size.cx == 100 && size.cy == 50;
       }},
      {"a click on the canvas",
       [] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         const QPoint at = At({20, 20});
         // Start and end are the same point, so this is a click with no drag distance. A 100 x 50
         // selection can therefore only come from the fixed size.
         PostPressAndMoves(viewer, at, at, 1);
         PostRelease(viewer, at);
       },
       [] { return Idle() && Data().Selection().IsPresent(); }},
      {"Select > Save Selection...", [] { Click("MenuSelectSaveSelection"); },
       [] { return ModalForm("SaveSelectionForm") != nullptr; }},
      {"\"Fixed\" typed as the name",
       [] { TypeIntoForm<QLineEdit>("SaveSelectionForm", "DestinationNameEdit", QStringLiteral("Fixed")); },
       [] {
         auto* name = FormControl<QLineEdit>("SaveSelectionForm", "DestinationNameEdit");
         return name && name->text() == QStringLiteral("Fixed");
       }},
      {"OK", [] { ClickInForm("SaveSelectionForm", "OkBtn"); },
       [] {
         // Waits while the dialog is closing or the list is still empty; the checks below then run
         // on a finished item.
         if (!Idle() || Data().Selections().Count() != 1)
           return false;
         const TSelectionItem& saved = *Data().Selections().Get(0);
         const TRect location = saved.Location();
         // A wrong size will not mend itself by waiting, so the road fails here at once and names
         // the size found.
         if (location.Width() != 100 || location.Height() != 50)
           FailRoad("OK", QStringLiteral("the saved selection is %1 x %2").arg(location.Width()).arg(location.Height()));
         return saved.Name() == QStringLiteral("Fixed");
       }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the reopened saved selection", {},
       [] {
         if (!Idle())
           return false;
         // Get(0) is asked for only when there is exactly one item; otherwise the null pointer
         // leads into the failure below.
         const TSelectionItem* saved = Data().Selections().Count() == 1 ? Data().Selections().Get(0) : nullptr;
         // A wrong count and a wrong size share this message, so "1 saved selections" means that
         // the item was there but not 100 x 50.
         if (!saved || saved->Location().Width() != 100 || saved->Location().Height() != 50)
           FailRoad("the reopened saved selection", QStringLiteral("%1 saved selections").arg(Data().Selections().Count()));
         return true;
       }},
      {"the magic wand tool's button", [] { ClickButton("the magic wand tool's button", "MagicWandToolBtn"); },
       [] { return Shown("TMagicWandToolOptionsFrame") != nullptr; }},
      {"tolerance 33 in the magic wand frame",
       [] { Post([] { Control<TOVTComboTrackBar>("TMagicWandToolOptionsFrame", "ToleranceEdit")->SetValue(33); }); },
       [] { return ToolAs<IMagicWandTool>(TToolName::MagicWand)->GetTolerance() == 33; }},
      {"the lasso tool's button", [] { ClickButton("the lasso tool's button", "LassoToolBtn"); },
       [] { return Shown("TLassoToolOptionsFrame") != nullptr; }},
      {"the polygon shape in the lasso frame",
       [] { Post([] { Control<TOVTTransparentSpeedButton>("TLassoToolOptionsFrame", "ShapePolygonBtn")->click(); }); },
       [] { return ToolAs<ILassoTool>(TToolName::Lasso)->GetShape() == TLassoToolShape::Polygon; }},
      {"the move tool's button", [] { ClickButton("the move tool's button", "MoveToolBtn"); },
       [] { return Shown("TMoveToolOptionsFrame") != nullptr; }},
      {"auto select unchecked in the move frame",
       [] { Post([] { Control<TOVTCheckBox>("TMoveToolOptionsFrame", "AutoSelectEnabledBox")->setChecked(false); }); },
       [] {
         // With auto select off the tool must report None, and the list that chooses what to
         // select must be disabled.
         auto* list = Control<QWidget>("TMoveToolOptionsFrame", "AutoSelectBox");
         return ToolAs<IMoveTool>(TToolName::Move)->GetAutoSelect() == TMoveToolAutoSelect::None && list &&
                !list->isEnabled();
       }},
      {"the Layers palette's new layer", [] { ClickButton("the Layers palette's new layer", "NewLayerBtn"); },
       [] { return Idle() && Data().Layer().Count() == 2 && Data().Layer().ActiveIndex() == 1; }},
      {"the bottom layer from the move frame's layer menu",
       [] {
         Post([] {
           auto* menu = Control<TOVTPopupMenu>("TMoveToolOptionsFrame", "ToolPopupMenu");
           // Emitting the signal by hand runs whatever is connected to it without putting the menu
           // on screen. The actions are read only afterwards, so that the list is the one for the
           // present layers.
           emit menu->aboutToShow();
           // Top first: the new layer, checked, then the first.
           const QList<QAction*> items = menu->actions();
           // The menu runs against the layer indices: items[0] is the new layer with index 1,
           // items[1] the first layer with index 0. If the menu looks different nothing is
           // triggered, index 1 stays active and the step does not finish.
           if (items.size() == 2 && items[0]->isChecked() && !items[1]->isChecked())
             items[1]->trigger();
         });
       },
       [] { return Idle() && Data().Layer().ActiveIndex() == 0; }},
      {"the crop tool's button", [] { ClickButton("the crop tool's button", "CropToolBtn"); },
       [] { return Shown("TCropToolOptionsFrame") != nullptr; }},
      {"a crop dragged on the canvas",
       [&before] {
         // Taken before the drag, as the apply step compares the cropped document with it.
         before = {Data().Width(), Data().Height()};
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         // The drag runs from a quarter to half of each side, in whole numbers: in an 800 x 600
         // document from 200, 150 to 400, 300, a crop of 200 x 150.
         const QPoint a = At({before.cx / 4, before.cy / 4}), b = At({before.cx / 2, before.cy / 2});
         PostPressAndMoves(viewer, a, b, 10);
         PostRelease(viewer, b);
       },
       [] {
         // While a crop is pending the apply/cancel pair is on screen and the ratio box is locked.
         // The pair is found by its object name, which equals its class name.
         auto* pair = Control<TCompactApplyCancelFrame>("TCropToolOptionsFrame", "TCompactApplyCancelFrame");
         auto* ratio = Control<QWidget>("TCropToolOptionsFrame", "RatioBox");
         return pair && pair->isVisible() && ratio && !ratio->isEnabled();
       }},
      {"apply in the pair, clicked twice",
       [] {
         // Both clicks sit in one posted call, so the second comes before the event loop can run
         // anything the first has queued. The pair is used again after the first click, so
         // applying must not delete the frame on the spot.
         Post([] {
           auto* pair = Control<TCompactApplyCancelFrame>("TCropToolOptionsFrame", "TCompactApplyCancelFrame");
           pair->ApplyBtn()->click();
           pair->ApplyBtn()->click();
         });
       },
       [&before] {
         // isHidden() asks whether the layout itself was hidden; !isVisible() would also be true
         // if only a parent were off screen. The ratio box must be free again and both sides of
         // the document smaller than before.
         auto* layout = Control<QWidget>("TCropToolOptionsFrame", "EditLayout");
         auto* ratio = Control<QWidget>("TCropToolOptionsFrame", "RatioBox");
         return Idle() && layout && layout->isHidden() && ratio && ratio->isEnabled() && Data().Width() < before.cx &&
                Data().Height() < before.cy;
       }},
      ExitWithoutSaving(),
  };
  // The new layer and the crop changed the document after it was reopened, so the last step is the
  // exit that does not save.
  WalkRoadToExit(steps);
}

} // namespace SelectionOptionFramesRoad

TEST(SelectionOptionFrames, EachToolsFrameDrivesItsTool) {
  const TSharedRoot shared("VELMIRA_E2E_SELECTION_OPTION_FRAMES_ROOT");
  const TRoot root = shared.Root();
  // The child must end with code 0 and also print this line, so a road that stops at an earlier
  // step fails with that step's name in the output.
  EXPECT_EXIT(SelectionOptionFramesRoad::Run(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
