// The papers', image stamps' and gradients' road: the installation's generated files are
// loaded, a paper, a stamp and a gradient are chosen from the Tools palette's boxes, the paper
// is inverted in its drop-down, a stroke paints with the paper the library adjusted, and the
// next start brings all three back.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tests/e2e/Velmira.E2E.PresetMenus.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "presets/Velmira.PaperLibrary.Item.Adjustments.h"
#include "presets/Velmira.PaperLibrary.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.ExpressionInvertBox.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"
#include "ui/palettes/ToolsFrameUnit.h"

#include <QApplication>

namespace {

// Takes papers, image stamps and gradients through the same checks, driven by one table, in two
// starts of the program on a shared root. The first start checks the loaded items, chooses one of
// each kind through its box, inverts the paper and paints a stroke. The second expects the three
// choices to be back but the inversion to be gone. Library and box are compared together, so a
// choice that reaches just one of them fails.
const QUuid DefaultPaper{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E8363F535}")};
const QUuid DefaultImagestamp{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E229054E7}")};
const QUuid DefaultGradient{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E3C203DE1}")};

// What the generated Standard folder holds of each kind, and the item chosen.
struct TKindRoad {
  // The object name of the kind's combo box in the Tools palette.
  const char* Box;
  // Expected both as item 0 and as the active item of a fresh root. LibraryOf also uses it to tell
  // the kinds apart.
  QUuid Default;
  int32_t Count;
  const char* Chosen;
};
const TKindRoad Kinds[] = {{"TextureBox", DefaultPaper, 5, "Laid"},
                           {"ImagestampBox", DefaultImagestamp, 4, "Stars"},
                           {"GradientBox", DefaultGradient, 7, "Rainbow"}};

TToolsFrame* Tools() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TToolsFrame*>() : nullptr;
}

TOVTPresetComboBox* Box(const char* name) {
  TToolsFrame* tools = Tools();
  return tools ? tools->findChild<TOVTPresetComboBox*>(QLatin1String(name)) : nullptr;
}

// Whatever is neither the default paper nor the default stamp gets the gradient library, so a new
// row in Kinds needs its own branch here.
std::shared_ptr<IPresetItemsLibrary> LibraryOf(const TKindRoad& kind) {
  const auto presets = Service<IPresets>();
  if (kind.Default == DefaultPaper)
    return presets->Paper();
  if (kind.Default == DefaultImagestamp)
    return presets->Imagestamp();
  return presets->Gradient();
}

// The id of the library's item of that name; the empty id without one.
QUuid ItemNamed(IPresetItemsLibrary& library, const QString& name) {
  // The first item of that name wins, and items whose name can't be read are passed over.
  for (int32_t i = 0; i < library.Count(); ++i) {
    QString itemName;
    if (library.GetItemName(library.GetItemID(i), itemName) && itemName == name)
      return library.GetItemID(i);
  }
  return {};
}

// Opens the box's drop-down and clicks the item of that name in its list.
std::vector<TRoadStep> ChooseFromBox(const TKindRoad& kind) {
  // The check keeps a reference to the kind, so the argument must outlive the steps. The callers
  // pass elements of Kinds, which live as long as the program.
  return {
      PresetMenusKit::OpenDropDownOf(kind.Box),
      PresetMenusKit::ClickDropDownItem(kind.Box, QLatin1String(kind.Chosen),
                                        [&kind] {
                                          // The null test matters: without it, a missing item and
                                          // a library with nothing active could both give the
                                          // empty id and compare equal.
                                          const QUuid chosen = ItemNamed(*LibraryOf(kind), QLatin1String(kind.Chosen));
                                          return !chosen.isNull() && LibraryOf(kind)->GetActiveItem() == chosen &&
                                                 Box(kind.Box)->Selected() == chosen;
                                        }),
  };
}

TRoadStep ExitWithoutSaving() {
  return {"File > Exit without saving", [] { Click("MenuExit"); },
          [] {
            AnswerMessage(QStringLiteral("Save changes"), ModalResult::No);
            return false;
          },
          [] {
            // The menu is clicked again only while the window is unlocked, so an open save
            // question is left to the check above.
            if (Unlocked())
              Click("MenuExit");
          },
          2000, 60000, true};
}

// The paper painting reads is the active entry's pixels through its four values.
bool PaintingReadsTheAdjustedPaper() {
  // The stored values and raw pixels are read through the concrete classes. If either cast gives
  // null there is nothing to compare, and the answer is false.
  const auto papers = std::dynamic_pointer_cast<TPaperLibrary>(Service<IPaperLibrary>());
  const auto paper = papers ? std::dynamic_pointer_cast<TPaperItem>(papers->GetItem(papers->GetActiveItem())) : nullptr;
  if (!paper)
    return false;
  const TPaperItemValues values = paper->Values();
  const std::shared_ptr<const TPaintCoreBuffer> raw = paper->GetRawData();
  // Recomputes the adjusted paper from a copy of the raw pixels, leaving the library's own buffer
  // as it is, for comparison with what painting gets.
  const TPaintCoreBuffer expected = ApplyPaperAdjustments(TPaintCoreBuffer::CreateCopy(raw->View()), values.Scale,
                                                          values.Contrast, values.Brightness, values.Invert);
  const TPaintCoreBuffer painted = Service<IPaintPresets>()->Paper()->GetActiveItemData(false);
  // Invert is required so that an unadjusted paper can't pass. The dimensions come before
  // std::equal because it reads as many bytes from expected as painted holds.
  return values.Invert && painted.Width() == expected.Width() && painted.Height() == expected.Height() &&
         std::equal(painted.Data(), painted.Data() + painted.Size(), expected.Data());
}

[[noreturn]] void RunChoosingStart(const TRoot& root) {
  root.Apply();
  bool painted = false;
  std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && Box("GradientBox"); }, {}, 3000, 120000},
      {"the standard items loaded", {},
       [] {
         for (const TKindRoad& kind : Kinds) {
           const auto library = LibraryOf(kind);
           if (library->Count() != kind.Count || library->GetItemID(0) != kind.Default ||
               library->GetActiveItem() != kind.Default)
             FailRoad("the standard items loaded",
                      QStringLiteral("the %1 library holds %2 items").arg(QLatin1String(kind.Box)).arg(library->Count()));
         }
         return true;
       }},
  };
  // Each kind adds two steps, open and click, so six follow the two above. The temporary vector
  // lives for the whole loop, which allows its steps to be moved out.
  for (const TKindRoad& kind : Kinds)
    for (TRoadStep& step : ChooseFromBox(kind))
      steps.push_back(std::move(step));
  const std::vector<TRoadStep> rest{
      {"the paper inverted in its drop-down",
       [] {
         auto* box = qobject_cast<TOVTTextureComboBox*>(Box("TextureBox"));
         box->DropDown(TOVTPlacement::Bottom);
         // The click waits 200 milliseconds to let the drop-down appear first. With the box as
         // context it is dropped if the box is destroyed meanwhile.
         QTimer::singleShot(200, [box] { QTest::mouseClick(box->InvertBox(), Qt::LeftButton, {}, QPoint(6, 6)); });
       },
       [] {
         TPaperItemValues values;
         const auto papers = Service<IPaperLibrary>();
         return papers->GetItemValues(papers->GetActiveItem(), values) && values.Invert;
       }},
      {"the drop-down closed",
       [] {
         // An open popup takes the mouse input, so it has to be gone before the new document and
         // the stroke.
         if (QWidget* popup = QApplication::activePopupWidget())
           popup->close();
       },
       [] { return QApplication::activePopupWidget() == nullptr && PaintingReadsTheAdjustedPaper(); }},
      FileNew(),
      {"a stroke over the paper",
       [] {
         QWidget& viewer = OnlyFrame()->DocumentViewer();
         DragAcross(viewer, QPoint(viewer.width() / 4, viewer.height() / 2),
                    QPoint(viewer.width() * 3 / 4, viewer.height() / 2), 20);
       },
       [&] {
         const TPaintedLayer layer = ReadLayer(*OnlyFrame());
         // Values from 250 to 255 count as untouched paper; one byte below that is enough to show
         // the stroke.
         const bool inked = std::any_of(layer.Pixels.begin(), layer.Pixels.end(), [](uint8_t v) { return v < 250; });
         painted = inked && Unlocked() && PaintingReadsTheAdjustedPaper();
         return painted;
       }},
      ExitWithoutSaving(),
  };
  // Copied, not moved, because rest is const. These steps must come after the choices, since the
  // inversion applies to whichever paper is active.
  steps.insert(steps.end(), rest.begin(), rest.end());
  WalkRoadAndExit(steps, "painted", painted);
}

[[noreturn]] void RunNextStart(const TRoot& root) {
  root.Apply();
  bool restored = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && Box("GradientBox"); }, {}, 3000, 120000},
      {"the three choices restored", {},
       [&] {
         for (const TKindRoad& kind : Kinds) {
           const auto library = LibraryOf(kind);
           const QUuid chosen = ItemNamed(*library, QLatin1String(kind.Chosen));
           // The ids are looked up again by name, as nothing passes from the first process but
           // what it saved. A difference in either the library or the box stops the road.
           if (chosen.isNull() || library->GetActiveItem() != chosen || Box(kind.Box)->Selected() != chosen)
             FailRoad("the three choices restored",
                      QStringLiteral("the %1 shows %2").arg(QLatin1String(kind.Box), library->GetActiveItem().toString()));
         }
         // The inversion lived in memory: the file's values come back.
         TPaperItemValues values;
         const auto papers = Service<IPaperLibrary>();
         // An inversion that survived makes this false. The step still completes, and the failure
         // appears as restored 0.
         restored = papers->GetItemValues(papers->GetActiveItem(), values) && !values.Invert;
         return true;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "restored", restored);
}

} // namespace

TEST(PresetKindsRoad, ChosenPaperStampAndGradientPaintAndComeBackAtTheNextStart) {
  // Both starts get this one root, which is how the second can see what the first saved.
  const TSharedRoot shared("VELMIRA_E2E_PRESETKINDS_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunChoosingStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit painted 1");
  EXPECT_EXIT(RunNextStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1");
}
