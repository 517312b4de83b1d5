// The fill dialog in the real window: Edit > Delete with a selection on the background opens
// "Fill" and fills it black; Document > Fill... with a gradient of the library fills it from the
// foreground to the background colour.

#include "tests/e2e/Velmira.E2E.DialogKit.h"

#include "commands/Velmira.Command.FillLayer.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "ui/dialogs/FillLayerFormUnit.h"

#include <QComboBox>

namespace FillDialogRoad {

// True once the document is at rest: a frame exists, it is unlocked and no dialog is modal. Checks
// put it before OnlyFrame() is dereferenced, so && guards a missing frame.
bool Idle() { return OnlyFrame() && Unlocked() && !ModalWindow(); }

// Chooses the contents item as the user does.
void Choose(int item) {
  QComboBox* box = FormControl<QComboBox>("FillLayerForm", "ContentsBox");
  if (!box)
    FailRoad("the contents", QStringLiteral("the dialog has no contents list"));
  // Posted, so the step's action returns before the box's change handlers run. With the box as
  // context, the call is dropped if the dialog dies first.
  QTimer::singleShot(0, box, [box, item] { box->setCurrentIndex(item); });
}

// Whether every pixel of the active layer is of one colour; that colour's first channel.
bool Uniform(int& first) {
  // An empty layer returns true with first at -1, so callers that need a colour must test first as
  // well.
  const TPaintedLayer layer = ReadLayer(*OnlyFrame());
  first = layer.Pixels.empty() ? -1 : layer.Pixels[0];
  // Each byte is compared with the same channel of the first pixel: at 3 bytes a pixel, byte 7 is
  // compared with byte 1 (7 % 3).
  for (std::size_t i = 0; i < layer.Pixels.size(); ++i)
    if (layer.Pixels[i] != layer.Pixels[i % std::size_t(layer.Bpp)])
      return false;
  return true;
}

// The document's event list owns the returned item, so use it at once and don't keep it. Null when
// no fill is recorded.
const TFillLayerCommandParameter* LastFill() {
  const TFillLayerCommandParameter* last = nullptr;
  for (const std::shared_ptr<TEventsItem>& item : OnlyFrame()->Data()->Events().AllItems())
    if (const auto* fill = dynamic_cast<const TFillLayerCommandParameter*>(item.get()))
      last = fill;
  return last;
}

[[noreturn]] void RunFillDialogRoad(const TRoot& root) {
  root.Apply();
  bool graded = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Select > All", [] { Click("MenuSelectAll"); },
       [] { return Idle() && OnlyFrame()->Data()->Selection().IsPresent(); }},
      {"Edit > Delete", [] { Click("MenuEditDelete"); }, [] { return ModalForm("FillLayerForm") != nullptr; }},
      {"Black", [] { Choose(TFillLayerForm::Black); },
       [] {
         auto* box = FormControl<QComboBox>("FillLayerForm", "ContentsBox");
         return box && box->currentIndex() == TFillLayerForm::Black;
       }},
      {"OK", [] { ClickInForm("FillLayerForm", "OkBtn"); },
       [] {
         int first = 0;
         // The event count shows that OK ran the command once; first == 0 also rejects the -1 of
         // an empty layer.
         return Idle() && CountEvents<TFillLayerCommandParameter>(*OnlyFrame()->Data()) == 1 && Uniform(first) &&
                first == 0;
       }},
      {"Document > Fill...", [] { Click("MenuDocumentFill"); },
       [] { return ModalForm("FillLayerForm") != nullptr; }},
      {"Gradient", [] { Choose(TFillLayerForm::Gradient); },
       [] {
         auto* gradients = FormControl<QComboBox>("FillLayerForm", "GradientBox");
         // A combo box without a choice has index -1, so this waits until a gradient is selected.
         return gradients && gradients->isVisible() && gradients->currentIndex() >= 0;
       }},
      {"OK", [] { ClickInForm("FillLayerForm", "OkBtn"); },
       [&] {
         // Only a missing second fill keeps the step waiting. Once it is recorded the step passes,
         // and a wrong result lands in graded instead of ending as a timeout.
         if (!Idle() || CountEvents<TFillLayerCommandParameter>(*OnlyFrame()->Data()) != 2)
           return false;
         int first = 0;
         const bool uniform = Uniform(first);
         const TFillLayerCommandParameter* fill = LastFill();
         std::fprintf(stderr, "gradient fill: uniform %d kind %d\n", int(uniform), fill ? int(fill->Kind) : -1);
         graded = !uniform && fill && fill->Kind == TFillLayerKind::Gradient;
         return true;
       }},
      {"the document set aside", [] { OnlyFrame()->Data()->SetModified(false); }, [] { return true; }},
      FileExit(),
  };
  WalkRoadAndExit(steps, "graded", graded);
}

} // namespace FillDialogRoad

TEST(FillDialogRoad, DeleteOnTheBackgroundAndDocumentFillFillAsTheDialogSays) {
  TRoot root;
  EXPECT_EXIT(FillDialogRoad::RunFillDialogRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit graded 1");
}
