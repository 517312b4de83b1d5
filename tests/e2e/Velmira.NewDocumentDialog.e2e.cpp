// File > New in the real window: a shipped preset picked, the unit switched to cm, a height
// typed and the background made transparent give a document of that size, depth and
// background; after a restart the dialog opens with those values.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>

namespace {

QDialog* NewDocumentDialog() {
  QWidget* modal = ModalWindow();
  // The object name is what justifies the cast; another modal window, or none, gives null.
  return modal && modal->objectName() == QLatin1String("NewDocumentForm") ? static_cast<QDialog*>(modal) : nullptr;
}

template <class TWidget>
TWidget* DialogPart(const char* name) {
  QDialog* dialog = NewDocumentDialog();
  // Null when the dialog is closed, and also when the name exists with another widget type.
  return dialog ? dialog->findChild<TWidget*>(QLatin1String(name)) : nullptr;
}

// Chooses the item of a list as a click on it does.
void ChooseItem(const char* list, const QString& item) {
  // The dialog must be open. A text that is not in the list gives index -1, which leaves nothing
  // chosen, so the step's condition does not come true.
  QComboBox* box = DialogPart<QComboBox>(list);
  QTimer::singleShot(0, box, [box, item] { box->setCurrentIndex(box->findText(item)); });
}

// Clicks a button of the dialog with the mouse, from the event loop.
void ClickDialogButton(const char* step, const char* name) {
  QPushButton* button = DialogPart<QPushButton>(name);
  // Tested first, so that a button that cannot react is reported by name and the road does not
  // just wait for an effect that never comes.
  if (!button || !button->isEnabled() || !button->isVisible())
    FailRoad(step, QStringLiteral("the button %1 cannot be clicked").arg(QString::fromLatin1(name)));
  QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

TRoadStep OpenNewDocumentDialog() {
  // Both roads begin with this step; it is done once the form is the modal window.
  return {"File > New", [] { Click("MenuNewDocument"); }, [] { return NewDocumentDialog() != nullptr; }};
}

// The widths, heights and resolutions the dialog shows, as text.
QString Value(const char* edit) {
  const QDoubleSpinBox* box = DialogPart<QDoubleSpinBox>(edit);
  // The text as displayed, so the comparisons also cover the number of decimals. With the dialog
  // closed it is empty and equals none of the expected values.
  return box ? box->text() : QString();
}

[[noreturn]] void RunPresetRoad(const TRoot& root) {
  root.Apply();
  bool made = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      OpenNewDocumentDialog(),
      {"the preset A4 300 dpi", [] { ChooseItem("PresetComboBox", QStringLiteral("A4 300 dpi")); },
       [] {
         // The width is worked back from whole pixels: 210 mm at 300 dpi is 2480.3 pixels, kept as
         // 2480, and 2480 / 300 * 25.4 is 209.9733.
         return Value("WidthEdit") == QStringLiteral("209.9733") && Value("ResolutionEdit") == QStringLiteral("300.00") &&
                DialogPart<QComboBox>("HeightUnitComboBox")->currentText() == QStringLiteral("mm");
       }},
      {"the unit cm", [] { ChooseItem("WidthUnitComboBox", QStringLiteral("cm")); },
       [] {
         // The unit was chosen in the width's list and the height's list must follow. The size
         // itself is the same, so the preset keeps its name; compare the next step, where a new
         // height turns it into Custom.
         return DialogPart<QComboBox>("HeightUnitComboBox")->currentText() == QStringLiteral("cm") &&
                Value("WidthEdit") == QStringLiteral("20.9973") &&
                DialogPart<QComboBox>("PresetComboBox")->currentText() == QStringLiteral("A4 300 dpi");
       }},
      {"10 cm typed into the height",
       [] {
         QDoubleSpinBox* box = DialogPart<QDoubleSpinBox>("HeightEdit");
         // Tab leaves the field and so completes the entry. 10 cm at 300 dpi is 1181.1 pixels,
         // kept as 1181, which reads as 9.9991 cm.
         QTimer::singleShot(0, box, [box] {
           box->setFocus();
           box->selectAll();
           QTest::keyClicks(box, QStringLiteral("10"));
           QTest::keyClick(box, Qt::Key_Tab);
         });
       },
       [] {
         return Value("HeightEdit") == QStringLiteral("9.9991") &&
                DialogPart<QComboBox>("PresetComboBox")->currentText() == QStringLiteral("Custom");
       }},
      {"a transparent background", [] { ChooseItem("ContentComboBox", QStringLiteral("Transparent")); },
       [] { return !DialogPart<QPushButton>("ColorPanel")->isVisible(); }},
      {"OK", [] { ClickDialogButton("OK", "OkBtn"); },
       [&] {
         // OnlyFrame is asked only when a frame exists; until the document is made the condition
         // is simply not met.
         TDocumentFrame* frame = DocumentFrames().empty() ? nullptr : OnlyFrame();
         if (!frame || !Unlocked())
           return false;
         const TDocumentData& data = *frame->Data();
         // Width, resolution and mode were not typed on this road, so they show what the preset
         // and the dialog brought along; height and background come from the steps above.
         made = data.Width() == 2480 && data.Height() == 1181 && data.Dpi() == 300 &&
                data.Mode() == TZTKColorMode::RGB16 && !data.Layer().HasBackground() && data.Layer().Count() == 1;
         std::fprintf(stderr, "made %dx%d at %d, background %d\n", data.Width(), data.Height(), data.Dpi(),
                      int(data.Layer().HasBackground()));
         // True even for wrong values: the verdict travels in made, so the road still leaves by
         // File > Exit and the test fails on the text "made 1", with the real values printed
         // above.
         return true;
       }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "made", made);
}

[[noreturn]] void RunRememberedRoad(const TRoot& root) {
  root.Apply();
  bool remembered = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      OpenNewDocumentDialog(),
      {"the last values", {},
       [&] {
         // The size comes back in pixels, 2480 by 1181, and not in the centimetres it was entered
         // in. The two lists must stand on their second item, for the mode and for the transparent
         // background.
         remembered = Value("WidthEdit") == QStringLiteral("2480") && Value("HeightEdit") == QStringLiteral("1181") &&
                      Value("ResolutionEdit") == QStringLiteral("300.00") &&
                      DialogPart<QComboBox>("ModeComboBox")->currentIndex() == 1 &&
                      DialogPart<QComboBox>("ContentComboBox")->currentIndex() == 1 &&
                      DialogPart<QComboBox>("PresetComboBox")->currentText() == QStringLiteral("Custom");
         std::fprintf(stderr, "shows %s x %s at %s\n", qPrintable(Value("WidthEdit")), qPrintable(Value("HeightEdit")),
                      qPrintable(Value("ResolutionEdit")));
         return true;
       }},
      {"Cancel", [] { ClickDialogButton("Cancel", "CancelBtn"); }, [] { return !NewDocumentDialog() && Unlocked(); }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "remembered", remembered);
}

} // namespace

TEST(NewDocumentDialogRoad, APickedPresetChangedInCentimetresMakesItsDocumentAndIsRememberedAfterARestart) {
  const TSharedRoot shared("VELMIRA_E2E_NEWDOCUMENT_ROOT");
  // Both roads run as processes of their own on this one root, which is how the second finds what
  // the first left behind; their order cannot be swapped.
  const TRoot root = shared.Root();
  EXPECT_EXIT(RunPresetRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit made 1");
  EXPECT_EXIT(RunRememberedRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit remembered 1");
}
