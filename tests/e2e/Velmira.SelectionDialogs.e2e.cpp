// The selection and guide dialogs in the real window: Select > Save Selection... keeps the
// selection under a typed name, Feather... and Modify... change it, Load Selection... brings the
// saved one back, and View > New Guide... adds a guide where it was typed.

#include "tests/e2e/Velmira.E2E.DialogKit.h"

#include "commands/Velmira.Command.FeatherSelection.h"
#include "commands/Velmira.Command.LoadSelection.h"
#include "commands/Velmira.Command.ModifySelection.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.Selections.h"
#include "engine/ZTK.Guides.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLineEdit>

namespace SelectionDialogsRoad {

// True when a document is open, nothing is locked and no dialog is up. Conditions test it first,
// and the && then keeps Data() from being called without a frame.
bool Idle() { return OnlyFrame() && Unlocked() && !ModalWindow(); }

// Dereferences the frame without a check, so it may be called only while exactly the one document
// frame is there, normally after Idle() held.
TDocumentData& Data() { return *OnlyFrame()->Data(); }

// A menu item that opens the form.
TRoadStep Open(const char* step, const char* item, const char* form) {
  // The lambdas keep the bare pointers, so pass string literals, which outlive the steps. The step
  // leaves the form open for a later one to confirm.
  return {step, [item] { Click(item); }, [form] { return ModalForm(form) != nullptr; }};
}

// OK in the form; done once the command recorded its event.
template <class TParameter>
TRoadStep Confirm(const char* form) {
  // The count must be exactly 1, so this works once for each parameter type in a road: after a
  // second feather the count would be 2 and the step would never finish.
  return {"OK", [form] { ClickInForm(form, "OkBtn"); },
          [] { return Idle() && CountEvents<TParameter>(Data()) == 1; }};
}

// The dialogs build on each other: Save needs the selection made by Select > All, and Load needs
// the one that was saved as "Eyes".
[[noreturn]] void RunSelectionDialogsRoad(const TRoot& root) {
  root.Apply();
  bool guided = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Select > All", [] { Click("MenuSelectAll"); },
       [] { return Idle() && Data().Selection().IsPresent(); }},
      Open("Select > Save Selection...", "MenuSelectSaveSelection", "SaveSelectionForm"),
      {"\"Eyes\" typed as the name",
       [] { TypeIntoForm<QLineEdit>("SaveSelectionForm", "DestinationNameEdit", QStringLiteral("Eyes")); },
       [] {
         // Reads the text back from the edit, so OK is not clicked before the typing has arrived.
         auto* name = FormControl<QLineEdit>("SaveSelectionForm", "DestinationNameEdit");
         return name && name->text() == QStringLiteral("Eyes");
       }},
      {"OK", [] { ClickInForm("SaveSelectionForm", "OkBtn"); },
       [] {
         // Count() is tested before Get(0), so the item is not asked for while the list is still
         // empty.
         return Idle() && Data().Selections().Count() == 1 &&
                Data().Selections().Get(0)->Name() == QStringLiteral("Eyes");
       }},
      Open("Select > Feather...", "MenuSelectFeather", "FeatherSelectionForm"),
      Confirm<TFeatherSelectionCommandParameter>("FeatherSelectionForm"),
      Open("Select > Modify...", "MenuSelectModify", "ModifySelectionForm"),
      {"Expand", [] { ClickInForm("ModifySelectionForm", "ExpandBtn"); },
       [] {
         // Waits for the button to be checked, so that OK confirms the form with Expand chosen.
         auto* expand = FormControl<QAbstractButton>("ModifySelectionForm", "ExpandBtn");
         return expand && expand->isChecked();
       }},
      Confirm<TModifySelectionCommandParameter>("ModifySelectionForm"),
      Open("Select > Load Selection...", "MenuSelectLoadSelection", "LoadSelectionForm"),
      Confirm<TLoadSelectionCommandParameter>("LoadSelectionForm"),
      Open("View > New Guide...", "MenuViewNewGuide", "AddGuideForm"),
      {"120 typed into the position",
       [] { TypeIntoForm<QDoubleSpinBox>("AddGuideForm", "PosEdit", QStringLiteral("120")); },
       [] {
         auto* position = FormControl<QDoubleSpinBox>("AddGuideForm", "PosEdit");
         // Compares the spin box's value, not its text, so the step waits until the typed text has
         // been taken as a number. 120 is exact as a double, so == is fine here.
         return position && position->value() == 120;
       }},
      {"OK", [] { ClickInForm("AddGuideForm", "OkBtn"); },
       [&] {
         // Keeps waiting until the command has added its guide; the new document starts without
         // one.
         if (!Idle() || Data().Data().Guides().Count() != 1)
           return false;
         const TZTKGuideItem guide = Data().Data().Guides().GetItem(0);
         std::fprintf(stderr, "guide %d at %d\n", int(guide.Orientation), guide.Position);
         // The road never touches the orientation, so Horizontal is what the form offers by
         // itself. The typed 120 must arrive as position 120, without scaling.
         guided = guide.Orientation == TZTKGuideOrientation::Horizontal && guide.Position == 120;
         // A wrong guide also ends the step, so the road reaches Exit and the test fails on
         // "guided 0", with the real values printed above.
         return true;
       }},
      {"the document set aside", [] { Data().SetModified(false); }, [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "guided", guided);
}

} // namespace SelectionDialogsRoad

TEST(SelectionDialogsRoad, SaveFeatherModifyLoadAndNewGuideRunFromTheirDialogs) {
  TRoot root;
  EXPECT_EXIT(SelectionDialogsRoad::RunSelectionDialogsRoad(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit guided 1");
}
