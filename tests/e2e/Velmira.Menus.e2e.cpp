// The Document, Layer, Select and Filter menus in the real program: a painted document inverted
// by the program's own filter from Filter > Adjust > Invert as one undo step and inverted back
// by Filter > Last Filter, its canvas turned a quarter, a new layer painted, flipped and merged
// down, everything selected, and the document saved and opened again as the menus left it.

#include "commands/Velmira.Command.MergeLayerDown.h"
#include "commands/Velmira.Command.MirrorLayer.h"
#include "commands/Velmira.Command.RotateDocument.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "document/Core.History.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "tests/e2e/Velmira.E2E.DialogKit.h"
#include "ui/controls/OVT.FMX.Dialogs.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.WindowItem.h"

#include <QLineEdit>

namespace {

// Null while OnlyFrame() gives no frame, so a caller that can run with no document open has to
// test the result.
TDocumentData* ActiveData() {
  TDocumentFrame* frame = OnlyFrame();
  return frame ? frame->Data() : nullptr;
}

// The -1 for no document can't be mistaken for a real count.
int32_t HistoryEntries() { return ActiveData() ? ActiveData()->History().EntryCount() : -1; }

// The object name of the Filter menu's entry captioned so.
QByteArray FilterEntry(const QString& caption) {
  // findChildren searches the whole object tree below the menu, so entries inside submenus such as
  // Adjust are reached too.
  const QMenu* filter = MainWindow()->findChild<QMenu*>(QStringLiteral("MenuFilter"));
  for (const QAction* item : filter ? filter->findChildren<QAction*>() : QList<QAction*>()) {
    // An action that only opens a submenu is passed over, even if its caption matches.
    if (item->text() == caption && !item->menu())
      return item->objectName().toLatin1();
  }
  // An empty name means the entry was not found; the road's "the painting kept" step waits until
  // it is not empty.
  return {};
}

// Every colour channel of the layer turned to its opposite.
TPaintedLayer Inverted(TPaintedLayer layer) {
  for (std::size_t i = 0; i < layer.Pixels.size(); ++i) {
    // With four or more bytes a pixel, only the first three are inverted: at Bpp 4, byte 4 (4 % 4
    // = 0) goes from 200 to 55, while byte 7 (remainder 3) is kept. Below four, every byte is
    // inverted.
    if (layer.Bpp < 4 || i % std::size_t(layer.Bpp) < 3)
      layer.Pixels[i] = uint8_t(255 - layer.Pixels[i]);
  }
  return layer;
}

// The layer with each row's pixels in reverse order.
TPaintedLayer Mirrored(TPaintedLayer layer) {
  const std::size_t bpp = std::size_t(layer.Bpp);
  // Rows are read from this copy because the loop overwrites the layer. In a row of 4, x = 0 takes
  // pixel 3 and x = 3 takes pixel 0, which would already be replaced if read in place.
  const std::vector<uint8_t> source = layer.Pixels;
  for (int32_t y = 0; y < layer.Height; ++y)
    for (int32_t x = 0; x < layer.Width; ++x)
      std::copy_n(&source[(std::size_t(y) * layer.Width + (layer.Width - 1 - x)) * bpp], bpp,
                  &layer.Pixels[(std::size_t(y) * layer.Width + x) * bpp]);
  return layer;
}

// Blank means that every byte equals the first, so a buffer of zeros and one of 255s both count.
// An empty buffer is blank as well, and its first byte is then never read.
bool Blank(const TPaintedLayer& layer) {
  return std::all_of(layer.Pixels.begin(), layer.Pixels.end(), [&](uint8_t value) { return value == layer.Pixels[0]; });
}

// Clicks the item until what it runs is done: a click that came while the interface was still
// held is refused, and the menus are refreshed before each try.
TRoadStep MenuStep(const char* name, std::function<QByteArray()> item, std::function<bool()> done) {
  // The name is looked up anew for each click. The retry asks done() first, since a second click
  // after success would run the command again, turning an inverted picture back for instance. So
  // done() is called from two places and must stand being repeated.
  return {name, [item] { Click(item().constData()); }, done,
          [item, done] {
            if (Unlocked() && !done())
              Click(item().constData());
          },
          3000, 120000};
}

// For items with a fixed object name. Only the pointer is captured, so the text must outlive the
// step, as a string literal does.
TRoadStep MenuStep(const char* name, const char* item, std::function<bool()> done) {
  return MenuStep(name, [item] { return QByteArray(item); }, std::move(done));
}

// The caller's counter is held by reference and must live as long as the step. It is set just
// before the drag, and the check then waits for exactly one more history entry.
TRoadStep Stroke(const char* name, int32_t& entries) {
  return {name,
          [&entries] {
            entries = HistoryEntries();
            QWidget& viewer = OnlyFrame()->DocumentViewer();
            // In a viewer of 800 by 600 this drags from (100, 200) to (300, 300). The slant
            // matters for the later flip, as a level line could look the same mirrored.
            DragAcross(viewer, QPoint(viewer.width() / 8, viewer.height() / 3),
                       QPoint(viewer.width() * 3 / 8, viewer.height() / 2), 20);
          },
          [&entries, name] {
            if (HistoryEntries() != entries + 1 || !Unlocked())
              return false;
            // The history entry exists by now, so a uniform layer is reported as a failure instead
            // of being waited on.
            if (Blank(ReadLayer(*OnlyFrame())))
              FailRoad(name, QStringLiteral("the layer stayed blank"));
            return true;
          }};
}

// The steps share the locals below by reference, each leaving values for later ones, so their
// order matters. The function never returns: it ends the process with the verdict as exit code.
[[noreturn]] void RunMenusRoad(const TRoot& root) {
  root.Apply();
  const QString path = root.In("tmp") + QStringLiteral("/menus.vmd");
  int32_t entries = 0, width = 0, height = 0;
  TPaintedLayer painted, flipped;
  bool repeated = false, reopened = false;
  const auto invertEntry = [] { return FilterEntry(QStringLiteral("Invert")); };
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      FileNew(),
      Stroke("the stroke on the background", entries),
      {"the painting kept", {},
       [&] {
         painted = ReadLayer(*OnlyFrame());
         // The base count for both filter steps: if it is 2 here, Invert must bring it to 3 and
         // Last Filter to 4.
         entries = HistoryEntries();
         return !invertEntry().isEmpty();
       }},
      MenuStep("Filter > Adjust > Invert", invertEntry,
               [&] {
                 return Unlocked() && HistoryEntries() == entries + 1 &&
                        ReadLayer(*OnlyFrame()).Pixels == Inverted(painted).Pixels;
               }),
      {"Last Filter names Invert", {},
       [] {
         OpenMenusOf(MenuItem("MenuFilterLastFilter"));
         return MenuItem("MenuFilterLastFilter")->text() == QStringLiteral("Invert");
       }},
      MenuStep("Filter > Last Filter", "MenuFilterLastFilter",
               [&] {
                 // Inverting twice restores each byte (200, 55, 200), so the pixels must equal the
                 // painting again. The count of two more entries tells a second filter run from an
                 // undo.
                 repeated = Unlocked() && HistoryEntries() == entries + 2 &&
                            ReadLayer(*OnlyFrame()).Pixels == painted.Pixels;
                 return repeated;
               }),
      {"the size kept", {},
       [&] {
         width = ActiveData()->Width();
         height = ActiveData()->Height();
         // The rotation is recognised by width and height changing places, which a square document
         // could not show.
         return width != height;
       }},
      MenuStep("Document > Rotate Canvas > 90\u00B0 CW", "MenuDocumentRotate90CW",
               [&] { return Unlocked() && ActiveData()->Width() == height && ActiveData()->Height() == width; }),
      MenuStep("Layer > New > New Layer...", "LayerNewPixel",
               [] {
                 // The new-layer dialog is confirmed with its proposed values.
                 if (auto* form = qobject_cast<QDialog*>(ModalWindow());
                     form && form->objectName() == QLatin1String("NewPixelLayerForm"))
                   form->done(QDialog::Accepted);
                 // Index 1 must be active so that the next stroke lands on the new layer and not
                 // on the background.
                 return Unlocked() && ActiveData()->Layer().Count() == 2 && ActiveData()->Layer().ActiveIndex() == 1;
               }),
      Stroke("the stroke on the new layer", entries),
      {"the new layer kept", {},
       [&] {
         // From here on painted holds the new layer, the reference for the flip; the first
         // painting is no longer needed.
         painted = ReadLayer(*OnlyFrame());
         return true;
       }},
      MenuStep("Layer > Flip Horizontal", "MenuLayerFlipHorizontal",
               [&] { return Unlocked() && ReadLayer(*OnlyFrame()).Pixels == Mirrored(painted).Pixels; }),
      MenuStep("Layer > Merge Down", "MenuLayerMergeDown", [&] {
        if (!Unlocked() || ActiveData()->Layer().Count() != 1)
          return false;
        // Despite its name, this keeps the merged result, which the reopened file is compared
        // with.
        flipped = ReadLayer(*OnlyFrame());
        return true;
      }),
      MenuStep("Select > All", "MenuSelectAll", [] { return Unlocked() && ActiveData()->Selection().IsPresent(); }),
      FileSaveAs(path),
      FileSaved(path),
      FileClose(),
      FileOpen(path),
      {"the saved document", {},
       [&] {
         TDocumentData* data = ActiveData();
         if (!data || !Unlocked())
           return false;
         // Exactly one of each, so a command that a repeated click had run twice would show here.
         const bool recorded = CountEvents<TRotateDocumentCommandParameter>(*data) == 1 &&
                               CountEvents<TMirrorLayerCommandParameter>(*data) == 1 &&
                               CountEvents<TMergeLayerDownCommandParameter>(*data) == 1 &&
                               CountEvents<TSelectAllCommandParameter>(*data) == 1;
         std::fprintf(stderr, "reopened %d x %d, %d layers, %d events, recorded %d\n", data->Width(), data->Height(),
                      data->Layer().Count(), int(data->Events().Count()), int(recorded));
         // Width and height are compared crosswise because the canvas was turned before saving. A
         // mismatch doesn't stop the road; it leaves reopened false, which the exit code reports.
         reopened = recorded && data->Width() == height && data->Height() == width && data->Layer().Count() == 1 &&
                    ReadLayer(*OnlyFrame()).Pixels == flipped.Pixels;
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s repeated %d reopened %d\n", code, at, int(repeated), int(reopened));
  // Walking all steps is not enough: a false flag also gives 3. _Exit ends the process without
  // running destructors or exit handlers.
  std::_Exit(code == 0 && repeated && reopened ? 0 : 3);
}

bool LayersShown() { return Service<IPalettes>()->GetVisible(QStringLiteral("layers")); }

// The Window menu's item of the layers palette, clicked until the palette shows as wanted.
TRoadStep ToggleLayers(const char* name, bool& shown) {
  // The bool is the wanted state, not a result: hidden is passed as false and shown as true, and
  // neither is changed here.
  return MenuStep(name, "MenuWindowPalettelayers", [&shown] { return Unlocked() && LayersShown() == shown; });
}

[[noreturn]] void RunWindowRoad(const TRoot& root) {
  root.Apply();
  const QString typed = QStringLiteral("Road/1");
  // The layout is looked up under this name, with the typed slash turned into an underscore.
  const QString saved = QStringLiteral("Road_1");
  bool shownAtStart = true, hidden = false, shown = true, restored = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the layers palette shown", [] { Service<IPalettes>()->SetVisible(QStringLiteral("layers"), true); },
       [&] {
         // The toggles need a known start, because the same item hides a visible palette and shows
         // a hidden one.
         shownAtStart = LayersShown();
         return shownAtStart;
       }},
      {"its Window item reads Hide Layers", {},
       [] {
         OpenMenusOf(MenuItem("MenuWindowCloseAll"));
         return MenuItem("MenuWindowPalettelayers") &&
                MenuItem("MenuWindowPalettelayers")->text() == QStringLiteral("Hide Layers");
       }},
      ToggleLayers("Window > Hide Layers", hidden),
      MenuStep("Window > Arrange Palettes > Save Layout...", "MenuWindowSaveLayout",
               [&] {
                 // The check itself answers the name dialog while it is open; a later call then
                 // finds the saved layout.
                 if (auto* form = qobject_cast<TInputQueryForm*>(ModalWindow())) {
                   form->Edits.front()->setText(typed);
                   form->done(ModalResult::OK);
                 }
                 return Unlocked() && Service<IPalettesLayoutLibrary>()->IndexOf(saved) >= 0;
               }),
      ToggleLayers("Window > Show Layers", shown),
      MenuStep("Window > Arrange Palettes > Road_1",
               [saved] { return TMenuHelperWindowItem::LayoutItemName(saved).toLatin1(); },
               [&] {
                 // The layout was saved with the palette hidden and the palette was shown again
                 // afterwards, so finding it hidden proves the layout was applied.
                 restored = Unlocked() && !LayersShown();
                 return restored;
               }),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s restored %d\n", code, at, int(restored));
  std::_Exit(code == 0 && restored ? 0 : 3);
}

} // namespace

TEST(Entry, WindowMenuItemsHideAndShowAPaletteAndASavedLayoutPutsThePalettesBack) {
  const TRoot root;
  // The road runs in a child process, so its _Exit doesn't end the test program. The text is
  // matched against the child's stderr, and the exit code must be 0 as well.
  EXPECT_EXIT(RunWindowRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit restored 1");
}

TEST(Entry, TheDocumentLayerSelectAndFilterMenusChangeTheDocumentAsTheirCommandsDo) {
  const TRoot root;
  EXPECT_EXIT(RunMenusRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit repeated 1 reopened 1");
}
