// The preset dialogs' road: the Tools palette's gradient box opens the gradient editor on the
// active gradient, a press below the strip adds a stop and OK stores it in the library; the
// captured box generates a captured brush from bristles, which, named and confirmed, joins the
// captured library as its active item.

#include "tests/e2e/Velmira.E2E.DialogKit.h"
#include "tests/e2e/Velmira.E2E.PresetMenus.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "document/gradient/Core.Gradient.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/ToolsFrameUnit.h"
#include "ui/presetmanager/GradientEditorFormUnit.Preview.h"
#include "ui/presetmanager/models/GradientEditorFormUnit.Model.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace PresetDialogsRoad {

using PresetMenusKit::OpenMenuOf;
const auto Box = PresetMenusKit::ToolsPaletteBox;

int32_t ActiveGradientSegments() {
  const auto library = Service<IGradientLibrary>();
  const auto item = library->GetItem(library->GetActiveItem());
  const auto data = item ? item->GetData() : nullptr;
  return data ? data->SegmentCount() : -1;
}

// Picks the menu's entry of that name and waits for the form it opens.
TRoadStep PickEntry(const char* entry, const char* form) {
  return PresetMenusKit::PickEntry(entry, [form] { return ModalForm(form) != nullptr; });
}

[[noreturn]] void RunPresetDialogsRoad(const TRoot& root) {
  root.Apply();
  bool stored = false;
  int32_t segmentsBefore = -1;
  int32_t capturedBefore = -1;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {},
       [&] {
         if (!MainWindowReady() || !Box("GradientBox") || !Box("CapturedBox"))
           return false;
         segmentsBefore = ActiveGradientSegments();
         capturedBefore = Service<ICapturedLibrary>()->Count();
         return segmentsBefore > 0;
       },
       {}, 3000, 120000},
      OpenMenuOf("GradientBox"),
      PickEntry("MenuGradientEdit", "GradientEditorForm"),
      {"a press below the strip adds a stop",
       [] {
         auto* preview = FormControl<TGradientEditorPreview>("GradientEditorForm", "PreviewImg");
         // Between the handles: a third of the way along, below the symbols' line.
         const QPoint at(GradientEditorGeometry::GradientArea.Left + 113, GradientEditorGeometry::SymbolLine + 16);
         QTimer::singleShot(0, preview, [preview, at] { QTest::mouseClick(preview, Qt::LeftButton, {}, at); });
       },
       [&] {
         auto* preview = FormControl<TGradientEditorPreview>("GradientEditorForm", "PreviewImg");
         return preview && int32_t(preview->GetSegments().size()) == 2 * (segmentsBefore + 1) + 1;
       }},
      {"OK", [] { ClickInForm("GradientEditorForm", "OkBtn"); },
       [&] { return !ModalWindow() && ActiveGradientSegments() == segmentsBefore + 1; }},
      OpenMenuOf("CapturedBox"),
      PickEntry("MenuCapturedGenerate", "GenerateCapturedForm"),
      {"the captured brush named", [] { TypeIntoForm<QLineEdit>("GenerateCapturedForm", "NameEdit", "Bristly"); },
       [] {
         auto* edit = FormControl<QLineEdit>("GenerateCapturedForm", "NameEdit");
         return edit && edit->text() == QLatin1String("Bristly");
       }},
      {"OK", [] { ClickInForm("GenerateCapturedForm", "OkBtn"); },
       [&] {
         if (ModalWindow())
           return false;
         const auto captured = Service<ICapturedLibrary>();
         const QUuid active = captured->GetActiveItem();
         QString name;
         const auto item = captured->GetItem(active);
         const auto data = item ? item->GetData() : nullptr;
         stored = captured->Count() == capturedBefore + 1 && captured->GetItemName(active, name) &&
                  name == QLatin1String("Bristly") && data && data->Width() == 100 &&
                  data->Format() == TZTKColorFormat::Gray8 && ActiveGradientSegments() == segmentsBefore + 1;
         return true;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "stored", stored);
}

}  // namespace PresetDialogsRoad

TEST(PresetDialogsRoad, EditedGradientAndGeneratedCapturedJoinTheLibraries) {
  TRoot root;
  EXPECT_EXIT(PresetDialogsRoad::RunPresetDialogsRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit stored 1");
}
