// The selections and colour-set palettes in the real window: a selection made with Select > All
// is saved from the palette's button and listed with its thumbnail, renamed through its
// properties, duplicated and deleted, and the new name is read back from the saved document; a
// swatch clicked in the colour-set palette becomes the main colour of the colours palette, and
// Capture fills the set with the colours of a painted document.

#include "tests/e2e/Velmira.E2E.Kit.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "document/Core.Selections.h"
#include "ui/controls/OVT.FMX.ColorSelector.h"
#include "ui/controls/OVT.FMX.ColorSetView.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/ColorSetFrameUnit.h"
#include "ui/palettes/ColorsFrameUnit.h"
#include "ui/palettes/SelectionsFrameUnit.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace SelectionsColorSetRoads {

// Looked up afresh on each call, and null while there is no main window or it holds no such frame.
// The first step that needs the palette checks for null; the later ones use the pointer directly,
// so they must stay behind that step.
TSelectionsFrame* SelectionsPalette() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TSelectionsFrame*>() : nullptr;
}

TColorSetFrame* ColorSetPalette() {
  QWidget* main = MainWindow();
  return main ? main->findChild<TColorSetFrame*>() : nullptr;
}

// The reference points into the data of the open document, so fetch it again rather than keep it
// across steps that close or reopen the file. It needs an open frame; the check after the
// reopening tests the frame first.
TSelections& SavedSelections() { return OnlyFrame()->Data()->Selections(); }

// The names of the palette's rows, in order.
QStringList Rows() {
  QStringList rows;
  // Without a palette the list is empty, which equals no expected list, so a check that compares
  // it simply stays false.
  if (TSelectionsFrame* palette = SelectionsPalette())
    for (TOVTItemTreeViewItem* item : palette->SelectionView()->CollectItems())
      rows.append(item->text());
  return rows;
}

// Clicks a button of the palette with the mouse, from the event loop.
void ClickPaletteButton(const char* step, TOVTTransparentSpeedButton* button) {
  // A button that cannot be clicked fails the road at once instead of being waited for, so the
  // step before must already have seen it ready.
  if (!button || !button->isEnabled() || !button->isVisible())
    FailRoad(step, QStringLiteral("the palette's button cannot be clicked"));
  // Posted rather than clicked here: a click that opens a modal dialog returns only when the
  // dialog closes, and the step's check has to run meanwhile to answer it. With the button as
  // context, the timer is dropped if the button is destroyed first.
  QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// The modal dialog of that name, answered by answer; false while it is not shown.
bool TakeDialog(const char* name, const std::function<void(QWidget&)>& answer) {
  // A modal window of another name is left untouched. True means that the answer was given, not
  // that its effect has arrived, so the steps after a dialog check the result separately.
  QWidget* modal = ModalWindow();
  if (!modal || modal->objectName() != QLatin1String(name))
    return false;
  std::fprintf(stderr, "dialog %s\n", qPrintable(Describe(modal)));
  answer(*modal);
  return true;
}

void ClickOk(QWidget& modal, const char* name) {
  // The name is matched with its case: two dialogs here use OkBtn, the capture dialog OKBtn. A
  // wrong name clicks nothing and reports nothing; the road then stalls at the next step's check.
  if (auto* ok = modal.findChild<QPushButton*>(QLatin1String(name)))
    ok->click();
}

[[noreturn]] void RunSelectionsRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/saved-selections.vmd");
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Select > All", [] { Click("MenuSelectAll"); },
       [] { return OnlyFrame()->Data()->Selection().IsPresent() && Unlocked(); }},
      {"Window > Selections", [] { Click("MenuWindowPaletteselections"); },
       [] {
         TSelectionsFrame* palette = SelectionsPalette();
         // Waits for the Save button to be enabled as well, because the next step's click fails on
         // a disabled one.
         return palette && palette->isVisible() && palette->SaveBtn()->isEnabled() && Unlocked();
       }},
      {"the palette's Save button", [] { ClickPaletteButton("the palette's Save button", SelectionsPalette()->SaveBtn()); },
       [] {
         TSelectionsFrame* palette = SelectionsPalette();
         const std::vector<TOVTItemTreeViewItem*> items = palette->SelectionView()->CollectItems();
         // Both sides are compared, the document's list and the palette's rows, so a selection
         // that is stored but not shown does not pass.
         return Unlocked() && SavedSelections().Count() == 1 && items.size() == 1 &&
                items[0]->text() == u"Selection 1" && !items[0]->Preview().isNull();
       }},
      {"the palette's Properties button",
       [] { ClickPaletteButton("the palette's Properties button", SelectionsPalette()->PropertiesBtn()); },
       [] {
         return TakeDialog("SelectionPropertiesForm", [](QWidget& modal) {
           modal.findChild<QLineEdit*>(QStringLiteral("NameEdit"))->setText(QStringLiteral("Outline"));
           ClickOk(modal, "OkBtn");
         });
       }},
      {"the new name", {},
       [] { return Unlocked() && SavedSelections().Get(0)->Name() == u"Outline" && Rows() == QStringList{"Outline"}; }},
      {"the palette's Duplicate button",
       [] { ClickPaletteButton("the palette's Duplicate button", SelectionsPalette()->DuplicateBtn()); },
       [] { return TakeDialog("DuplicateSelectionForm", [](QWidget& modal) { ClickOk(modal, "OkBtn"); }); }},
      {"the copy", {},
       [] {
         // The dialog was accepted without typing a name, so "Outline Copy" is the name it offers
         // by itself. The order counts too: the copy comes after its source.
         return Unlocked() && SavedSelections().Count() == 2 &&
                Rows() == (QStringList{QStringLiteral("Outline"), QStringLiteral("Outline Copy")});
       }},
      {"the palette's Delete button, answered Yes",
       [] { ClickPaletteButton("the palette's Delete button", SelectionsPalette()->DeleteBtn()); },
       [] { return AnswerMessage(QStringLiteral("Delete the selection"), 6); }, {}, 3000, 30000, true},
      {"the copy is gone", {},
       [] { return Unlocked() && SavedSelections().Count() == 1 && Rows() == QStringList{"Outline"}; }},
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the saved document's selections", {},
       [] {
         // The frame can be null while the file is still being opened, so it is tested before its
         // data is read.
         TDocumentFrame* frame = OnlyFrame();
         return frame && Unlocked() && frame->Data()->Selections().Count() == 1 &&
                frame->Data()->Selections().Get(0)->Name() == u"Outline" && Rows() == QStringList{"Outline"};
       }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

// The middle of the swatch at index in the view's first row.
QPoint SwatchPoint(const TOVTColorSetView& view, int index) {
  // Holds for the first row only: y ignores the index and x never wraps. With a pitch of 14, index
  // 3 gives x = 42 + 7 + 1 = 50 and y = 7 + 1 = 8.
  const int pitch = ColorSetSwatchPitch(view.SwatchSize());
  return {index * pitch + pitch / 2 + 1, pitch / 2 + 1};
}

// Sorts its own copy by red, then green, then blue, so two sets compare equal whatever order their
// colours came in. Red (255, 0, 0) goes before white (255, 255, 255): the reds tie and green
// decides. Duplicates stay, so an extra swatch still shows as a difference.
std::vector<TColorRGB8> Sorted(std::vector<TColorRGB8> colors) {
  std::sort(colors.begin(), colors.end(), [](const TColorRGB8& a, const TColorRGB8& b) {
    return std::tie(a.R, a.G, a.B) < std::tie(b.R, b.G, b.B);
  });
  return colors;
}

[[noreturn]] void RunColorSetRoad(const TRoot& root) {
  root.Apply();
  // Written by the click's action and read by its check, both by reference, so it has to live
  // outside the steps.
  TColorRGB8 clicked{};
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      {"Window > Color Set", [] { Click("MenuWindowPalettecolorset"); },
       [] {
         TColorSetFrame* palette = ColorSetPalette();
         // The next step clicks index 3, which needs at least four swatches.
         return palette && palette->isVisible() && palette->ColorSetView()->SwatchCount() > 3 && Unlocked();
       }},
      {"a click on the fourth swatch",
       [&] {
         TOVTColorSetView* view = ColorSetPalette()->ColorSetView();
         // The expected colour is read before the click, from the library and not from the view.
         clicked = Service<IColorSetLibrary>()->GetSwatch(3);
         const QPoint at = SwatchPoint(*view, 3);
         QTimer::singleShot(0, view, [view, at] { QTest::mouseClick(view, Qt::LeftButton, {}, at); });
       },
       [&] {
         auto* colors = MainWindow()->findChild<TColorsFrame*>();
         // The selector's colour is packed as alpha, red, green, blue with full alpha: red 255,
         // green 128, blue 0 becomes 0xFFFF8000.
         return colors && Service<IColors>()->GetActiveColor() == clicked &&
                colors->ColorSelector()->ForegroundColor() == (0xFF000000u | (uint32_t(clicked.R) << 16) |
                                                               (uint32_t(clicked.G) << 8) | clicked.B);
       }},
      {"a red layer over the white background",
       [] {
         TDocumentData& data = *OnlyFrame()->Data();
         // The colour's values run blue, green, red, alpha, so this is opaque red, the same red
         // the captured set is compared with.
         data.Layer().NewPixel(QStringLiteral("Red"), 400, 300, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 255, 255}, 100,
                               TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
         // The layer was put straight into the document data, so the frame is told here to rebuild
         // the whole area.
         OnlyFrame()->Update(WholeDocumentArea, TDocumentUpdateOption::Rebuild);
       },
       [] { return OnlyFrame()->Data()->Layer().Count() == 2; }},
      {"the palette's Capture Color Set...",
       [] {
         // Posted because the menu item opens a modal dialog that the check must answer. The popup
         // handler runs first, as when the menu is opened by hand; QAction::trigger does nothing
         // on a disabled item.
         QTimer::singleShot(0, ColorSetPalette(), [] {
           ColorSetPalette()->FramePopupMenuPopup();
           ColorSetPalette()->MenuCaptureNewSet()->trigger();
         });
       },
       [] {
         return TakeDialog("CaptureColorSetForm", [](QWidget& modal) {
           modal.findChild<TOVTTrackBarEdit*>(QStringLiteral("ToleranceEdit"))->SetValue(0);
           ClickOk(modal, "OKBtn");
         });
       }},
      {"the captured set", {},
       [] {
         // The set held more than three swatches before, so exactly two now shows that the capture
         // replaced them and did not add to them.
         const std::vector<TColorRGB8> swatches = Service<IColorSetLibrary>()->Swatches();
         return Unlocked() &&
                Sorted(swatches) == (std::vector<TColorRGB8>{TColorRGB8{.B = 0, .G = 0, .R = 255}, TColorRGB8{.B = 255, .G = 255, .R = 255}}) &&
                ColorSetPalette()->ColorSetView()->SwatchCount() == 2;
       }},
      FileExit(),
  };
  WalkRoadToExit(steps);
}

} // namespace SelectionsColorSetRoads

TEST(SelectionsPalette, SavesRenamesDuplicatesAndDeletesSavedSelections) {
  const TSharedRoot shared("VELMIRA_E2E_SELECTIONS_PALETTE_ROOT");
  const TRoot root = shared.Root();
  // The road ends its process, so it runs in a child process; the test passes only if that exits
  // with 0 and its error output matches the pattern.
  EXPECT_EXIT(SelectionsColorSetRoads::RunSelectionsRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}

TEST(ColorSetPalette, ASwatchBecomesTheMainColourAndCaptureFillsTheSet) {
  const TSharedRoot shared("VELMIRA_E2E_COLOR_SET_PALETTE_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(SelectionsColorSetRoads::RunColorSetRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit");
}
