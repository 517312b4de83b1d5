// The Edit menu in the real program: a selection copied in one document and pasted into
// another, the copy handed to the system clipboard, and the paste taken back by Undo, whose
// item names the step.

#include "commands/Velmira.Command.SelectAll.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "tests/e2e/Velmira.E2E.Kit.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Null while no document is active, so a condition that can run before File > New has finished
// must test the result first. ActiveLayerPixels and the steps after the first document dereference
// it directly.
TDocumentData* ActiveData() {
  const std::shared_ptr<IDocument> active = Service<IDocuments>()->GetActive();
  return active ? active->Data() : nullptr;
}

std::size_t DocumentCount() { return Service<IDocuments>()->GetAll().size(); }

// Reads the whole bitmap into one packed buffer. The corner passed to ReadTileData is inclusive,
// hence the minus ones, and rows follow each other without padding: 4 x 2 pixels of 4 bytes give
// 32 bytes with a stride of 16. Two results compare equal only when size and pixels both agree.
std::vector<uint8_t> PixelsOf(const TZTKBitmap& bitmap) {
  std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

std::vector<uint8_t> ActiveLayerPixels() { return PixelsOf(ActiveData()->Layer().Active()->Pixel()); }

// File > New, the new-document dialog taken as it opens, until count documents are open.
TRoadStep NewDocument(const char* name, std::size_t count) {
  return {name, [] { Click("MenuNewDocument"); },
          [count] {
            // The dialog appears only after the click, so it is answered here, in the condition
            // that is asked repeatedly, and not in the action.
            TakeNewDocumentDialog(ModalWindow());
            return DocumentCount() == count && ActiveData() && Unlocked();
          },
          [count] {
            // Clicks again only while the document is still missing. A surplus click would open
            // one document too many, and the equality above would then never hold.
            if (DocumentCount() < count && Unlocked())
              Click("MenuNewDocument");
          }};
}

[[noreturn]] void RunEditRoad(const TRoot& root) {
  root.Apply();
  // Filled by one step and read by later ones through reference captures, so they have to outlive
  // the walk over the steps.
  std::vector<uint8_t> copied;
  int32_t sourceWidth = 0, sourceHeight = 0;
  bool pasted = false, undone = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      NewDocument("File > New of the source", 1),
      {"everything selected",
       [] {
         Service<ICommandFactory>()->Execute(CommandNameToString(TCommandName::SelectAll),
                                             std::make_shared<TSelectAllCommandParameter>());
       },
       [] {
         TDocumentData* data = ActiveData();
         return data && data->Selection().IsPresent() && Unlocked();
       }},
      {"Edit > Copy", [] { Click("MenuEditCopy"); },
       [&] {
         // The content kind is tested before the cast below, because static_pointer_cast does not
         // check what the data really is.
         if (Service<IClipboard>()->GetContent() != TClipboardContent::Bitmap || !Unlocked())
           return false;
         const auto data = std::static_pointer_cast<TClipboardBitmapData>(Service<IClipboard>()->GetData());
         copied = PixelsOf(*data->Pixel);
         sourceWidth = ActiveData()->Width();
         sourceHeight = ActiveData()->Height();
         return true;
       }},
      // The system clipboard receives the copy flattened onto white: here all white.
      {"the copy on the system clipboard", {},
       [&] {
         const QImage image = QGuiApplication::clipboard()->image();
         // An image of another size, such as the 0 x 0 of an empty clipboard, means waiting on. A
         // wrong colour at the right size fails at once.
         if (image.size() != QSize(sourceWidth, sourceHeight))
           return false;
         if (image.pixel(0, 0) != qRgb(255, 255, 255))
           FailRoad("the copy on the system clipboard", QStringLiteral("the first pixel is %1").arg(image.pixel(0, 0), 0, 16));
         return true;
       }},
      NewDocument("File > New of the target", 2),
      {"Edit > Paste", [] { Click("MenuEditPaste"); },
       [&] {
         if (DocumentCount() != 2 || ActiveData()->Layer().Count() != 2 || !Unlocked())
           return false;
         // Judged only once the second layer exists. The paste makes its layer the active one, so
         // that layer's pixels are compared with those taken at Edit > Copy.
         if (ActiveLayerPixels() != copied)
           FailRoad("Edit > Paste", QStringLiteral("the new layer holds other pixels than those copied"));
         pasted = true;
         return true;
       },
       [] {
         if (Unlocked())
           Click("MenuEditPaste");
       }},
      {"Edit > Undo names the paste",
       [] {
         OpenMenusOf(MenuItem("MenuEditUndo"));
         // Read before the click, since undoing uses up the step that the caption names.
         const QString caption = MenuItem("MenuEditUndo")->text();
         if (caption != QStringLiteral("Undo: Paste"))
           FailRoad("Edit > Undo names the paste", QStringLiteral("the item reads \"%1\"").arg(caption));
         Click("MenuEditUndo");
       },
       [&] {
         if (ActiveData()->Layer().Count() != 1 || !Unlocked())
           return false;
         undone = true;
         return true;
       }},
      // Nothing here is worth keeping: the documents are left without the save question.
      {"the documents set aside",
       [] {
         for (const std::shared_ptr<IDocument>& document : Service<IDocuments>()->GetAll())
           document->Data()->SetModified(false);
       },
       [] { return true; }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s pasted %d undone %d\n", code, at, int(pasted), int(undone));
  // Leaves without running destructors or exit handlers. Code 0 needs a completed walk and both
  // flags; anything else gives 3.
  std::_Exit(code == 0 && pasted && undone ? 0 : 3);
}

} // namespace

// The death test checks the exit code and matches its pattern against the line RunEditRoad prints
// to the error output, so the wording must change in both places together. Statements ahead of
// EXPECT_EXIT run in the driver and again in the re-executed child.
TEST(Entry, ASelectionCopiedInOneDocumentPastesIntoAnotherAndUndoTakesItBack) {
  const TRoot root;
  EXPECT_EXIT(RunEditRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit pasted 1 undone 1");
}
