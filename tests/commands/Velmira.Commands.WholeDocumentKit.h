#pragma once
// Running the commands that change a whole document: documents with a patterned background,
// a layer with impasto, a group, saved selections and guides; what a step that rebuilds them
// all publishes; and the document's whole state (size, resolution, mode, guides, shown
// elements, layers, selections) for checking undo and redo bit for bit.

#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.h"
#include "files/events/Core.Events.Types.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

// The background's pixel at (x, y); the background must be 8 bits per channel.
inline TColorRGB8 BackgroundPixel(const TDocumentData& data, int32_t x, int32_t y) {
  TColorRGB8 color{};
  TZTKBitmapHelper(data.Layer().GetLayer(0)->Pixel()).ReadRect(x, y, x + 1, y + 1, &color);
  return color;
}

// The shared document state and the grid's shown elements.
struct TWholeDocumentState : TDocumentState {
  uint32_t Elements = 0;
  friend bool operator==(const TWholeDocumentState&, const TWholeDocumentState&) = default;
};

inline TWholeDocumentState CaptureWholeState(const TDocumentData& document) {
  return {CaptureState(document), document.Grid().Elements().Bits()};
}

inline std::string WholeStateDifference(const TWholeDocumentState& a, const TWholeDocumentState& b) {
  return (a.Elements != b.Elements ? std::string("shown elements; ") : std::string()) + StateDifference(a, b);
}

// Layer and saved selection IDs are given per run: without them, two documents built alike compare equal.
inline TWholeDocumentState WithoutIDs(TWholeDocumentState state) {
  for (TLayerSnapshot& layer : state.Layers) layer.ID = -1;
  for (TSavedSelectionState& saved : state.Saved) saved.ID = -1;
  return state;
}

#define EXPECT_SAME_WHOLE_STATE(actual, expected) \
  EXPECT_TRUE((actual) == (expected)) << WholeStateDifference((actual), (expected))

class TWholeDocumentCommandTest : public TDocumentCommandTest {
protected:
  // A patterned background, a patterned RGBA layer with impasto at (3, 4), a group, two
  // patterned saved selections and three guides; opened and made active.
  std::shared_ptr<TRecordingDocument> OpenRich(int32_t id, int32_t width, int32_t height,
                                                   TZTKColorMode mode = TZTKColorMode::RGB8) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, mode, QStringLiteral("New"), 40, false,
                                                QString());
    TLayerAccess& layers = data->Layer();
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    PaintPattern(layers.GetLayer(0)->Pixel(), uint32_t(id) + 1);
    const int32_t w = std::max(1, width / 2), h = std::max(1, height / 3);
    layers.NewPixel(QStringLiteral("Layer 1"), w, h, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 80,
                    TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
    TPixelLayer& layer = *layers.Active();
    layer.SetLocation({3, 4, 3 + float(w), 4 + float(h)});
    PaintPattern(layer.Pixel(), uint32_t(id) + 2);
    layer.AddImpasto();
    PaintPattern(layer.Impasto(), uint32_t(id) + 3);
    layers.NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
    for (int32_t i = 0; i < 2; ++i) {
      TSelectionItem* saved =
          data->Selections().Add(QStringLiteral("Saved %1").arg(i), TRect{2 + i * 5, 1, 12 + i * 5, 9});
      PaintPattern(saved->Mask(), uint32_t(id) + 10 + uint32_t(i));
    }
    data->Grid().AddGuide(width / 3, TZTKGuideOrientation::Vertical);
    data->Grid().AddGuide(height / 2, TZTKGuideOrientation::Horizontal);
    data->Grid().AddGuide(width - 1, TZTKGuideOrientation::Vertical);
    data->SetModified(false);
    auto document = std::make_shared<TRecordingDocument>(id, std::move(data));
    Documents->Add(document);
    return document;
  }

  // Undo brings before back exactly, redo after.
  static void ExpectWholeUndoRedo(TDocumentData& data, const TWholeDocumentState& before,
                                  const TWholeDocumentState& after) {
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(data.History().StepBack(options));
    EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), before);
    ASSERT_TRUE(data.History().StepForward(options));
    EXPECT_SAME_WHOLE_STATE(CaptureWholeState(data), after);
  }

  static int32_t EntryCount(const TDocumentData& data) { return data.History().EntryIndex(); }

  // The last published set is that of a step that rebuilt the whole document: the whole image,
  // the pixels of every layer that is not a group and of every saved mask, the history and
  // the kinds given; the size changes only when they name it.
  void ExpectWholeDocumentChanged(const TDocumentData& data, TDocumentChangeKinds kinds) {
    const TDocumentChanges changes = Published.Last();
    kinds.Include(TDocumentChange::Pixels);
    kinds.Include(TDocumentChange::History);
    for (int32_t i = 0; i < DocumentChangeCount; ++i)
      if (kinds.Contains(TDocumentChange(i))) {
        EXPECT_TRUE(changes.Contains(TDocumentChange(i))) << i;
      }
    EXPECT_EQ(changes.Contains(TDocumentChange::Size), kinds.Contains(TDocumentChange::Size));
    EXPECT_EQ(changes.Area(), WholeDocumentArea);
    const TLayerAccess& layers = data.Layer();
    for (int32_t i = 0; i < layers.Count(); ++i) {
      const TPixelLayer& layer = *layers.GetLayer(i);
      EXPECT_EQ(changes.Has(TDocumentChange::LayerPixels, layer.ID()), layer.Style() != TLayerStyle::Group) << i;
    }
    for (int32_t i = 0; i < data.Selections().Count(); ++i)
      EXPECT_TRUE(changes.Has(TDocumentChange::SavedSelectionPixels, data.Selections().Get(i)->ID())) << i;
  }
};
