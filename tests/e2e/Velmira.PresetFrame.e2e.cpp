// The captured brushes' road: the installation's generated tips and a damaged user file are
// loaded, a tip chosen in the Tools palette's captured box drop-down paints a stroke of the
// captured brush type, and the next start keeps the order and the chosen tip.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/e2e/Velmira.E2E.PresetMenus.h"

#include "app/environment/Velmira.Folders.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "presets/Velmira.PresetIds.h"
#include "tests/presets/CBRTestFiles.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/ToolsFrameUnit.h"


namespace {

// Runs the program twice on one root folder to follow a captured brush tip from file to paint and
// across a restart. The first start checks which tips were loaded, picks the ring, moves it up one
// place and reads the painted pixels of a single dab. The second start writes nothing itself and
// expects the order and the choice the first one left behind, so the two must run in this order.
const QUuid DefaultCaptured{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")};
const QUuid UserKept{QStringLiteral("{5E7A0001-0000-4000-8000-000000000001}")};
const QUuid UserCut{QStringLiteral("{5E7A0001-0000-4000-8000-000000000002}")};
// The generated tips in their order; the ring is chosen.
constexpr int StandardTips = 4;
// Counted from 0, so the ring is the last of the four generated tips. After the move up it stands
// at RingIndex - 1, which is 2, and the next start looks for it there.
constexpr int RingIndex = 3;

// Null until the main window and its tools frame exist. Both starts wait for it in their first
// step, so later steps use it without a test.
TOVTPresetComboBox* CapturedBox() {
  QWidget* main = MainWindow();
  const auto* tools = main ? main->findChild<TToolsFrame*>() : nullptr;
  return tools ? tools->CapturedBox() : nullptr;
}

// The user's file with two tips, cut in the last one's pixels.
void WriteDamagedUserFile() {
  QDir().mkpath(GetUserCapturedPath());
  const QByteArray bytes = TestCBRFile({{4, 4, 1, UserKept, 0, QStringLiteral("Kept")},
                                        {4, 4, 1, UserCut, 0, QStringLiteral("Cut")}});
  // The cut takes three bytes off the end, so the record of UserKept before it stays whole. The
  // library is expected to keep that tip and leave out UserCut.
  WriteTestFile(GetCustomCapturedFileName(), bytes.left(bytes.size() - 3));
}

// The active variant paints with the captured brush type, 40 pixels wide, at full opacity.
void UseTheCapturedBrushType() {
  // The settings are fetched, changed and set back as a whole, which keeps the variant's other
  // values. With both controllers at None no input varies the size or opacity, and the pixel
  // positions checked after the dab rely on that fixed size.
  const auto brushes = Service<IBrushLibrary>();
  const std::shared_ptr<IBrushVariant> variant = brushes->GetVariant(brushes->GetActiveVariant());
  TPaintCoreBrushSettings settings = variant->GetSettings();
  settings.General_BrushType = 2;
  settings.Size_Size = 40;
  settings.Size_Controller = TPaintCoreInputController::None;
  settings.Opacity_Opacity = 100;
  settings.Opacity_Controller = TPaintCoreInputController::None;
  variant->SetSettings(settings);
}

TRoadStep ExitWithoutSaving() {
  return {"File > Exit without saving", [] { Click("MenuExit"); },
          [] {
            // Returning false each time means this check does not finish the step itself; it is
            // here to answer the save question whenever it appears.
            AnswerMessage(QStringLiteral("Save changes"), ModalResult::No);
            return false;
          },
          [] {
            if (Unlocked())
              Click("MenuExit");
          },
          2000, 60000, true};
}

[[noreturn]] void RunChoosingStart(const TRoot& root) {
  root.Apply();
  // Written after Apply, which sets up the root, and before the steps are walked, so that the file
  // is there when the tips are checked.
  WriteDamagedUserFile();
  QUuid ring;
  bool dabbed = false;
  TPoint centre;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && CapturedBox(); }, {}, 3000, 120000},
      {"the tips loaded", {},
       [&] {
         const auto library = Service<ICapturedLibrary>();
         // Five tips are expected: the four generated ones and the user's undamaged one. Any other
         // state is reported at once, not waited for.
         if (library->Count() != StandardTips + 1 || library->GetItemID(0) != DefaultCaptured ||
             !library->GetItem(UserKept) || library->GetItem(UserCut))
           FailRoad("the tips loaded", QStringLiteral("the library holds %1 tips").arg(library->Count()));
         ring = library->GetItemID(RingIndex);
         return library->GetActiveItem() == DefaultCaptured;
       }},
      PresetMenusKit::OpenDropDownOf("CapturedBox"),
      PresetMenusKit::ClickDropDownItem(
          "CapturedBox", QStringLiteral("Ring"),
          [&] { return Service<ICapturedLibrary>()->GetActiveItem() == ring && CapturedBox()->Selected() == ring; }),
      {"the ring moved up", [&] { Service<ICapturedLibrary>()->ArrangeItem(ring, TPresetLibraryArrangePosition::OneUp); },
       [&] { return Service<ICapturedLibrary>()->GetItemID(RingIndex - 1) == ring; }},
      FileNew(),
      {"a dab of the ring",
       [&] {
         UseTheCapturedBrushType();
         TDocumentFrame* frame = OnlyFrame();
         QWidget& viewer = frame->DocumentViewer();
         const QPoint at(viewer.width() / 2, viewer.height() / 2);
         // The layer is read in document coordinates, while the mouse works in the viewer's, so
         // the point is converted before it is used for the pixel checks.
         centre = frame->Convert({at.x(), at.y()}, TDocumentConvertOption::ViewportToDocument);
         DragAcross(viewer, at, at, 0);
       },
       [&] {
         const TPaintedLayer painted = ReadLayer(*OnlyFrame());
         // The ring's radius is 0.7 of the half width: 14 pixels for a 40-pixel brush.
         int inked = 0;
         for (const TPoint at : {TPoint{centre.X + 14, centre.Y}, TPoint{centre.X - 14, centre.Y},
                                 TPoint{centre.X, centre.Y + 14}, TPoint{centre.X, centre.Y - 14}})
           inked += painted.White(at) ? 0 : 1;
         // Fewer than four inked points means the dab may still be on its way, so the step waits.
         // Once the rim is there, ink in the centre is a failure, since a solid tip would also
         // pass the rim test. For a centre of 300,200 the points are 314,200, 286,200, 300,214 and
         // 300,186.
         if (inked < 4)
           return false;
         if (!painted.White(centre))
           FailRoad("a dab of the ring", QStringLiteral("the ring's hole is painted"));
         dabbed = true;
         return true;
       }},
      ExitWithoutSaving(),
  };
  WalkRoadAndExit(steps, "dabbed", dabbed);
}

[[noreturn]] void RunNextStart(const TRoot& root) {
  root.Apply();
  bool restored = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && CapturedBox(); }, {}, 3000, 120000},
      {"the order and the tip restored", {},
       [&] {
         const auto library = Service<ICapturedLibrary>();
         const QUuid ring = library->GetItemID(RingIndex - 1);
         QString name;
         library->GetItemName(ring, name);
         if (name != QStringLiteral("Ring") || library->GetActiveItem() != ring || CapturedBox()->Selected() != ring ||
             library->GetItem(UserCut))
           FailRoad("the order and the tip restored",
                    QStringLiteral("%1 at the ring's place, active %2").arg(name, library->GetActiveItem().toString()));
         restored = true;
         return true;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "restored", restored);
}

} // namespace

TEST(PresetFrameRoad, AChosenCapturedTipPaintsAndComesBackAtTheNextStart) {
  const TSharedRoot shared("VELMIRA_E2E_PRESETFRAME_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunChoosingStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit dabbed 1");
  EXPECT_EXIT(RunNextStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1");
}
