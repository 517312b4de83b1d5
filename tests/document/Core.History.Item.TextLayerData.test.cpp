/*
 * Checks how a text layer's font settings and lines are recorded before an edit and put back on
 * undo and redo. The usual path is AddText() for a known state, a push, Type() to overwrite it,
 * then a restore. Other tests cover repeated pushes, layers that hold no text and rendering on
 * restore. Warnings are compared through a log capture, which has to exist before the calls that
 * log.
 */
#include "document/Core.History.Item.TextLayerData.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.History.h"
#include "engine/ZTK.Document.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TextLayerDataTest : public TDocumentTest {
protected:
  // The pixel layer goes in first and takes index 0, which gives a test a layer of the wrong kind
  // to push. The new text layer becomes the active one and is fetched from there.
  TTextLayer* AddText() {
    NewDocument();
    AddPixel();
    Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
    auto* text = dynamic_cast<TTextLayer*>(Layers().Active());
    text->SetFontName(QStringLiteral("Test Sans"));
    text->SetFontSize(24);
    text->TextData() = {QStringLiteral("Hello"), QStringLiteral("World")};
    return text;
  }

  // Moves all ten settings away from what AddText() leaves, so a setting the record misses shows
  // up as a wrong value after undo.
  static void Type(TTextLayer* text) {
    text->SetFontName(QStringLiteral("Other"));
    text->SetFontSize(9);
    text->SetFontStyle(TLayerFontStyle::BoldItalic);
    text->SetFontOptions({TLayerFontOption::Underline});
    text->SetFontColor({1, 2, 3});
    text->SetFontLeading(150);
    text->SetFontTracking(-4);
    text->TextData() = {QStringLiteral("Typed")};
    text->SetTextAlignment(TLayerTextAlignment::Right);
    text->SetDisplacement(7);
  }
};

TEST_F(TextLayerDataTest, UndoOfTypingBringsBackSettingsAndLinesWithoutRendering) {
  TTextLayer* text = AddText();
  THistoryItem* item = Doc->History().BeginAdd(QStringLiteral("Type"), THistoryEntryKind::TextTool);
  // Pushed before Type(), so the item holds the old text. The same entry later serves redo, which
  // must bring back the typed values.
  item->TextLayerData().Push(text);
  Type(text);
  Doc->History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Doc->History().StepBack(options));
  EXPECT_EQ(text->FontName(), QStringLiteral("Test Sans"));
  EXPECT_EQ(text->FontSize(), 24);
  EXPECT_EQ(text->FontStyle(), TLayerFontStyle::Regular);
  // AddText() sets only the font name, size and lines; the other expected values are those a new
  // text layer starts with.
  EXPECT_EQ(text->FontOptions(), TLayerFontOptions{TLayerFontOption::AntiAlias});
  EXPECT_EQ(text->FontColor(), (TColorRGB8{0, 0, 0}));
  EXPECT_EQ(text->FontLeading(), 100);
  EXPECT_EQ(text->FontTracking(), 0);
  EXPECT_EQ(text->TextData(), (QStringList{QStringLiteral("Hello"), QStringLiteral("World")}));
  EXPECT_EQ(text->TextAlignment(), TLayerTextAlignment::Left);
  EXPECT_EQ(text->Displacement(), 0);
  // Without RenderOnPop the pixels stay as they are, so there is no area to repaint even though
  // the text changed.
  EXPECT_TRUE(options.Area.IsEmpty());
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Repaint);
  ASSERT_TRUE(Doc->History().StepForward(options));
  EXPECT_EQ(text->FontName(), QStringLiteral("Other"));
  EXPECT_EQ(text->TextData(), QStringList{QStringLiteral("Typed")});
  EXPECT_EQ(text->Displacement(), 7);
}

TEST_F(TextLayerDataTest, FirstPushWinsSilentlyAndOtherLayersAreRefused) {
  TTextLayer* text = AddText();
  THistoryItem item;
  TLoggerCapture log(false);
  item.TextLayerData().Push(text);
  text->TextData() = {QStringLiteral("Second")};
  // The layer's ID is already recorded, so this push changes neither the lines nor the options,
  // and it logs nothing.
  item.TextLayerData().Push(text, {TTextDataItemOption::RenderOnPop});
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(item.TextLayerData().Item(text->ID())->TextData.first(), QStringLiteral("Hello"));
  EXPECT_TRUE(item.TextLayerData().Item(text->ID())->Options.IsEmpty());
  // A pixel layer and a null pointer are both refused with the same warning, one line for each
  // push.
  item.TextLayerData().Push(Layers().GetLayer(0));
  item.TextLayerData().Push(nullptr);
  const TLoggedLine pushed{TZTKLoggerSeverity::Warning, "{THistoryItemTextLayerDataData} Invalid layer pushed"};
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{pushed, pushed}));
}

TEST_F(TextLayerDataTest, ALayerTurnedIntoPixelsIsNotTouched) {
  TTextLayer* text = AddText();
  THistoryItem item;
  item.TextLayerData().Push(text);
  // The object stays a TTextLayer but its style is now Pixel, and the conversion empties its
  // lines. The record must not be applied to it.
  ASSERT_TRUE(text->ConvertTo(TLayerStyle::Pixel));
  TLoggerCapture log(false);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  // Applying the record would have brought Hello and World back.
  EXPECT_TRUE(text->TextData().isEmpty());
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{{TZTKLoggerSeverity::Warning,
                                                    "{THistoryItemTextLayerDataData} Invalid layer popped"}}));
}

// Rendering belongs to the text layer: the pop restores the text, then asks it to render,
// whose failure passes on with every update closed.
TEST_F(TextLayerDataTest, RenderOnPopRendersTheRestoredText) {
  TTextLayer* text = AddText();
  THistoryItem item;
  item.TextLayerData().Push(text, {TTextDataItemOption::RenderOnPop});
  Type(text);
  // The exception comes from the render step, after the text has been restored, so the lines
  // checked next are already the old ones.
  EXPECT_THROW(item.Restore(*Doc, nullptr, TRestoreDirection::Back), EInvalidOperation);
  EXPECT_EQ(text->TextData(), (QStringList{QStringLiteral("Hello"), QStringLiteral("World")}));
  // A count above zero would mean that the exception left an update open on the document or the
  // layer.
  EXPECT_EQ(Doc->Data().UpdateCount(), 0);
  EXPECT_EQ(text->UpdateCount(), 0);
}

}  // namespace
