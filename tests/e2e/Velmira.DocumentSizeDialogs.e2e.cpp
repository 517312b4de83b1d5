// The size dialogs in the real window: Document > Canvas Size with a wider canvas typed in,
// Document > Document Size at half the scale, and Layer > Content-Aware Scale to a narrower
// layer each change the document as their dialog said.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include <QDoubleSpinBox>
#include <QPushButton>

namespace {

QDialog* SizeDialog(const char* form) {
  QWidget* modal = ModalWindow();
  return modal && modal->objectName() == QLatin1String(form) ? static_cast<QDialog*>(modal) : nullptr;
}

QDoubleSpinBox* SizeDialogEdit(const char* form, const char* edit) {
  QDialog* dialog = SizeDialog(form);
  return dialog ? dialog->findChild<QDoubleSpinBox*>(QLatin1String(edit)) : nullptr;
}

// Types text into the edit as the user does and leaves it with Tab.
void TypeInto(const char* form, const char* edit, const QString& text) {
  QDoubleSpinBox* box = SizeDialogEdit(form, edit);
  if (!box)
    FailRoad(edit, QStringLiteral("the dialog has no such edit"));
  QTimer::singleShot(0, box, [box, text] {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
  });
}

void ConfirmSizeDialog(const char* form) {
  QPushButton* ok = SizeDialog(form)->findChild<QPushButton*>(QStringLiteral("OkBtn"));
  QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
}

bool DocumentIs(int32_t width, int32_t height) {
  if (DocumentFrames().empty() || !Unlocked())
    return false;
  const TDocumentData& data = *OnlyFrame()->Data();
  return data.Width() == width && data.Height() == height;
}

QString EditText(const char* form, const char* edit) {
  QDoubleSpinBox* box = SizeDialogEdit(form, edit);
  return box ? box->text() : QString();
}

[[noreturn]] void RunSizeDialogsRoad(const TRoot& root) {
  root.Apply();
  bool carved = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Document > Canvas Size", [] { Click("MenuDocumentCanvasSize"); },
       [] { return SizeDialog("ResizeDocumentForm") && EditText("ResizeDocumentForm", "WidthEdit") == "1920"; }},
      {"2000 typed into the width", [] { TypeInto("ResizeDocumentForm", "WidthEdit", QStringLiteral("2000")); },
       [] {
         return EditText("ResizeDocumentForm", "WidthEdit") == "2000" &&
                EditText("ResizeDocumentForm", "HeightEdit") == "1080";
       }},
      {"OK", [] { ConfirmSizeDialog("ResizeDocumentForm"); }, [] { return DocumentIs(2000, 1080); }},
      {"Document > Document Size", [] { Click("MenuDocumentSize"); },
       [] { return SizeDialog("ScaleDocumentForm") != nullptr; }},
      {"50 typed into the scale", [] { TypeInto("ScaleDocumentForm", "ScaleEdit", QStringLiteral("50")); },
       [] {
         return EditText("ScaleDocumentForm", "WidthEdit") == "1000" &&
                EditText("ScaleDocumentForm", "HeightEdit") == "540";
       }},
      {"OK", [] { ConfirmSizeDialog("ScaleDocumentForm"); }, [] { return DocumentIs(1000, 540); }},
      {"Layer > Content-Aware Scale", [] { Click("MenuLayerSeamCarve"); },
       [] { return SizeDialog("SeamCarveLayerForm") != nullptr; }},
      {"990 typed into the width", [] { TypeInto("SeamCarveLayerForm", "WidthEdit", QStringLiteral("990")); },
       [] { return EditText("SeamCarveLayerForm", "WidthEdit") == "990"; }},
      {"OK", [] { ConfirmSizeDialog("SeamCarveLayerForm"); },
       [&] {
         if (DocumentFrames().empty() || !Unlocked() || ModalWindow())
           return false;
         const TPixelLayer* layer = OnlyFrame()->Data()->Layer().Active();
         carved = layer && layer->Pixel().Width() == 990 && layer->Pixel().Height() == 540;
         return carved;
       }},
      {"the document set aside", [] { OnlyFrame()->Data()->SetModified(false); }, [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "carved", carved);
}

} // namespace

TEST(SizeDialogsRoad, CanvasSizeDocumentSizeAndContentAwareScaleChangeTheDocumentAsTheirDialogsSay) {
  TRoot root;
  EXPECT_EXIT(RunSizeDialogsRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit carved 1");
}
