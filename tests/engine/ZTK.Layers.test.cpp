/*
 * Checks how a layer collection orders, copies and frees its layers, and how a positioned layer
 * reports changes, answers hit tests and maps its location. Many cases start from a stack whose
 * tags equal the starting indexes, so the tags read back from the bottom show where each layer
 * went. Cases about notifications hang a counting handler on the collection and then change a
 * layer inside it. Others work on layers that belong to no collection.
 */
#include "engine/ZTK.Layers.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A collection of n positioned layers tagged 0 .. n - 1 from the bottom.
struct TStack {
  TZTKLayerCollection Layers;
  explicit TStack(int n) {
    // Add puts each new layer on top, so in a fresh stack a layer's tag equals its index.
    for (int i = 0; i < n; ++i) Layers.Add<TZTKPositionedLayer>()->SetTag(i);
  }
  std::vector<intptr_t> Tags() const {
    std::vector<intptr_t> tags;
    for (int i = 0; i < Layers.Count(); ++i) tags.push_back(Layers.Items(i)->Tag());
    return tags;
  }
};

}  // namespace

TEST(ZTKLayers, AddedLayersLandOnTopAndAreVisible) {
  TStack stack(3);
  EXPECT_EQ(stack.Tags(), (std::vector<intptr_t>{0, 1, 2}));
  const TZTKCustomLayer* top = stack.Layers.Items(2);
  EXPECT_TRUE(top->Visible());
  EXPECT_EQ(top->LayerCollection(), &stack.Layers);
  EXPECT_EQ(top->Index(), 2);
  EXPECT_TRUE(top->LayerStates().IsEmpty());
}

TEST(ZTKLayers, InsertClampsTheIndex) {
  TStack stack(3);
  // The insertions build on one another: index 0 gives 10, 0, 1, 2; index 4 + 5 = 9 is cut to the
  // count, 4, and lands on top; -2 is cut to 0 and pushes 10 up by one.
  stack.Layers.Insert(0, &CreateLayerOf<TZTKPositionedLayer>)->SetTag(10);
  stack.Layers.Insert(stack.Layers.Count() + 5, &CreateLayerOf<TZTKPositionedLayer>)->SetTag(11);
  stack.Layers.Insert(-2, &CreateLayerOf<TZTKCustomLayer>)->SetTag(12);
  EXPECT_EQ(stack.Tags(), (std::vector<intptr_t>{12, 10, 0, 1, 2, 11}));
  EXPECT_EQ(stack.Layers.UpdateCount(), 0);
}

TEST(ZTKLayers, SetIndexMovesOneLayerAndClamps) {
  struct TCase { const char* name; int from, to; std::vector<intptr_t> expected; };
  // A target index is cut to 0 .. 3 for four layers, and the others keep their order: moving 1 to
  // 100 takes tag 1 out, leaving 0, 2, 3, and puts it back at the end.
  const TCase cases[] = {
      {"to the bottom from below 0", 2, -3, {2, 0, 1, 3}},
      {"to the top from beyond the count", 1, 100, {0, 2, 3, 1}},
      {"down by one", 3, 2, {0, 1, 3, 2}},
      {"to the same index", 1, 1, {0, 1, 2, 3}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TStack stack(4);
    int changes = 0;
    stack.Layers.OnChange = [&](TZTKLayerCollection&) { ++changes; };
    stack.Layers.Items(c.from)->SetIndex(c.to);
    EXPECT_EQ(stack.Tags(), c.expected);
    // The moved layer is visible, yet a change of order alone does not reach OnChange.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(stack.Layers.UpdateCount(), 0);
  }
}

TEST(ZTKLayers, BringToFrontAndSendToBack) {
  TStack stack(3);
  stack.Layers.Items(0)->BringToFront();
  EXPECT_EQ(stack.Tags(), (std::vector<intptr_t>{1, 2, 0}));
  stack.Layers.Items(2)->SendToBack();
  EXPECT_EQ(stack.Tags(), (std::vector<intptr_t>{0, 1, 2}));
  // A layer without a collection has no place in an order: setting its index does nothing and
  // reading it gives -1.
  TZTKPositionedLayer free;
  free.SetIndex(3);
  EXPECT_EQ(free.GetIndex(), -1);
}

TEST(ZTKLayers, OnlyVisibleLayersNotifyTheirChanges) {
  TStack stack(1);
  // The cast holds because TStack adds nothing but positioned layers.
  auto* layer = static_cast<TZTKPositionedLayer*>(stack.Layers.Items(0));
  int changes = 0;
  stack.Layers.OnChange = [&](TZTKLayerCollection& sender) {
    EXPECT_EQ(&sender, &stack.Layers);
    ++changes;
  };
  // Hiding the layer is not reported through OnChange either, as the count is still 0 after both
  // calls.
  layer->SetVisible(false);
  layer->SetLocation({1, 2, 3, 4});
  EXPECT_EQ(changes, 0);
  layer->SetVisible(true);
  // This rectangle is already stored from the hidden call; showing the layer and setting it again
  // give one notification together, not two.
  layer->SetLocation({1, 2, 3, 4});
  EXPECT_EQ(changes, 1);
  // A layer starts unscaled, so this sets the value it already has and must not notify.
  layer->SetScaled(false);
  EXPECT_EQ(changes, 1);
  layer->SetScaled(true);
  EXPECT_EQ(changes, 2);
}

TEST(ZTKLayers, SetLocationStoresTheNormalisedRectangle) {
  TZTKPositionedLayer layer;
  EXPECT_EQ(layer.Location(), (TFloatRect{0, 0, 0, 0}));
  // Each axis is put in order on its own: left 10 and right 2 swap, and so do top 20 and bottom 5.
  layer.SetLocation({10, 20, 2, 5});
  EXPECT_EQ(layer.Location(), (TFloatRect{2, 5, 10, 20}));
}

TEST(ZTKLayers, HitTestExcludesTheRightAndBottomEdges) {
  TZTKPositionedLayer layer;
  // The initial rectangle has no width or height, so not even its own corner hits.
  EXPECT_FALSE(layer.HitTest(0, 0));
  layer.SetLocation({10, 10, 20, 20});
  struct TCase { int32_t x, y; bool hit; };
  // Left and top belong to the rectangle, right and bottom do not: with 10 .. 20, the last
  // coordinate that hits is 19.
  const TCase cases[] = {{10, 10, true}, {19, 19, true}, {20, 15, false}, {15, 20, false}, {9, 15, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(layer.HitTest(c.x, c.y), c.hit);
  }
  // The handler has the last word over the rectangle: (0, 0) lies outside it but passes, (15, 15)
  // lies inside but fails.
  layer.OnHitTest = [](TZTKCustomLayer&, int32_t x, int32_t, bool& passed) { passed = x == 0; };
  EXPECT_TRUE(layer.HitTest(0, 0));
  EXPECT_FALSE(layer.HitTest(15, 15));
}

TEST(ZTKLayers, AScaledLocationMapsThroughTheViewTransform) {
  TZTKLayerCollection layers;
  auto* layer = layers.Add<TZTKPositionedLayer>();
  layer->SetLocation({10, 10, 20, 30});
  TZTKCoordXForm xform;
  // Scales are fixed-point and shifts whole pixels. The horizontal edges become 10 * 2 + 5 = 25
  // and 20 * 2 + 5 = 45, the vertical ones 10 / 2 - 3 = 2 and 30 / 2 - 3 = 12.
  xform.ScaleX = 2 * FixedOne;
  xform.ScaleY = FixedOne / 2;
  xform.ShiftX = 5;
  xform.ShiftY = -3;
  layers.SetCoordXForm(&xform);
  // Until the layer is marked as scaled, the transform leaves its location alone.
  EXPECT_EQ(layer->GetAdjustedLocation(), (TFloatRect{10, 10, 20, 30}));
  layer->SetScaled(true);
  EXPECT_EQ(layer->GetAdjustedLocation(), (TFloatRect{25, 2, 45, 12}));
  // Hit tests use the mapped rectangle: (44, 11) is its last pixel, while (15, 15) is inside the
  // stored location only.
  EXPECT_TRUE(layer->HitTest(44, 11));
  EXPECT_FALSE(layer->HitTest(15, 15));
}

TEST(ZTKLayers, AssigningAPositionedLayerToACustomLayerCopiesTagAndVisibleOnly) {
  TZTKPositionedLayer source;
  source.SetTag(7);
  source.SetVisible(false);
  source.SetLocation({1, 2, 3, 4});
  TZTKCustomLayer custom;
  custom.Assign(&source);
  EXPECT_EQ(custom.Tag(), 7);
  EXPECT_FALSE(custom.Visible());

  TZTKPositionedLayer positioned;
  positioned.Assign(&source);
  EXPECT_EQ(positioned.Location(), source.Location());
  EXPECT_EQ(positioned.Tag(), 7);
  EXPECT_EQ(positioned.UpdateCount(), 0);
}

TEST(ZTKLayers, AssignFromAnUnrelatedClassRaises) {
  TZTKPositionedLayer layer;
  TZTKLayerCollection layers;
  // Layers and collections cannot be assigned to each other in either direction.
  EXPECT_THROW(layer.Assign(&layers), EZTKConvertError);
  EXPECT_THROW(layers.Assign(&layer), EZTKConvertError);
}

TEST(ZTKLayers, IndexesOutsideTheCollectionRaise) {
  TStack stack(2);
  EXPECT_THROW(stack.Layers.Items(2), EZTKListIndexError);
  EXPECT_THROW(stack.Layers.Items(-1), EZTKListIndexError);
  EXPECT_THROW(stack.Layers.Items(std::numeric_limits<int32_t>::min()), EZTKListIndexError);
  EXPECT_THROW(stack.Layers.Items(std::numeric_limits<int32_t>::max()), EZTKListIndexError);
  EXPECT_THROW(TZTKLayerCollection().Items(0), EZTKListIndexError);
  // A refused Delete must leave the collection as it was, which the count below confirms.
  EXPECT_THROW(stack.Layers.Delete(5), EZTKListIndexError);
  EXPECT_EQ(stack.Layers.Count(), 2);
  // The error is caught by hand because its text matters too: it names the index that was asked
  // for.
  try {
    stack.Layers.Items(-7);
    ADD_FAILURE() << "no error";
  } catch (const EZTKListIndexError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (-7)"));
  }
}

TEST(ZTKLayers, DeleteAndClearFreeLayersWithTheirDestroyEvent) {
  TStack stack(3);
  // The handlers hold a reference to this vector, which is destructed before the stack; the Clear
  // below runs them all while it still exists.
  std::vector<intptr_t> destroyed;
  for (int i = 0; i < 3; ++i) {
    stack.Layers.Items(i)->OnDestroy = [&](TZTKCustomLayer& layer) {
      // The layer has already left its collection when the event runs, but its tag can still be
      // read.
      EXPECT_EQ(layer.LayerCollection(), nullptr);
      destroyed.push_back(layer.Tag());
    };
  }
  stack.Layers.Delete(1);
  EXPECT_EQ(stack.Tags(), (std::vector<intptr_t>{0, 2}));
  stack.Layers.Clear();
  // Delete gives 1; Clear then frees the remaining layers from the top down, 2 before 0.
  EXPECT_EQ(destroyed, (std::vector<intptr_t>{1, 2, 0}));
  EXPECT_EQ(stack.Layers.Count(), 0);
}

TEST(ZTKLayers, AssigningACollectionCopiesLayersOfTheSameClasses) {
  TZTKLayerCollection source;
  source.Add<TZTKCustomLayer>()->SetTag(1);
  auto* positioned = source.Add<TZTKPositionedLayer>();
  positioned->SetLocation({0, 0, 5, 5});
  TStack target(4);
  // The four layers of the target are replaced, not merged with the two that come in.
  target.Layers.Assign(&source);
  ASSERT_EQ(target.Layers.Count(), 2);
  EXPECT_EQ(target.Layers.Items(0)->Tag(), 1);
  // A null cast shows that the copy was created as the plain class, not as one class for all
  // layers.
  EXPECT_EQ(dynamic_cast<TZTKPositionedLayer*>(target.Layers.Items(0)), nullptr);
  const auto* copy = dynamic_cast<TZTKPositionedLayer*>(target.Layers.Items(1));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Location(), (TFloatRect{0, 0, 5, 5}));
}

TEST(ZTKLayers, AssigningACollectionToItselfKeepsItsLayers) {
  TStack stack(3);
  const TZTKCustomLayer* bottom = stack.Layers.Items(0);
  stack.Layers.Assign(&stack.Layers);
  EXPECT_EQ(stack.Tags(), (std::vector<intptr_t>{0, 1, 2}));
  // Comparing addresses proves that the layers were not recreated; clearing the target before
  // copying would lose them here, as source and target are the same.
  EXPECT_EQ(stack.Layers.Items(0), bottom);
}

TEST(ZTKLayers, SetItemAssignsIntoTheExistingLayer) {
  TStack stack(2);
  const TZTKCustomLayer* before = stack.Layers.Items(0);
  TZTKPositionedLayer value;
  value.SetTag(42);
  stack.Layers.SetItem(0, &value);
  // The address stays the same, so pointers to the layer remain valid after SetItem; only its
  // contents change.
  EXPECT_EQ(stack.Layers.Items(0), before);
  EXPECT_EQ(before->Tag(), 42);
}

TEST(ZTKLayers, ALayerMovesOnTopOfAnotherCollection) {
  TStack a(2), b(2);
  a.Layers.Items(0)->SetLayerCollection(&b.Layers);
  EXPECT_EQ(a.Tags(), (std::vector<intptr_t>{1}));
  // Both stacks use tags 0 and 1, so the last 0 is the layer that came from a.
  EXPECT_EQ(b.Tags(), (std::vector<intptr_t>{0, 1, 0}));
  EXPECT_EQ(b.Layers.Items(2)->LayerCollection(), &b.Layers);
}

TEST(ZTKLayers, MouseEventsReceiveSinglePrecisionCoordinates) {
  TZTKCustomLayer layer;
  float seen = 0;
  layer.OnMouseDown = [&](TZTKCustomLayer&, TZTKMouseButton, TZTKShiftState, float x, float y) { seen = x + y; };
  layer.MouseDown(TZTKMouseButton::Left, {}, 3, 4);
  EXPECT_EQ(seen, 7.0f);
  // These events have no handler, and calling them must simply do nothing.
  layer.MouseUp(TZTKMouseButton::Left, {}, 3, 4);
  layer.MouseMove({}, 3, 4);
}
