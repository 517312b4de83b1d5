// File > File Info... in the real window: the new document's own Exif tags (software,
// orientation, colour space) listed under their section headers, closed with OK.

#include "tests/e2e/Velmira.E2E.DialogKit.h"

#include "ui/dialogs/FileInformationFormUnit.h"

namespace FileInformationRoad {

// Opens the file information of a new document through the menu, inspects the rows of the modal
// form, closes it and leaves the program. The finding is kept in listed, which the steps capture
// by reference and which is handed over for the closing line once the road is defined.
[[noreturn]] void RunFileInformationRoad(const TRoot& root) {
  root.Apply();
  bool listed = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"File > File Info...", [] { Click("MenuFileInformation"); },
       [&] {
         auto* form = qobject_cast<TFileInformationForm*>(ModalForm("FileInformationForm"));
         if (!form)
           return false;
         const auto& rows = form->Rows();
         // Kind and label must match in the same row, so a section name listed as a plain tag does
         // not count.
         const auto has = [&rows](bool header, const char* label) {
           return std::any_of(rows.begin(), rows.end(), [&](const TFileInformationRow& row) {
             return row.Header == header && row.Label == QLatin1String(label);
           });
         };
         // Exactly two headers are expected: a third section would leave listed false. The step
         // succeeds either way, and the result shows in the last line.
         listed = form->HeaderCount() == 2 && has(true, "Main IFD") && has(false, "Software") &&
                  has(true, "Exif sub-IFD") && has(false, "Color space");
         return true;
       }},
      {"OK", [] { ClickInForm("FileInformationForm", "OkBtn"); },
       [] { return OnlyFrame() && Unlocked() && !ModalWindow(); }},
      {"the document set aside", [] { OnlyFrame()->Data()->SetModified(false); }, [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "listed", listed);
}

} // namespace FileInformationRoad

TEST(FileInformationRoad, FileInfoListsTheDocumentsExifTags) {
  TRoot root;
  EXPECT_EXIT(FileInformationRoad::RunFileInformationRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit listed 1");
}
