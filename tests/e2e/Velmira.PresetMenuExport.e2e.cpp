// A preset box's menu exports its preset: the Tools palette's gradient box, Menu > "Export
// Gradient...", the real "Export Preset" dialog answered with a file name, and the file written;
// Edit > Presets > Import Presets... reads that file back as one more gradient with the same
// stops.

#include "tests/e2e/Velmira.E2E.PresetMenus.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "document/gradient/Core.Gradient.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

#include <QFileDialog>
#include <QFileInfo>

namespace PresetMenuExportRoad {

// The gradient's stop positions, left to right; empty without data.
std::vector<double> Stops(const QUuid& id) {
  // Collects the left edge of each segment; the right end of the last one is not included. Two
  // segments starting at 0 and 0.5 give {0, 0.5}.
  const auto library = Service<IGradientLibrary>();
  const auto item = library->GetItem(id);
  const auto data = item ? item->GetData() : nullptr;
  std::vector<double> stops;
  if (data)
    for (int32_t i = 0; i < data->SegmentCount(); ++i)
      stops.push_back(data->Segment(i).Left);
  return stops;
}

// One process does the export and the import, so the values noted in the first step are still at
// hand for the last comparison.
[[noreturn]] void RunExportRoad(const TRoot& root) {
  root.Apply();
  const QString file = root.In("tmp") + QStringLiteral("/Exported gradient.grd");
  int32_t countBefore = -1;
  std::vector<double> exported;
  bool written = false, reported = false, same = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {},
       [&] {
         if (!MainWindowReady() || !PresetMenusKit::ToolsPaletteBox("GradientBox"))
           return false;
         const auto library = Service<IGradientLibrary>();
         countBefore = library->Count();
         exported = Stops(library->GetActiveItem());
         // An empty list must not pass: Stops also returns one for an item it cannot find, and the
         // final comparison would then hold without proving anything.
         return !exported.empty();
       },
       {}, 3000, 120000},
      PresetMenusKit::OpenMenuOf("GradientBox"),
      PresetMenusKit::PickEntry("MenuGradientExport", [] { return qobject_cast<QFileDialog*>(ModalWindow()) != nullptr; }),
      {"the export dialog answered", [] {},
       [&] {
         if (qobject_cast<QFileDialog*>(ModalWindow()))
           AnswerFileDialog(file);
         // Asked anew at each poll; a missing file has size 0, so the step waits until something
         // has been written.
         written = QFileInfo(file).size() > 0;
         return written && Unlocked() && !ModalWindow();
       },
       {}, 3000, 30000},
      {"Edit > Presets > Import Presets...", [] { Click("MenuEditImportPresets"); },
       [&] {
         if (qobject_cast<QFileDialog*>(ModalWindow())) {
           AnswerFileDialog(file);
           return false;
         }
         // Kept once true, because the message is gone after its answer while the count may still
         // have to change.
         reported = reported ||
                    AnswerMessage(QStringLiteral("1 new gradient items were successfully imported."), ModalResult::OK);
         return reported && Unlocked() && Service<IGradientLibrary>()->Count() == countBefore + 1;
       },
       {}, 3000, 30000, true},
      {"the imported gradient has the exported stops", {},
       [&] {
         const auto library = Service<IGradientLibrary>();
         // Takes the imported gradient to be the library's last item. The positions are compared
         // exactly, with no tolerance, so they must survive the file unchanged.
         same = Stops(library->GetItemID(library->Count() - 1)) == exported;
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s written %d reported %d same %d\n", code, at, int(written), int(reported),
               int(same));
  // Exit code 0 needs the finished road and all three flags; the line printed before it shows
  // which one failed.
  std::_Exit(code == 0 && written && reported && same ? 0 : 3);
}

} // namespace PresetMenuExportRoad

// A single start is enough here, so a plain TRoot serves and no folder is shared between
// processes.
TEST(PresetMenuExportRoad, TheGradientBoxsMenuExportsAFileThatImportsAsTheSameGradient) {
  TRoot root;
  EXPECT_EXIT(PresetMenuExportRoad::RunExportRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit written 1 reported 1 same 1");
}
