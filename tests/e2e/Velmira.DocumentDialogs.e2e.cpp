// The Document menu's dialogs in the real window: Rotate Canvas > Arbitrary... turns the canvas
// a quarter counter-clockwise, Deskew... runs with its defaults, Impasto... changes the
// lighting, and Duplicate... opens the copy under the suggested name.

#include "tests/e2e/Velmira.E2E.DialogKit.h"

#include "commands/Velmira.Command.DeskewDocument.h"
#include "commands/Velmira.Command.FreeRotateDocument.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace DocumentDialogsRoad {

// Steps that press OK wait for this: the dialog is gone, the document is unlocked and there is a
// document to look at. Testing the modal window alone could read the document while the command is
// still running.
bool Idle() { return !DocumentFrames().empty() && Unlocked() && !ModalWindow(); }

[[noreturn]] void RunDocumentDialogsRoad(const TRoot& root) {
  root.Apply();
  bool duplicated = false;
  // Filled when the Duplicate dialog opens and compared with the copy's name one step later, so it
  // has to outlive both.
  QString suggested;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Document > Rotate Canvas > Arbitrary...", [] { Click("MenuDocumentRotateArbitrary"); },
       [] { return ModalForm("RotateDocumentForm") != nullptr; }},
      {"90 typed into the angle",
       [] { TypeIntoForm<QSpinBox>("RotateDocumentForm", "AngleEdit", QStringLiteral("90")); },
       [] {
         // The form is looked up on each check, and a missing one counts as not ready. Comparing
         // the value, not the text, shows that the box has accepted the typed number.
         QSpinBox* angle = FormControl<QSpinBox>("RotateDocumentForm", "AngleEdit");
         return angle && angle->value() == 90;
       }},
      {"\u00B0 CCW", [] { ClickInForm("RotateDocumentForm", "CCWBtn"); },
       [] {
         auto* ccw = FormControl<QRadioButton>("RotateDocumentForm", "CCWBtn");
         return ccw && ccw->isChecked();
       }},
      {"OK", [] { ClickInForm("RotateDocumentForm", "OkBtn"); },
       [] {
         if (!Idle())
           return false;
         const TDocumentData& data = *OnlyFrame()->Data();
         // A canvas of 1920 x 1080 comes out as 1080 x 1920, so height above width is enough to
         // tell a quarter turn from none. The direction is not visible in the size; the step
         // before checks only that its radio button is set.
         std::fprintf(stderr, "turned to %d x %d\n", data.Width(), data.Height());
         // A quarter turn stands the landscape canvas upright.
         return data.Height() > data.Width() && CountEvents<TFreeRotateDocumentCommandParameter>(data) == 1;
       }},
      {"Document > Deskew...", [] { Click("MenuDocumentDeskew"); },
       [] { return ModalForm("DeskewDocumentForm") != nullptr; }},
      {"OK with the defaults", [] { ClickInForm("DeskewDocumentForm", "OkBtn"); },
       [] {
         if (!Idle())
           return false;
         // The count is printed for the log but not judged: this step passes as soon as the dialog
         // is gone and the document is free.
         std::fprintf(stderr, "deskew events %d\n", CountEvents<TDeskewDocumentCommandParameter>(*OnlyFrame()->Data()));
         return true;
       }},
      {"Document > Impasto...", [] { Click("MenuDocumentImpasto"); },
       [] {
         QSpinBox* amount = FormControl<QSpinBox>("ImpastoPropertiesForm", "AmountEdit");
         // Waits for the starting value of 100, which shows that the form has been filled before
         // 40 is typed over it.
         return amount && amount->value() == 100;
       }},
      {"40 typed into the amount",
       [] { TypeIntoForm<QSpinBox>("ImpastoPropertiesForm", "AmountEdit", QStringLiteral("40")); },
       [] {
         QSpinBox* amount = FormControl<QSpinBox>("ImpastoPropertiesForm", "AmountEdit");
         return amount && amount->value() == 40;
       }},
      {"OK", [] { ClickInForm("ImpastoPropertiesForm", "OkBtn"); },
       [] { return Idle() && OnlyFrame()->Data()->Data().Impasto().Highlight() == 2.0f; }},
      {"Document > Duplicate...", [] { Click("MenuDocumentDuplicate"); },
       [&] {
         auto* name = FormControl<QLineEdit>("DuplicateDocumentForm", "NewNameEdit");
         if (!name)
           return false;
         // Stored on each check, so it holds the latest text of the field when the ending " Copy"
         // is found and the next step presses OK.
         suggested = name->text();
         std::fprintf(stderr, "suggested %s\n", qPrintable(suggested));
         return suggested.endsWith(QStringLiteral(" Copy"));
       }},
      {"OK", [] { ClickInForm("DuplicateDocumentForm", "OkBtn"); },
       [&] {
         // The original stays open beside the copy, so the step waits for two documents and takes
         // the copy from the active one instead of from OnlyFrame.
         const std::vector<std::shared_ptr<IDocument>> documents = Service<IDocuments>()->GetAll();
         if (documents.size() != 2 || !Unlocked())
           return false;
         const std::shared_ptr<IDocument> active = Service<IDocuments>()->GetActive();
         std::fprintf(stderr, "the copy \"%s\"\n", active ? qPrintable(active->Data()->FileName()) : "");
         // 1080 is the width after the quarter turn; the new document started 1920 wide. The copy
         // therefore has to hold the turned canvas. A mismatch does not stop the road but shows as
         // "duplicated 0" at the end.
         duplicated = active && active->Data()->FileName() == suggested && active->Data()->Width() == 1080;
         return true;
       }},
      {"the documents set aside",
       [] {
         // Original and copy are both cleared, so neither is left with unsaved changes at the
         // exit.
         for (const std::shared_ptr<IDocument>& document : Service<IDocuments>()->GetAll())
           document->Data()->SetModified(false);
       },
       [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "duplicated", duplicated);
}

} // namespace DocumentDialogsRoad

// The steps build on each other within one start: the copy's expected width depends on the
// rotation done first.
TEST(DocumentDialogsRoad, RotateDeskewImpastoAndDuplicateRunFromTheirDialogs) {
  TRoot root;
  EXPECT_EXIT(DocumentDialogsRoad::RunDocumentDialogsRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit duplicated 1");
}
