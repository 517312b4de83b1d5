/*
 * Runs the paste command on small open documents and checks where the pixels land, how much memory
 * is asked for and when the paste is refused. A test puts data on the shared Clipboard, captures
 * the document, runs a new command and compares a second capture with the first through undo and
 * redo. The Check fake carries limits into the command and the last amount asked for back out, so
 * limits are set before CanExecute and LastRequired is read after it.
 */
#include "commands/Velmira.Command.PasteFromClipboard.h"

#include "document/Velmira.ClipboardData.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class PasteFromClipboard : public TDocumentCommandTest {
protected:
  std::shared_ptr<TPasteFromClipboardCommand> NewCommand() {
    return std::make_shared<TPasteFromClipboardCommand>(Clipboard, Check, Localization, Progress, nullptr);
  }
  static TCommandParameterPtr Parameter() { return std::make_shared<TPasteFromClipboardCommandParameter>(); }
  // Pixels of width x height at (x, y) of a 40 x 30 document, patterned.
  void PutPixels(int32_t width, int32_t height, TZTKColorFormat format, int32_t x = 3, int32_t y = 4) {
    auto data = std::make_shared<TClipboardBitmapData>();
    // With a zero size the bitmap is left without pixels but still goes on the clipboard, which is
    // a different case from a clipboard that holds nothing.
    if (width > 0 && height > 0) {
      data->Pixel->SetSize(width, height, format);
      PaintPattern(*data->Pixel, 77);
    }
    // Right and bottom are exclusive: 12 x 7 at (3, 4) gives {3, 4, 15, 11}, the rectangle the
    // pasted layer must take.
    data->Location = {x, y, x + width, y + height};
    // Copied from a document of the size the tests open: it goes back to its place.
    data->BoxWidth = 40;
    data->BoxHeight = 30;
    Clipboard->SetData(data);
  }
};

TEST_F(PasteFromClipboard, LandsAboveTheActiveLayerAsTheNextLayerAndUndoRestoresTheActiveLayer) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.Layer().NewPixel(QStringLiteral("Layer 2"), 5, 5, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, 2);
  data.Layer().NewPixel(QStringLiteral("Layer 3"), 5, 5, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, 3);
  // Index 2 is active while another layer lies above it, so a paste that simply went to the top
  // would land at 4 instead of 3.
  data.Layer().SetActiveIndex(2);
  PutPixels(12, 7, TZTKColorFormat::RGBA8);
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  EXPECT_EQ(Check->LastRequired, 12 * 7 * 4);
  const TDocumentState after = CaptureState(data);
  ASSERT_EQ(after.Layers.size(), 5u);
  EXPECT_EQ(after.ActiveLayer, 3);
  // The count is read after the paste, so the number in the name includes the pasted layer itself.
  EXPECT_EQ(after.Layers[3].Name, QStringLiteral("Layer %1").arg(data.Statistics().PixelLayerCount()));
  EXPECT_EQ(after.Layers[3].Location, (TFloatRect{3, 4, 15, 11}));
  EXPECT_EQ(after.Layers[3].Pixel.Bytes, StateOf(*static_cast<TClipboardBitmapData&>(*Clipboard->GetData()).Pixel).Bytes);
  EXPECT_EQ(LastCaption(data), QStringLiteral("Paste"));
  EXPECT_TRUE(data.Modified());
  // The pasted layer came, active, in an entry, and shows where it lies.
  using Part = TDocumentChange;
  const TDocumentChanges changes = Published.Last();
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{Part::LayerAdded, Part::ActiveLayer, Part::History, Part::Pixels}));
  EXPECT_EQ(changes.Area(), (TRect{3, 4, 15, 11}));
  ExpectUndoRedo(data, before, after);
}

TEST_F(PasteFromClipboard, ACutPastedBackIntoADeepDocumentKeepsItsImpasto) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB16);
  TDocumentData& data = *document->Data();
  data.Layer().GetLayer(1)->AddImpasto();
  data.Selection().CreateMask({4, 5, 10, 9}, ZTKChannel16Full);
  Clipboard->SetData(CopyLayerToClipboardData(data, data.Layer().GetLayer(1)));
  const TDocumentState before = CaptureState(data);
  ASSERT_TRUE(Run(*NewCommand(), document, Parameter()));
  // The mask spans 6 x 4 pixels at 8 bytes each in RGBA16, which is 192 bytes; with impasto the
  // need doubles to 384.
  EXPECT_EQ(Check->LastRequired, 6 * 4 * 8 * 2);
  ASSERT_TRUE(data.Layer().Active()->HasImpasto());
  EXPECT_EQ(data.Layer().Active()->Pixel().ColorFormat(), TZTKColorFormat::RGBA16);
  ExpectUndoRedo(data, before, CaptureState(data));
}

TEST_F(PasteFromClipboard, RefusesAnEmptyClipboardEmptyPixelsAndOversizedPixels) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  PutPixels(0, 0, TZTKColorFormat::RGBA8);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::NotSupported);
  Check->MaxSide = 25000;
  PutPixels(25001, 2, TZTKColorFormat::RGBA8);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::SizeNotSupported);
  PutPixels(100, 100, TZTKColorFormat::RGBA8);
  // The limit equals the need of 40,000 bytes exactly and the paste is already refused: the need
  // must stay below the limit.
  Check->MemoryLimit = 100 * 100 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::OutOfMemory);
  Clipboard->SetData(std::make_shared<TClipboardTextData>());
  Check->MemoryLimit = std::numeric_limits<int64_t>::max();
  // Text is judged by a layer of the document's size, 40 x 30 x 4 = 4,800 bytes. CanExecute
  // accepts it, yet Run returns false for this default-made text, so acceptance does not promise a
  // layer; the document and its history must then be untouched.
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter()), TCanExecuteResult::Ok);
  EXPECT_EQ(Check->LastRequired, 40 * 30 * 4);
  EXPECT_FALSE(Run(*NewCommand(), document, Parameter()));
  EXPECT_SAME_STATE(CaptureState(data), before);
  EXPECT_EQ(data.History().EntryIndex(), 0);
}

} // namespace
