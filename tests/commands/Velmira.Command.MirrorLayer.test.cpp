/*
 * Mirrors a single layer across the canvas, moving its rectangle and flipping its colour and
 * impasto bitmaps together. OpenWide builds the document that the tests share: a small layer
 * placed off centre on a larger canvas, so that a flip in place and a flip across the canvas give
 * different results. The remaining checks cover the dropped selection, the memory estimate, the
 * refusals and the streamed parameter.
 */
#include "commands/Velmira.Command.MirrorLayer.h"

#include "tests/commands/Velmira.Commands.LayerContentKit.h"

#include <gtest/gtest.h>

namespace {

class MirrorLayer : public TLayerContentCommandTest {
protected:
  std::shared_ptr<TMirrorLayerCommand> NewCommand() {
    return std::make_shared<TMirrorLayerCommand>(Localization, Estimates, Progress);
  }
  static TCommandParameterPtr Parameter(int32_t index, TBitmapMirrorKind kind) {
    return std::make_shared<TMirrorLayerCommandParameter>(index, kind);
  }

  // A 400 x 300 document whose top layer is 100 x 50 at (10, 20), with impasto.
  std::shared_ptr<TRecordingDocument> OpenWide() {
    // The canvas has different width and height, and so has the layer, so mixing up the two axes
    // shows in the result.
    auto document = OpenLayered(1, TZTKColorMode::RGB8, 400, 300);
    TPixelLayer& layer = AddPatterned(*document->Data(), QStringLiteral("Flip"), {10, 20, 110, 70}, 77, false);
    layer.AddImpasto();
    PaintPattern(layer.Impasto(), 78);
    return document;
  }
  // The layers of the standard document end at LayerCount - 1, so the added one gets index
  // LayerCount, and Top + 1 is the first index that does not exist.
  static constexpr int32_t Top = LayerCount;
};

TEST_F(MirrorLayer, EachKindMovesTheLayerToItsMirroredPlaceAndFlipsItsBitmaps) {
  const struct {
    TBitmapMirrorKind Kind;
    const char* Caption;
    // The mirrored edges are the canvas size minus the opposite edges. Horizontal: 400 - 110 = 290
    // and 400 - 10 = 390, rows unchanged. Vertical: 300 - 70 = 230 and 300 - 20 = 280, columns
    // unchanged.
    TFloatRect Place;
  } cases[] = {{TBitmapMirrorKind::Horizontal, "Flip layer horizontal", {290, 20, 390, 70}},
               {TBitmapMirrorKind::Vertical, "Flip layer vertical", {10, 230, 110, 280}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption);
    auto document = OpenWide();
    TDocumentData& data = *document->Data();
    // This reference is read again after the command, so the flip has to change this very layer
    // and not put another in its place.
    const TPixelLayer& layer = *data.Layer().GetLayer(Top);
    const auto corner = PixelAt<TColorRGBA8>(layer.Pixel(), 0, 0);
    const auto relief = PixelAt<TColorImp8>(layer.Impasto(), 0, 0);
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(Top, c.Kind)));
    EXPECT_EQ(layer.Location(), c.Place);
    const bool across = c.Kind == TBitmapMirrorKind::Horizontal;
    // The first pixel of a 100 x 50 bitmap lands in column 99 when flipped across, or in row 49
    // when flipped upside down.
    EXPECT_EQ(PixelAt<TColorRGBA8>(layer.Pixel(), across ? 99 : 0, across ? 0 : 49), corner);
    // The relief must move with the colour, or the impasto would no longer lie under the strokes
    // it belongs to.
    EXPECT_EQ(PixelAt<TColorImp8>(layer.Impasto(), across ? 99 : 0, across ? 0 : 49), relief);
    EXPECT_EQ(LastCaption(data), QString::fromLatin1(c.Caption));
    EXPECT_TRUE(data.Modified());
    // The layer's old and new places both show anew.
    EXPECT_TRUE(Published.Last().Has(TDocumentChange::LayerPixels, layer.ID()));
    ExpectUndoRedo(data, before, CaptureState(data));
  }
}

TEST_F(MirrorLayer, TheSelectionGoesAndUndoBringsBackOnlyWhatWasThere) {
  for (bool selected : {true, false}) {
    SCOPED_TRACE(selected);
    auto document = OpenWide();
    TDocumentData& data = *document->Data();
    if (selected) Select(data, {30, 30, 90, 60}, 5);
    const TDocumentState before = CaptureState(data);
    ASSERT_TRUE(Run(*NewCommand(), document, Parameter(Top, TBitmapMirrorKind::Horizontal)));
    EXPECT_FALSE(data.Selection().IsPresent());
    // The record is made just when there was a selection, so undo cannot conjure up an empty one.
    EXPECT_EQ(RecordedKinds(data).contains(QStringLiteral("SelectionData")), selected);
    const int64_t mask = selected ? 60 * 30 : 0;
    // 4 bytes a pixel for colour and 3 for impasto make 20000 + 15000 = 35000. The selection 30 ..
    // 90 by 30 .. 60 adds one byte for each of its 1800 pixels, 36800 in all.
    EXPECT_EQ(Estimates->Asked().back().second, 100 * 50 * 4 + 100 * 50 * 3 + mask);
    ExpectUndoRedo(data, before, CaptureState(data));
  }
}

TEST_F(MirrorLayer, Refusals) {
  auto document = OpenWide();
  const struct {
    const char* Name;
    std::shared_ptr<IDocument> Document;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"no document", nullptr, Parameter(Top, TBitmapMirrorKind::Vertical), TCanExecuteResult::InvalidParameter},
      {"another class", document, std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"unknown kind", document, Parameter(Top, TBitmapMirrorKind(2)), TCanExecuteResult::InvalidParameter},
      {"index -1", document, Parameter(-1, TBitmapMirrorKind::Vertical), TCanExecuteResult::InvalidParameter},
      {"past the last", document, Parameter(Top + 1, TBitmapMirrorKind::Vertical), TCanExecuteResult::InvalidParameter},
      {"group", document, Parameter(Group, TBitmapMirrorKind::Vertical), TCanExecuteResult::NotSupported},
      {"text", document, Parameter(Text, TBitmapMirrorKind::Vertical), TCanExecuteResult::NotSupported},
      {"background", document, Parameter(Background, TBitmapMirrorKind::Vertical), TCanExecuteResult::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(c.Document, c.Parameter), c.Expected) << c.Name;
  // 20000 would cover the colour bitmap but not the 15000 of the impasto, so leaving the relief
  // out of the estimate would change the figure this limit is held against.
  Estimates->MemoryLimit = 100 * 50 * 4;
  EXPECT_EQ(NewCommand()->CanExecute(document, Parameter(Top, TBitmapMirrorKind::Vertical)),
            TCanExecuteResult::OutOfMemory);
}

TEST_F(MirrorLayer, TheParameterStreamsAndTakesTheActiveLayer) {
  auto document = OpenWide();
  // Both values differ from the defaults -1 and Vertical checked below, so a value lost in the
  // stream cannot pass for the right one.
  const auto replayed = Replayed(TMirrorLayerCommandParameter(5, TBitmapMirrorKind::Horizontal));
  EXPECT_EQ(replayed->LayerIndex, 5);
  EXPECT_EQ(replayed->Kind, TBitmapMirrorKind::Horizontal);
  // The layer that OpenWide adds last is also the active one, which is the one the parameter picks
  // up.
  EXPECT_EQ(TMirrorLayerCommandParameter(std::shared_ptr<IDocument>(document), TBitmapMirrorKind::Vertical).LayerIndex,
            Top);
  // No document means no active layer, and the index becomes -1, which CanExecute refuses.
  EXPECT_EQ(TMirrorLayerCommandParameter(std::shared_ptr<IDocument>(), TBitmapMirrorKind::Vertical).LayerIndex, -1);
  const auto defaults = NewEventsItem<TMirrorLayerCommandParameter>();
  EXPECT_EQ(defaults->LayerIndex, -1);
  EXPECT_EQ(defaults->Kind, TBitmapMirrorKind::Vertical);
}

}  // namespace
