// The image stamp's capture road: on a transparent document with a stroke, a rectangle
// dragged with the selection tool, "Capture Imagestamp..." from the Tools palette's image-stamp
// box opens the capture window on the selected area; named and cut into 3 x 2 elements, whose
// grid the preview draws, OK adds the stamp to its library as the active item, which the box
// shows and the painting's stamp data is.

#include "commands/Velmira.Command.CaptureBase.h"
#include "commands/Velmira.Command.CaptureImagestamp.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "paintcore/Core.PaintCore.Imagestamp.h"
#include "tests/e2e/Velmira.E2E.DialogKit.h"
#include "tests/e2e/Velmira.E2E.PresetMenus.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.PreviewPanel.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/palettes/ToolsFrameUnit.h"
#include "ui/presetmanager/models/Velmira.PresetDialogLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

namespace ImagestampCaptureRoad {

// Walks the running program through capturing a selected picture area into the image-stamp library
// and checks the stamp that comes out. RunCaptureRoad lists steps, pairs of an action and the
// condition that ends it, which hand results on through shared locals: the library's count at the
// start, the event count before the stroke, the size of the selected area and the verdict. The
// order matters, since the last check measures the new stamp against the area noted while the
// rectangle was dragged. The test runs the walk in a child process and judges it by exit code and
// stderr text.
const char* const Form = "SaveImagestampForm";
const QString StampName = QStringLiteral("Road stamp");

TOVTPresetComboBox* StampBox() { return PresetMenusKit::ToolsPaletteBox("ImagestampBox"); }

// False while no tool is active, so a step can poll this before a tool is set.
bool ActiveTool(TToolName name) {
  const std::shared_ptr<ITool> active = Service<ITools>()->GetActive();
  return active && active->Name() == name;
}

// The viewer dragged from a to b with the left button, moves sent as the mouse sends them.
void Drag(QWidget& viewer, QPoint a, QPoint b) {
  PostPressAndMoves(viewer, a, b, 10);
  // The release runs from the event loop after Drag has returned, so b is copied. The viewer is
  // also the timer's context, which drops the call if the widget is destroyed first.
  QTimer::singleShot(0, &viewer, [&viewer, b] { QTest::mouseRelease(&viewer, Qt::LeftButton, {}, b); });
}

[[noreturn]] void RunCaptureRoad(const TRoot& root) {
  root.Apply();
  // The step lambdas hold references to these locals, so they are declared ahead of the list and
  // live until the process ends.
  int32_t stampsBefore = -1;
  int32_t events = 0;
  TSize area;
  bool stored = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {},
       [&] {
         if (!MainWindowReady() || !StampBox())
           return false;
         // Taken before the capture so that the OK step can ask for exactly one item more,
         // whatever the library held at the start.
         stampsBefore = Service<IImagestampLibrary>()->Count();
         return true;
       },
       {}, 3000, 120000},
      {"a new transparent document",
       [] {
         Service<ICommandFactory>()->Execute(
             QStringLiteral("NewDocument"),
             std::make_shared<TNewDocumentCommandParameter>(QStringLiteral("Stamp road"), 300, 200, 72,
                                                            TZTKColorMode::RGB8, true, TColorRGB8{255, 255, 255}));
       },
       [] {
         TDocumentFrame* frame = OnlyFrame();
         // The width matters because the next steps place their drag points at fractions of the
         // viewer's size; at width 0 they would fall together on the left edge.
         return frame && frame->isVisible() && frame->DocumentViewer().width() > 0 && Unlocked();
       }},
      {"the stroke",
       [&] {
         TDocumentFrame* frame = OnlyFrame();
         events = frame->Data()->Events().Count();
         QWidget& viewer = frame->DocumentViewer();
         // The stroke lies inside the rectangle dragged later: in a viewer of 600 x 300 it runs
         // from (150, 150) to (450, 150), the rectangle from (120, 100) to (480, 200).
         DragAcross(viewer, QPoint(viewer.width() / 4, viewer.height() / 2),
                    QPoint(viewer.width() * 3 / 4, viewer.height() / 2), 20);
       },
       [&] { return OnlyFrame()->Data()->Events().Count() == events + 1 && Unlocked(); }},
      {"the selection tool's button", [] { ClickButton("the selection tool's button", "SelectionToolBtn"); },
       [] { return ActiveTool(TToolName::Selection); }},
      {"a rectangle around the stroke",
       [] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         Drag(viewer, QPoint(viewer.width() / 5, viewer.height() / 3), QPoint(viewer.width() * 4 / 5, viewer.height() * 2 / 3));
       },
       [&] {
         const TDocumentData& data = *OnlyFrame()->Data();
         if (!Unlocked() || !data.Selection().IsPresent())
           return false;
         // The drag was given in viewer coordinates, so the size to compare the stamp with is
         // taken from the document's selection instead.
         const TRect captured = CaptureArea(data);
         area = {int32_t(captured.Width()), int32_t(captured.Height())};
         // Keeps the elements from getting too small to tell apart: the least area passed, 7 x 5,
         // still gives segments of 3 x 3 when cut 3 x 2.
         return area.cx > 6 && area.cy > 4;
       }},
      PresetMenusKit::OpenMenuOf("ImagestampBox"),
      PresetMenusKit::PickEntry("MenuImagestampCapture",
                                [] {
                                  auto* preview = FormControl<TOVTPreviewPanel>(Form, "Preview");
                                  // A picture has to be there before the grid step reads a pixel
                                  // from it.
                                  return preview && !preview->Preview().isNull();
                                }),
      {"the stamp named", [] { TypeIntoForm<QLineEdit>(Form, "NameEdit", StampName); },
       [] {
         auto* edit = FormControl<QLineEdit>(Form, "NameEdit");
         return edit && edit->text() == StampName;
       }},
      {"multiple elements", [] { ClickInForm(Form, "MultipleElementsBox"); },
       [] {
         auto* box = FormControl<QCheckBox>(Form, "MultipleElementsBox");
         auto* vertical = FormControl<TOVTTrackBarEdit>(Form, "VerticalEdit");
         // The next step writes to VerticalEdit, so the tick counts as done when that edit is
         // enabled too.
         return box && box->isChecked() && vertical && vertical->isEnabled();
       }},
      {"three elements across",
       [] {
         auto* vertical = FormControl<TOVTTrackBarEdit>(Form, "VerticalEdit");
         // The step before ended with this edit present and enabled, so it is used here without a
         // test.
         QTimer::singleShot(0, vertical, [vertical] { vertical->SetValue(3); });
       },
       [] {
         auto* total = FormControl<TOVTTrackBarEdit>(Form, "TotalEdit");
         auto* preview = FormControl<TOVTPreviewPanel>(Form, "Preview");
         // Just VerticalEdit was set to 3, so a total of 6 means the other direction stands at 2.
         if (!total || total->Value() != 6 || !preview)
           return false;
         // The first column line of the grid crosses the picture.
         const QImage& picture = preview->Preview();
         // Rounded up as the segment width is in the OK step: a picture 100 wide has its first
         // line at x = 34.
         const int x = int(std::ceil(picture.width() / 3.0));
         return picture.pixel(x, picture.height() / 2) == ImagestampOverlayColor;
       }},
      {"OK", [] { ClickInForm(Form, "OKBtn"); },
       [&] {
         // The library is looked at once the capture window is gone and the program is unlocked
         // again.
         if (ModalWindow() || !Unlocked())
           return false;
         const auto library = Service<IImagestampLibrary>();
         const QUuid active = library->GetActiveItem();
         QString name;
         if (library->Count() != stampsBefore + 1 || !library->GetItemName(active, name) || name != StampName)
           return false;
         // What the stamp brush paints with: the new stamp, cut as chosen, holding the stroke.
         const TPaintCoreImagestamp stamp = Service<IPaintPresets>()->Imagestamp()->GetActiveItemData(false);
         // A side that does not divide evenly is rounded up: an area of 181 x 67 gives segments of
         // 61 x 34.
         const TSize segment{int32_t(std::ceil(area.cx / 3.0)), int32_t(std::ceil(area.cy / 2.0))};
         const TSize size = StampSize(area.cx, area.cy, segment);
         const TPaintCoreBuffer& strip = stamp.Stamp();
         bool painted = false;
         // One pixel with a non-zero alpha is enough, and the search stops there. The document was
         // transparent before the stroke, so such a pixel comes from it.
         for (int32_t y = 0; y < strip.Height() && !painted; ++y)
           for (int32_t x = 0; x < strip.Width() && !painted; ++x)
             painted = strip.Pixel(x, y)[3] != 0;
         // Ties the three views together: the stamp's cut and size, its painted content, and the
         // palette box showing the library's active item.
         stored = stamp.SegmentCount() == 6 && stamp.SegmentSize() == segment && strip.Width() == size.cx &&
                  strip.Height() == size.cy && painted && StampBox()->Selected() == active;
         if (!stored)
           FailRoad("OK", QStringLiteral("the stamp is %1 x %2 in %3 segments of %4 x %5, painted %6")
                              .arg(strip.Width())
                              .arg(strip.Height())
                              .arg(stamp.SegmentCount())
                              .arg(stamp.SegmentSize().cx)
                              .arg(stamp.SegmentSize().cy)
                              .arg(int(painted)));
         return true;
       }},
      // Nothing here is worth keeping: the document is left without the save question.
      {"the document set aside", [] { OnlyFrame()->Data()->SetModified(false); }, [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "stored", stored);
}

}  // namespace ImagestampCaptureRoad

TEST(ImagestampCaptureRoad, TheSelectedAreaCutIntoElementsJoinsTheLibraryAsTheActiveStamp) {
  const TRoot root;
  // Both must hold: exit code 0 and this text on stderr, which names the step reached and the
  // stored flag.
  EXPECT_EXIT(ImagestampCaptureRoad::RunCaptureRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit stored 1");
}
