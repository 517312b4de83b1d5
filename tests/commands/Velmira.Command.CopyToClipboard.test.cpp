/*
 * Runs the copy command on small layered documents and checks what lands on the clipboard, how
 * much memory was asked for and that the document stays as it was. The fixture builds a new
 * command for each call, but hands every one the same Clipboard, Check, Localization and Progress.
 * Counters and limits set on these therefore carry over from one run to the next inside a test,
 * and the order of the steps matters.
 */
#include "commands/Velmira.Command.CopyToClipboard.h"

#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class CopyToClipboard : public TDocumentCommandTest {
protected:
  std::shared_ptr<TCopyToClipboardCommand> NewCommand() {
    return std::make_shared<TCopyToClipboardCommand>(Clipboard, Check, Localization, Progress);
  }
  static TCommandParameterPtr Parameter(TCopyToClipboardSource source) {
    return std::make_shared<TCopyToClipboardCommandParameter>(source);
  }
};

TEST_F(CopyToClipboard, PutsTheSelectedPartOfTheLayerOrDocumentOnTheClipboardAndChangesNothing) {
  for (const TCopyToClipboardSource source : {TCopyToClipboardSource::ActiveLayer, TCopyToClipboardSource::Document}) {
    auto document = Open(1 + int32_t(source), 40, 30, TZTKColorMode::RGB16);
    TDocumentData& data = *document->Data();
    // Reaches past the layer's right edge (22): the layer's part is narrower.
    Select(data, {10, 5, 30, 15}, 6);
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(source)));
    // The selection is 20 by 10. The document source yields all of it, while the layer ends at 22
    // and yields 22 - 10 = 12 columns. At 8 bytes per RGBA16 pixel the memory check sees 20 * 10 *
    // 8 = 1600 or 12 * 10 * 8 = 960.
    const int64_t width = source == TCopyToClipboardSource::Document ? 20 : 12;
    EXPECT_EQ(Check->LastRequired, width * 10 * 8);
    ASSERT_EQ(Clipboard->GetContent(), TClipboardContent::Bitmap);
    auto& copied = static_cast<TClipboardBitmapData&>(*Clipboard->GetData());
    EXPECT_EQ(copied.Pixel->Width(), width);
    EXPECT_EQ(copied.Pixel->ColorFormat(), TZTKColorFormat::RGBA16);
    EXPECT_SAME_STATE(CaptureState(data), before);
    EXPECT_EQ(data.History().EntryIndex(), 0);
  }
  // One hide per run; the counter spans both passes of the loop.
  EXPECT_EQ(Progress->Hides, 2);
}

TEST_F(CopyToClipboard, AGroupLayerPutsNothingAndARefusingClipboardStillAnswersTrue) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  Select(data, {1, 1, 9, 9}, 2);
  data.Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, 2);
  EXPECT_TRUE(Run(*NewCommand(), document, Parameter(TCopyToClipboardSource::ActiveLayer)));
  // True does not mean that something was copied: for a group the clipboard is not even asked.
  EXPECT_EQ(Clipboard->SetCount, 0);
  EXPECT_EQ(Clipboard->GetContent(), TClipboardContent::None);
  Clipboard->Refuse = true;
  EXPECT_TRUE(Run(*NewCommand(), document, Parameter(TCopyToClipboardSource::Document)));
  // The refused attempt is counted as well, so the count goes from 0 to 1.
  EXPECT_EQ(Clipboard->SetCount, 1);
}

TEST_F(CopyToClipboard, RefusesWithoutASelectionInAProtectedRecordingAndForBadSources) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TCopyToClipboardSource::Document)),
            TCanExecuteResult::NotSupported);
  Select(data, {1, 1, 9, 9}, 2);
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TCopyToClipboardSource(2))),
            TCanExecuteResult::InvalidParameter);
  // The 8 by 8 selection needs 256 bytes at 4 per pixel; a need equal to the limit is already too
  // much.
  Check->MemoryLimit = 8 * 8 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TCopyToClipboardSource::Document)),
            TCanExecuteResult::OutOfMemory);
  // Lifted first, so that the next refusal comes from the protection and not from memory.
  Check->MemoryLimit = std::numeric_limits<int64_t>::max();
  data.Events().Protection().ProtectFull();
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(TCopyToClipboardSource::Document)),
            TCanExecuteResult::NotSupported);
  EXPECT_EQ(uint8_t(Replayed(TCopyToClipboardCommandParameter(TCopyToClipboardSource::Document))->Source), 1);
}

} // namespace
