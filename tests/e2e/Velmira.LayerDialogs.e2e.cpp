// The layer dialogs in the real window: Layer > Layer Properties renames a new layer and gives
// it another blend mode and opacity as one undo step, which Edit > Undo takes back at once;
// Layer > New > New Layer Group makes a group under the dialog's name.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Null when no modal window is up or when the one that is up has another object name. The cast is
// static and rests on that name alone, so the form passed in must be the name of a QDialog.
QDialog* LayerDialog(const char* form) {
  QWidget* modal = ModalWindow();
  return modal && modal->objectName() == QLatin1String(form) ? static_cast<QDialog*>(modal) : nullptr;
}

// Null covers both a dialog that is not up yet and a control missing from it, so a step's check
// can simply test the pointer and answer false until the dialog appears.
template <class T>
T* LayerDialogChild(const char* form, const char* name) {
  QDialog* dialog = LayerDialog(form);
  return dialog ? dialog->findChild<T*>(QLatin1String(name)) : nullptr;
}

// Types into the dialog's edits and picks the blend mode as the user does.
void EditLayerProperties() {
  auto* name = LayerDialogChild<QLineEdit>("LayerPropertiesForm", "NameEdit");
  auto* blend = LayerDialogChild<QComboBox>("LayerPropertiesForm", "BlendBox");
  auto* opacity = LayerDialogChild<QSpinBox>("LayerPropertiesForm", "OpacityEdit");
  // All three are checked here because the posted function below uses the pointers without testing
  // them.
  if (!name || !blend || !opacity)
    FailRoad("the properties edited", QStringLiteral("the dialog lacks its controls"));
  // The typing waits for the next turn of the event loop. The name edit is the timer's context, so
  // nothing is typed if it is destroyed before then.
  QTimer::singleShot(0, name, [name, blend, opacity] {
    name->setFocus();
    // With the old name selected, the typed text replaces it instead of being added to it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Shading"));
    blend->setFocus();
    // From "Normal" two items down: "Multiply".
    QTest::keyClick(blend, Qt::Key_Down);
    QTest::keyClick(blend, Qt::Key_Down);
    opacity->setFocus();
    // The layer starts at opacity 100, so the old number has to be selected for the typed 40 to
    // take its place.
    opacity->selectAll();
    QTest::keyClicks(opacity, QStringLiteral("40"));
    // Tab moves the focus on, which ends the edit in the spin box.
    QTest::keyClick(opacity, Qt::Key_Tab);
  });
}

// The named dialog must be the open modal window: both callers run after a step that has already
// found its controls. The click is only posted here, so its effect is left to the calling step's
// check.
void ConfirmLayerDialog(const char* form) {
  QPushButton* ok = LayerDialog(form)->findChild<QPushButton*>(QStringLiteral("OkBtn"));
  QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
}

// Null while no document is open or the interface is locked, so the checks built on it read a busy
// program as "not yet" and never look at a layer in the middle of a command.
const TPixelLayer* ActiveLayerWhenIdle() {
  if (DocumentFrames().empty() || !Unlocked())
    return nullptr;
  return OnlyFrame()->Data()->Layer().Active();
}

bool ActiveLayerIs(const QString& name, TZTKBlendMode mode, int32_t opacity) {
  const TPixelLayer* layer = ActiveLayerWhenIdle();
  return layer && layer->Name() == name && layer->BlendMode() == mode && layer->Opacity() == opacity;
}

[[noreturn]] void RunLayerDialogsRoad(const TRoot& root) {
  root.Apply();
  int32_t entries = -1;
  QString created;
  bool grouped = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"the Layers palette's new layer", [] { ClickButton("the Layers palette's new layer", "NewLayerBtn"); },
       [&] {
         const TPixelLayer* layer = ActiveLayerWhenIdle();
         // Two layers and an active one that is not the background show that the new layer was
         // added and made active.
         if (!layer || layer->IsBackground() || OnlyFrame()->Data()->Layer().Count() != 2)
           return false;
         // The given name is kept rather than assumed. The dialog must show it, and the undo must
         // bring it back.
         created = layer->Name();
         return ActiveLayerIs(created, TZTKBlendMode::Blend, 100);
       }},
      {"Layer > Layer Properties", [] { Click("MenuLayerProperties"); },
       [&] {
         auto* name = LayerDialogChild<QLineEdit>("LayerPropertiesForm", "NameEdit");
         return name && name->text() == created;
       }},
      {"the properties edited", EditLayerProperties,
       [] {
         auto* name = LayerDialogChild<QLineEdit>("LayerPropertiesForm", "NameEdit");
         auto* blend = LayerDialogChild<QComboBox>("LayerPropertiesForm", "BlendBox");
         auto* opacity = LayerDialogChild<QSpinBox>("LayerPropertiesForm", "OpacityEdit");
         return name && name->text() == QStringLiteral("Shading") && blend->currentText() == "Multiply" &&
                opacity->value() == 40;
       }},
      {"OK", [&] {
         // Read just before the click, so that exactly one new entry is accepted. If the index is
         // 3 here, the check wants 4; a rename, mode and opacity recorded as three entries would
         // give 6 and never pass.
         entries = OnlyFrame()->Data()->History().EntryIndex();
         ConfirmLayerDialog("LayerPropertiesForm");
       },
       [&] {
         return ActiveLayerIs(QStringLiteral("Shading"), TZTKBlendMode::Multiply, 40) &&
                OnlyFrame()->Data()->History().EntryIndex() == entries + 1;
       }},
      {"Edit > Undo", [] { Click("MenuEditUndo"); },
       [&] {
         // A single Undo must restore the name, the mode and the opacity together and put the
         // index back where it stood before OK.
         return ActiveLayerIs(created, TZTKBlendMode::Blend, 100) &&
                OnlyFrame()->Data()->History().EntryIndex() == entries;
       }},
      {"Layer > New > New Layer Group", [] { Click("LayerNewGroup"); },
       [] {
         // The name the dialog proposes is confirmed untouched, and the next step expects the
         // group to carry it.
         auto* name = LayerDialogChild<QLineEdit>("NewGroupLayerForm", "NameEdit");
         return name && name->text() == QStringLiteral("Group 1");
       }},
      {"OK", [] { ConfirmLayerDialog("NewGroupLayerForm"); },
       [&] {
         const TPixelLayer* layer = ActiveLayerWhenIdle();
         grouped = layer && layer->Style() == TLayerStyle::Group && layer->Name() == QStringLiteral("Group 1");
         return grouped;
       }},
      {"the document set aside", [] { OnlyFrame()->Data()->SetModified(false); }, [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "grouped", grouped);
}

} // namespace

TEST(LayerDialogsRoad, LayerPropertiesIsOneUndoStepAndANewGroupTakesTheDialogsName) {
  TRoot root;
  // The road ends its process, so it runs in the child that EXPECT_EXIT starts. Both the exit code
  // and the text on stderr must match.
  EXPECT_EXIT(RunLayerDialogsRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit grouped 1");
}
