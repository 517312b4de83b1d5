/*
 * Covers the document's own state: its dimensions, resolution and colour mode, the active layer
 * index, its layers and its owner. A document counts as empty until it is valid and also has a
 * layer. Adjust reports only real changes, whereas setting the active layer reports every call.
 * Layers supply the impasto state that the document answers for.
 */
#include "engine/ZTK.Document.h"

#include "engine/ZTK.BitmapLayer.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using F = TZTKColorFormat;
using TMode = TZTKColorMode;

class Document : public TEngineTest {};

}  // namespace

TEST_F(Document, StartsEmptyWithItsParts) {
  TZTKDocument document;
  EXPECT_FALSE(document.Valid());
  EXPECT_TRUE(document.Empty());
  EXPECT_EQ(document.Owner(), nullptr);
  EXPECT_EQ(document.ColorMode(), TMode::None);
  // The index is 0 even though there is no layer yet, so it does not prove that an active layer
  // exists.
  EXPECT_EQ(document.ActiveLayer(), 0);
  EXPECT_EQ(document.Layers().Document(), &document);
  EXPECT_EQ(document.Guides().Count(), 0);
  EXPECT_FALSE(document.Selection().Valid());
  EXPECT_FALSE(document.Impasto().Initialized());
}

TEST_F(Document, AdjustNotifiesOnlyAChange) {
  TZTKDocument document(nullptr, 100, 50, 72, TMode::RGB8);
  int adjusts = 0;
  document.OnAdjust = [&](TZTKDocument& sender) {
    EXPECT_EQ(&sender, &document);
    ++adjusts;
  };
  document.Adjust(100, 50, 72, TMode::RGB8);
  EXPECT_EQ(adjusts, 0);
  document.Adjust(100, 50, 300, TMode::RGB8);
  EXPECT_EQ(adjusts, 1);
  EXPECT_EQ(document.DPI(), 300);
  // Unusable dimensions are accepted and notified like any other change; the document merely stops
  // being valid.
  document.Adjust(-1, 0, 0, TMode::RGB16);
  EXPECT_EQ(adjusts, 2);
  EXPECT_FALSE(document.Valid());
}

TEST_F(Document, SettingTheActiveLayerAlwaysNotifies) {
  TZTKDocument document;
  std::vector<std::pair<int32_t, int32_t>> changes;
  document.OnActiveLayerChanged = [&](TZTKDocument&, int32_t oldIndex, int32_t newIndex) {
    changes.emplace_back(oldIndex, newIndex);
  };
  document.SetActiveLayer(0);
  document.SetActiveLayer(7);
  document.SetActiveLayer(-2);
  // The index is stored without a range check: 7 and -2 are taken although the document has no
  // layers. Setting 0 over 0 also notifies, so handlers must cope with equal old and new values.
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {0, 7}, {7, -2}}));
}

TEST_F(Document, EmptyUnlessValidWithLayers) {
  TZTKDocument valid(nullptr, 10, 10, 72, TMode::RGB8);
  EXPECT_TRUE(valid.Valid());
  EXPECT_TRUE(valid.Empty());
  valid.Layers().Add<TZTKBitmapLayer>();
  EXPECT_FALSE(valid.Empty());
  // A resolution of 0 alone makes the document invalid, so it counts as empty despite its layer.
  TZTKDocument noDpi(nullptr, 10, 10, 0, TMode::RGB8);
  noDpi.Layers().Add<TZTKBitmapLayer>();
  EXPECT_TRUE(noDpi.Empty());
}

TEST_F(Document, AdjustColorFormatTakesTheModesDepth) {
  struct TCase { TMode mode; F format, expected; };
  // The mode replaces the depth and keeps the kind of format: RGBA8 under RGB16 becomes RGBA16,
  // and Impasto16 under RGB8 becomes Impasto8. If either the mode or the format is None, the
  // result is None.
  const TCase cases[] = {
      {TMode::RGB16, F::RGBA8, F::RGBA16},   {TMode::RGB8, F::Impasto16, F::Impasto8},
      {TMode::None, F::RGBA8, F::None},      {TMode::None, F::Gray16, F::None},
      {TMode::RGB8, F::None, F::None},       {TMode::RGB16, F::Gray8, F::Gray16},
      {TMode::RGB8, F::Gray16, F::Gray8},    {TMode::RGB16, F::RGB8, F::RGB16},
      {TMode::RGB8, F::RGB16, F::RGB8},      {TMode::RGB8, F::RGBA16, F::RGBA8},
      {TMode::RGB16, F::Impasto8, F::Impasto16},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " " << int(c.format));
    EXPECT_EQ(TZTKDocument::AdjustColorFormat(c.mode, c.format), c.expected);
  }
}

TEST_F(Document, HasImpastoOnceAnyBitmapLayerHasIt) {
  TZTKDocument document(nullptr, 20, 20, 72, TMode::RGB16);
  // A layer without pixels comes first, so the search for impasto has to pass over layers that are
  // not bitmap layers.
  document.Layers().Add<TZTKPositionedLayer>();
  for (int i = 0; i < 3; ++i) document.Layers().Add<TZTKBitmapLayer>()->SetSize(20, 20, F::RGBA16, {});
  EXPECT_FALSE(document.HasImpasto());
  // Index 0 is the positioned layer, so index 2 is the second bitmap layer and the static_cast
  // matches its real type.
  static_cast<TZTKBitmapLayer*>(document.Layers().Items(2))->AddImpasto();
  EXPECT_TRUE(document.HasImpasto());
}

TEST_F(Document, RemembersItsOwner) {
  // An arbitrary address with no object behind it; it may be stored and compared, but never
  // dereferenced.
  auto* owner = reinterpret_cast<TDocumentData*>(0x1000);
  const TZTKDocument document(owner, 1, 1, 1, TMode::RGB8);
  EXPECT_EQ(document.Owner(), owner);
}
