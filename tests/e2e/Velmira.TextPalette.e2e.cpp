// The text palette in the real window: a font picked in its font box and a size typed into its
// size box are what the text tool then holds.

#include "core/contracts/Velmira.Interfaces.TextTool.h"
#include "tests/e2e/Velmira.E2E.Kit.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.FontComboBox.h"
#include "ui/palettes/TextFrameUnit.h"

#include <QLineEdit>

namespace {

// Searches all descendants of the main window; null while there is no window or no palette in it,
// so the first step using it checks for that.
TTextFrame* TextPalette() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TTextFrame*>() : nullptr;
}

std::shared_ptr<ITextTool> TextTool() { return Service<TToolLookup>()->GetTool<ITextTool>(); }

[[noreturn]] void RunTextPaletteRoad(const TRoot& root) {
  root.Apply();
  QString chosenFont;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"Window > Text",
       [] {
         // The menu is clicked only if the palette is not showing yet, so the step works from
         // either starting state.
         if (!TextPalette() || !TextPalette()->isVisible())
           Click("MenuWindowPalettetext");
       },
       [] { return TextPalette() && TextPalette()->isVisible() && TextPalette()->FontBox()->count() > 0; }},
      {"another font picked",
       [&] {
         TOVTFontComboBox* box = TextPalette()->FontBox();
         // Picks an entry other than the current one: of ten fonts, 3 leads to 9 and 9 leads to 0.
         // The previous step has made sure the box is not empty.
         const int index = box->currentIndex() == box->count() - 1 ? 0 : box->count() - 1;
         // Noted before the queued change, and kept outside the lambdas because the size step
         // checks the font again.
         chosenFont = box->itemText(index);
         QTimer::singleShot(0, box, [box, index] { box->setCurrentIndex(index); });
       },
       [&] { return TextTool()->GetFont() == chosenFont; }},
      {"40 typed into the size box",
       [] {
         QLineEdit* edit = TextPalette()->SizeEdit()->Edit();
         QTimer::singleShot(0, edit, [edit] {
           edit->setFocus();
           // Without the selection the digits would join the old text, for example 12 and 40
           // giving 1240.
           edit->selectAll();
           QTest::keyClicks(edit, QStringLiteral("40"));
           QTest::keyClick(edit, Qt::Key_Return);
         });
       },
       [&] { return TextTool()->GetFontSize() == 40 && TextTool()->GetFont() == chosenFont; }},
      FileExit(),
  };
  // The steps hold references to chosenFont, so the walk has to finish inside this function.
  WalkRoadToExit(steps);
}

} // namespace

TEST(TextPalette, TheFontAndSizeChosenAreTheTextToolsSettings) {
  const TSharedRoot shared("VELMIRA_E2E_TEXT_PALETTE_ROOT");
  const TRoot root = shared.Root();
  // The road runs in a process of its own, whose exit code and last reported step are the test's
  // result.
  EXPECT_EXIT(RunTextPaletteRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
