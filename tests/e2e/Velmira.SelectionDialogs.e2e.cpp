// The selection and guide dialogs in the real window: Select > Save Selection... keeps the
// selection under a typed name, Feather... and Modify... change it, Load Selection... brings the
// saved one back, and View > New Guide... adds a guide where it was typed.

#include "tests/e2e/Velmira.E2E.Kit.h"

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

QDialog* Dialog(const char* form) {
  QWidget* modal = ModalWindow();
  return modal && modal->objectName() == QLatin1String(form) ? static_cast<QDialog*>(modal) : nullptr;
}

template <class TControl>
TControl* Control(const char* form, const char* name) {
  QDialog* dialog = Dialog(form);
  return dialog ? dialog->findChild<TControl*>(QLatin1String(name)) : nullptr;
}

void ClickIn(const char* form, const char* name) {
  QAbstractButton* button = Control<QAbstractButton>(form, name);
  if (!button)
    FailRoad(name, QStringLiteral("the dialog has no such button"));
  QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Types text into the edit as the user does and leaves it with Tab.
template <class TEdit>
void TypeInto(const char* form, const char* name, const QString& text) {
  TEdit* edit = Control<TEdit>(form, name);
  if (!edit)
    FailRoad(name, QStringLiteral("the dialog has no such edit"));
  QTimer::singleShot(0, edit, [edit, text] {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  });
}

template <class TParameter>
int CountEvents(const TDocumentData& data) {
  int count = 0;
  for (const std::shared_ptr<TEventsItem>& item : data.Events().AllItems())
    count += dynamic_cast<const TParameter*>(item.get()) != nullptr;
  return count;
}

bool Idle() { return OnlyFrame() && Unlocked() && !ModalWindow(); }

TDocumentData& Data() { return *OnlyFrame()->Data(); }

// A menu item that opens the form.
TRoadStep Open(const char* step, const char* item, const char* form) {
  return {step, [item] { Click(item); }, [form] { return Dialog(form) != nullptr; }};
}

// OK in the form; done once the command recorded its event.
template <class TParameter>
TRoadStep Confirm(const char* form) {
  return {"OK", [form] { ClickIn(form, "OkBtn"); },
          [] { return Idle() && CountEvents<TParameter>(Data()) == 1; }};
}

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
       [] { TypeInto<QLineEdit>("SaveSelectionForm", "DestinationNameEdit", QStringLiteral("Eyes")); },
       [] {
         auto* name = Control<QLineEdit>("SaveSelectionForm", "DestinationNameEdit");
         return name && name->text() == QStringLiteral("Eyes");
       }},
      {"OK", [] { ClickIn("SaveSelectionForm", "OkBtn"); },
       [] {
         return Idle() && Data().Selections().Count() == 1 &&
                Data().Selections().Get(0)->Name() == QStringLiteral("Eyes");
       }},
      Open("Select > Feather...", "MenuSelectFeather", "FeatherSelectionForm"),
      Confirm<TFeatherSelectionCommandParameter>("FeatherSelectionForm"),
      Open("Select > Modify...", "MenuSelectModify", "ModifySelectionForm"),
      {"Expand", [] { ClickIn("ModifySelectionForm", "ExpandBtn"); },
       [] {
         auto* expand = Control<QAbstractButton>("ModifySelectionForm", "ExpandBtn");
         return expand && expand->isChecked();
       }},
      Confirm<TModifySelectionCommandParameter>("ModifySelectionForm"),
      Open("Select > Load Selection...", "MenuSelectLoadSelection", "LoadSelectionForm"),
      Confirm<TLoadSelectionCommandParameter>("LoadSelectionForm"),
      Open("View > New Guide...", "MenuViewNewGuide", "AddGuideForm"),
      {"120 typed into the position",
       [] { TypeInto<QDoubleSpinBox>("AddGuideForm", "PosEdit", QStringLiteral("120")); },
       [] {
         auto* position = Control<QDoubleSpinBox>("AddGuideForm", "PosEdit");
         return position && position->value() == 120;
       }},
      {"OK", [] { ClickIn("AddGuideForm", "OkBtn"); },
       [&] {
         if (!Idle() || Data().Data().Guides().Count() != 1)
           return false;
         const TZTKGuideItem guide = Data().Data().Guides().GetItem(0);
         std::fprintf(stderr, "guide %d at %d\n", int(guide.Orientation), guide.Position);
         guided = guide.Orientation == TZTKGuideOrientation::Horizontal && guide.Position == 120;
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
