// The size dialogs in the real window: Document > Canvas Size with a wider canvas typed in,
// Document > Document Size at half the scale, and Layer > Content-Aware Scale to a narrower
// layer each change the document as their dialog said.

#include "tests/e2e/Velmira.E2E.DialogKit.h"

#include <QDoubleSpinBox>
#include <QPushButton>

namespace {

// False while there is no document or it is locked, so a step using it waits for the command to
// finish and never reads a size halfway through.
bool DocumentIs(int32_t width, int32_t height) {
  if (DocumentFrames().empty() || !Unlocked())
    return false;
  const TDocumentData& data = *OnlyFrame()->Data();
  return data.Width() == width && data.Height() == height;
}

// A missing form or box gives a null string, which equals none of the expected texts. The
// comparison is on the text as shown, so decimals or a unit in the box would make it differ.
QString EditText(const char* form, const char* edit) {
  QDoubleSpinBox* box = FormControl<QDoubleSpinBox>(form, edit);
  return box ? box->text() : QString();
}

[[noreturn]] void RunSizeDialogsRoad(const TRoot& root) {
  root.Apply();
  bool carved = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Document > Canvas Size", [] { Click("MenuDocumentCanvasSize"); },
       [] { return ModalForm("ResizeDocumentForm") && EditText("ResizeDocumentForm", "WidthEdit") == "1920"; }},
      {"2000 typed into the width",
       [] { TypeIntoForm<QDoubleSpinBox>("ResizeDocumentForm", "WidthEdit", QStringLiteral("2000")); },
       [] {
         // The height must still read 1080: typing a width here is expected to leave it alone.
         return EditText("ResizeDocumentForm", "WidthEdit") == "2000" &&
                EditText("ResizeDocumentForm", "HeightEdit") == "1080";
       }},
      {"OK", [] { ClickInForm("ResizeDocumentForm", "OkBtn"); }, [] { return DocumentIs(2000, 1080); }},
      {"Document > Document Size", [] { Click("MenuDocumentSize"); },
       [] { return ModalForm("ScaleDocumentForm") != nullptr; }},
      {"50 typed into the scale",
       [] { TypeIntoForm<QDoubleSpinBox>("ScaleDocumentForm", "ScaleEdit", QStringLiteral("50")); },
       [] {
         // Typing the scale must carry through to both sizes: half of 2000 x 1080 is 1000 x 540.
         // Checking this before OK shows that the dialog has taken the number in.
         return EditText("ScaleDocumentForm", "WidthEdit") == "1000" &&
                EditText("ScaleDocumentForm", "HeightEdit") == "540";
       }},
      {"OK", [] { ClickInForm("ScaleDocumentForm", "OkBtn"); }, [] { return DocumentIs(1000, 540); }},
      {"Layer > Content-Aware Scale", [] { Click("MenuLayerSeamCarve"); },
       [] { return ModalForm("SeamCarveLayerForm") != nullptr; }},
      {"990 typed into the width",
       [] { TypeIntoForm<QDoubleSpinBox>("SeamCarveLayerForm", "WidthEdit", QStringLiteral("990")); },
       [] { return EditText("SeamCarveLayerForm", "WidthEdit") == "990"; }},
      {"OK", [] { ClickInForm("SeamCarveLayerForm", "OkBtn"); },
       [&] {
         // The modal window is tested as well, so the layer is read only after the dialog has
         // closed.
         if (DocumentFrames().empty() || !Unlocked() || ModalWindow())
           return false;
         const TPixelLayer* layer = OnlyFrame()->Data()->Layer().Active();
         // The layer is measured here, not the document: ten columns fewer than 1000 with the
         // height kept at 540. A missing active layer counts as not carved.
         carved = layer && layer->Pixel().Width() == 990 && layer->Pixel().Height() == 540;
         // Unlike a check that passes regardless, this one keeps the step waiting until the layer
         // has the right size.
         return carved;
       }},
      {"the document set aside", [] { OnlyFrame()->Data()->SetModified(false); }, [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "carved", carved);
}

} // namespace

// Each dialog starts from the size the one before it left, 1920 to 2000 to 1000 to 990 wide, so a
// step cannot be moved or dropped without changing the numbers after it.
TEST(SizeDialogsRoad, CanvasSizeDocumentSizeAndContentAwareScaleChangeTheDocumentAsTheirDialogsSay) {
  TRoot root;
  EXPECT_EXIT(RunSizeDialogsRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit carved 1");
}
