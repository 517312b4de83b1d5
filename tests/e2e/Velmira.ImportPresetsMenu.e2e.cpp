// Edit > Presets > Import Presets...: the user picks a gradient file in the "Import Presets"
// dialog, is told what was added, and the gradient library holds it; the next start still has it.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "tests/presets/PresetKindsTestFiles.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

namespace ImportPresetsMenuRoad {

// Starts the program twice over one data folder: the first run imports a generated gradient file
// through the menu, the second looks whether the library still has it. RunImportRoad serves both,
// its import flag deciding whether the file is written and the menu step added. This name links
// the written file to the later lookup.
const QString Gradient = QStringLiteral("Menu Sunset");

QString WriteGradientFile(const TRoot& root) {
  QByteArray grd = TestHeader("GRD", 50, 1);
  grd.append(TestGRDEntry(0, 0, 0, 1, QUuid::createUuid(), Gradient, {TTestGRDSegment{}}));
  const QString path = root.In("tmp") + QStringLiteral("/MenuSunset.grd");
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  out.write(grd);
  // The file is closed as out goes out of scope, so its bytes are written before the dialog is
  // given the path.
  return path;
}

bool LibraryHoldsTheGradient() {
  QString name;
  const auto gradients = Service<IGradientLibrary>();
  // Searched by name, since the entry's id is made afresh when the file is written and the second
  // process does not know it.
  for (int32_t i = 0; i < gradients->Count(); ++i)
    if (gradients->GetItemName(gradients->GetItemID(i), name) && name == Gradient)
      return true;
  return false;
}

[[noreturn]] void RunImportRoad(const TRoot& root, bool import) {
  root.Apply();
  const QString file = import ? WriteGradientFile(root) : QString();
  bool reported = false, held = false;
  std::vector<TRoadStep> steps{{"the main window is ready", {}, MainWindowReady, {}, 3000, 120000}};
  if (import)
    steps.push_back({"Edit > Presets > Import Presets...", [] { Click("MenuEditImportPresets"); },
                     [&] {
                       // The condition is polled through both windows: it answers the file dialog
                       // first and returns false, then a later call meets the message.
                       if (qobject_cast<QFileDialog*>(ModalWindow())) {
                         AnswerFileDialog(file);
                         return false;
                       }
                       // Once the message has been answered, the flag keeps AnswerMessage from
                       // being called again while the program is still locked.
                       reported = reported || AnswerMessage(QStringLiteral("1 new gradient items were successfully "
                                                                           "imported."),
                                                            ModalResult::OK);
                       return reported && Unlocked();
                     },
                     {}, 3000, 30000, true});
  // The comma expression notes the result and ends the step either way, so a missing gradient
  // appears as held 0 in the output.
  steps.push_back({"the gradient library holds the gradient", {}, [&] { return (held = LibraryHoldsTheGradient()), true; }});
  steps.push_back(FileExit());
  const auto [code, at] = WalkRoad(steps);
  // A run without import has no message to report and prints 1 here, so both runs are matched by
  // the same text.
  std::fprintf(stderr, "code %d step %s reported %d held %d\n", code, at, int(reported || !import), int(held));
  std::_Exit(code == 0 && (reported || !import) && held ? 0 : 3);
}

} // namespace ImportPresetsMenuRoad

TEST(ImportPresetsMenuRoad, AGradientFilePickedInTheImportDialogJoinsTheLibraryForGood) {
  // Each death case runs in a process of its own: both starts share the folder by its name.
  const TSharedRoot shared("VELMIRA_E2E_IMPORT_PRESETS_MENU_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(ImportPresetsMenuRoad::RunImportRoad(root, true), ::testing::ExitedWithCode(0),
              "code 0 step Exit reported 1 held 1");
  // Relies on the folder the first run left behind, so the two must stay in this order.
  EXPECT_EXIT(ImportPresetsMenuRoad::RunImportRoad(root, false), ::testing::ExitedWithCode(0),
              "code 0 step Exit reported 1 held 1");
}
