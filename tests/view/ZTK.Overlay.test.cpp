/*
 * Checks how overlays live in their collection: order, moves, update brackets, destruction,
 * copying and change of owner. Tags serve as identities: Fill numbers the overlays from 0 and Tags
 * reads them back from the bottom (index 0) to the top, so one vector shows the whole order.
 * Update brackets are watched through UpdateCount or through the lines a logger capture collects.
 */
#include "view/ZTK.Overlay.h"

#include "core/base/Core.Exception.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An overlay that can copy its Tag from another of its class and reports view changes.
class TTagOverlay : public TZTKOverlayOf<TTagOverlay> {
public:
  // Borrowed and null until a test sets it; the vector must live as long as Changed can be called.
  std::vector<int32_t>* ChangeLog = nullptr;
  void Changed() override {
    if (ChangeLog != nullptr) {
      ChangeLog->push_back(Tag);
    }
  }

protected:
  void AssignTo(TZTKPersistent* dest) const override {
    auto* target = dynamic_cast<TTagOverlay*>(dest);
    // The cast also accepts classes derived from TTagOverlay. For any other target the base class
    // decides.
    if (target == nullptr) {
      TZTKOverlayOf::AssignTo(dest);
      return;
    }
    target->Tag = Tag;
  }
};

// The second template argument makes TTagOverlay the base, so this class inherits AssignTo and is
// also found by a search for TTagOverlay.
class TDerivedTagOverlay : public TZTKOverlayOf<TDerivedTagOverlay, TTagOverlay> {};

// Has no AssignTo of its own, so copying its state is refused.
class TOtherOverlay : public TZTKOverlayOf<TOtherOverlay> {};

// A collection of count tag overlays tagged 0 .. count - 1.
void Fill(TZTKOverlayCollection& collection, int count) {
  for (int i = 0; i < count; ++i) {
    collection.Add<TTagOverlay>().Tag = i;
  }
}

std::vector<int32_t> Tags(const TZTKOverlayCollection& collection) {
  std::vector<int32_t> tags;
  for (int32_t i = 0; i < collection.Count(); ++i) {
    tags.push_back(collection.Items(i).Tag);
  }
  return tags;
}

// Recognises a bracket by the start of its log line, so it depends on the wording of that message
// and sees only what the capture has collected.
int BeginUpdates(const std::vector<TLoggedLine>& lines) {
  int count = 0;
  for (const TLoggedLine& line : lines) {
    count += line.Msg.startsWith("TZTKPersistent.BeginUpdate") ? 1 : 0;
  }
  return count;
}

}  // namespace

TEST(ZTKOverlay, SetIndexClampsToTheCollection) {
  struct TCase {
    const char* name;
    int32_t value;
    std::vector<int32_t> tags;
  };
  const TCase cases[] = {
      {"negative goes to the bottom", -5, {2, 0, 1, 3, 4}},
      {"past the end goes to the top", 99, {0, 1, 3, 4, 2}},
      {"inside moves there", 3, {0, 1, 3, 2, 4}},
      {"the own index changes nothing", 2, {0, 1, 2, 3, 4}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TZTKOverlayCollection collection(nullptr);
    Fill(collection, 5);
    // The value is the position the overlay has after the move: tag 2 set to 3 gives 0, 1, 3, 2,
    // 4. -5 is clamped to 0 and 99 to 4.
    collection.Items(2).SetIndex(c.value);
    EXPECT_EQ(Tags(collection), c.tags);
  }
}

TEST(ZTKOverlay, BringToFrontAndSendToBack) {
  TZTKOverlayCollection collection(nullptr);
  Fill(collection, 3);
  collection.Items(0).BringToFront();
  EXPECT_EQ(Tags(collection), (std::vector<int32_t>{1, 2, 0}));
  // Tag 0 is already at the top, so asking again must leave the order as it is.
  collection.Items(2).BringToFront();
  EXPECT_EQ(Tags(collection), (std::vector<int32_t>{1, 2, 0}));
  collection.Items(2).SendToBack();
  EXPECT_EQ(Tags(collection), (std::vector<int32_t>{0, 1, 2}));
  collection.Items(0).SendToBack();
  EXPECT_EQ(Tags(collection), (std::vector<int32_t>{0, 1, 2}));
}

TEST(ZTKOverlay, ADetachedOverlayHasIndexMinusOneAndCannotMove) {
  TTagOverlay overlay;
  EXPECT_EQ(overlay.Index(), -1);
  // Without a collection there is no range to clamp to, and both calls do nothing instead of
  // raising.
  overlay.SetIndex(3);
  overlay.BringToFront();
  EXPECT_EQ(overlay.Index(), -1);
  EXPECT_EQ(overlay.OverlayCollection(), nullptr);
}

TEST(ZTKOverlay, MovingAnInvisibleOverlayOpensNoUpdateBracket) {
  TZTKOverlayCollection collection(nullptr);
  Fill(collection, 3);
  // Starts after Fill, so that brackets opened while adding overlays are not counted.
  TLoggerCapture capture;
  collection.Items(0).Visible = false;
  collection.Items(0).SetIndex(2);
  EXPECT_EQ(BeginUpdates(capture.Lines()), 0);
  // The first move took the overlay to index 2, so this is the same one, now visible. The count of
  // 1 also shows that setting Visible opens no bracket.
  collection.Items(2).Visible = true;
  collection.Items(2).SetIndex(0);
  EXPECT_EQ(BeginUpdates(capture.Lines()), 1);
}

TEST(ZTKOverlay, GetFindsTheFirstInstanceOfAClassOrItsDescendants) {
  TZTKOverlayCollection collection(nullptr);
  collection.Add<TOtherOverlay>();
  TDerivedTagOverlay& derived = collection.Add<TDerivedTagOverlay>();
  collection.Add<TTagOverlay>();
  // The derived overlay stands before the plain one and counts as a TTagOverlay, so it is the
  // first match.
  EXPECT_EQ(collection.Get<TTagOverlay>(), &derived);
  EXPECT_EQ(collection.Get<TDerivedTagOverlay>(), &derived);
  TZTKOverlayCollection empty(nullptr);
  EXPECT_EQ(empty.Get<TTagOverlay>(), nullptr);
}

TEST(ZTKOverlay, InsertPlacesTheNewOverlayAtTheClampedIndex) {
  TZTKOverlayCollection collection(nullptr);
  Fill(collection, 3);
  collection.Insert(0, &OverlayFactory<TTagOverlay>).Tag = 9;
  EXPECT_EQ(Tags(collection), (std::vector<int32_t>{9, 0, 1, 2}));
  // With four overlays in the list, 10 is clamped to 4, which appends.
  collection.Insert(10, &OverlayFactory<TTagOverlay>).Tag = 8;
  EXPECT_EQ(Tags(collection), (std::vector<int32_t>{9, 0, 1, 2, 8}));
  EXPECT_EQ(collection.UpdateCount(), 0);
}

TEST(ZTKOverlay, OnDestroyFiresOnceWhileTheOverlayIsStillInItsCollection) {
  TZTKOverlayCollection collection(nullptr);
  Fill(collection, 2);
  std::vector<int32_t> indexes;
  // Index would give -1 if the overlay had left the list before the callback ran.
  collection.Items(1).OnDestroy = [&](TZTKCustomOverlay& sender) { indexes.push_back(sender.Index()); };
  collection.Delete(1);
  EXPECT_EQ(indexes, (std::vector<int32_t>{1}));
  EXPECT_EQ(collection.Count(), 1);
}

TEST(ZTKOverlay, IndexesOutsideTheListRaiseAndChangeNothing) {
  TZTKOverlayCollection collection(nullptr);
  Fill(collection, 2);
  EXPECT_THROW(collection.Delete(2), EVelmiraError);
  EXPECT_THROW(collection.Delete(-1), EVelmiraError);
  EXPECT_THROW(collection.Items(5), EVelmiraError);
  TTagOverlay value;
  EXPECT_THROW(collection.SetItem(2, value), EVelmiraError);
  EXPECT_EQ(Tags(collection), (std::vector<int32_t>{0, 1}));
}

TEST(ZTKOverlay, FreeingTheCollectionFreesTheLastFirstEachInsideItsOwnUpdate) {
  // Declared outside the block, because the callbacks write to it while the collection is being
  // destroyed.
  std::vector<int32_t> order;
  {
    TZTKOverlayCollection collection(nullptr);
    Fill(collection, 3);
    for (int32_t i = 0; i < 3; ++i) {
      collection.Items(i).OnDestroy = [&](TZTKCustomOverlay& sender) {
        EXPECT_EQ(sender.UpdateCount(), 1);
        order.push_back(sender.Tag);
      };
    }
  }
  EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 0}));
}

TEST(ZTKOverlay, AssignRebuildsTheOverlaysByClassAndState) {
  TZTKOverlayCollection source(nullptr);
  source.Add<TTagOverlay>().Tag = 4;
  source.Add<TDerivedTagOverlay>().Tag = 5;
  TZTKOverlayCollection target(nullptr);
  Fill(target, 3);
  target.Assign(&source);
  ASSERT_EQ(target.Count(), 2);
  EXPECT_EQ(Tags(target), (std::vector<int32_t>{4, 5}));
  // The copy has the class of its source, not just its Tag.
  EXPECT_NE(dynamic_cast<TDerivedTagOverlay*>(&target.Items(1)), nullptr);
  EXPECT_EQ(target.UpdateCount(), 0);
}

TEST(ZTKOverlay, AssignRefusesOtherSourcesAndOverlaysWithoutAnAssignment) {
  TZTKOverlayCollection target(nullptr);
  TTagOverlay stranger;
  EXPECT_THROW(target.Assign(&stranger), EZTKConvertError);
  TZTKOverlayCollection source(nullptr);
  source.Add<TOtherOverlay>();
  EXPECT_THROW(target.Assign(&source), EZTKConvertError);
  // The new overlay is already in the list when copying its state fails, and it stays there. The
  // update bracket still has to be closed as the exception passes through.
  EXPECT_EQ(target.Count(), 1);
  EXPECT_EQ(target.UpdateCount(), 0);
}

TEST(ZTKOverlay, SetItemAssignsTheValuesState) {
  TZTKOverlayCollection collection(nullptr);
  Fill(collection, 2);
  TTagOverlay value;
  value.Tag = 7;
  // Copies the Tag into the overlay already at index 0; value itself stays a detached local.
  collection.SetItem(0, value);
  EXPECT_EQ(Tags(collection), (std::vector<int32_t>{7, 1}));
}

TEST(ZTKOverlay, ChangedReachesEveryOverlayInIndexOrder) {
  TZTKOverlayCollection collection(nullptr);
  Fill(collection, 3);
  std::vector<int32_t> log;
  for (int32_t i = 0; i < 3; ++i) {
    // The cast is valid because Fill adds nothing but TTagOverlay.
    static_cast<TTagOverlay&>(collection.Items(i)).ChangeLog = &log;
  }
  // Makes the index order differ from the order of creation, so the log shows which of the two
  // Changed follows.
  collection.Items(0).BringToFront();
  collection.Changed();
  EXPECT_EQ(log, (std::vector<int32_t>{1, 2, 0}));
}

TEST(ZTKOverlay, OverlaysMoveBetweenCollectionsAndJoinAndLeaveThem) {
  TZTKOverlayCollection first(nullptr), second(nullptr);
  Fill(first, 2);
  Fill(second, 1);
  TZTKCustomOverlay& moved = first.Items(0);
  // The same object changes its owner and goes to the end of the second list, so the reference
  // stays valid.
  moved.SetOverlayCollection(second);
  EXPECT_EQ(moved.OverlayCollection(), &second);
  EXPECT_EQ(moved.Index(), 1);
  EXPECT_EQ(Tags(first), (std::vector<int32_t>{1}));
  // Extract hands ownership to the caller, and Adopt below passes it on to the first collection,
  // again at the end.
  std::unique_ptr<TZTKCustomOverlay> taken = second.Extract(moved);
  EXPECT_EQ(taken->Index(), -1);
  first.Adopt(std::move(taken));
  EXPECT_EQ(Tags(first), (std::vector<int32_t>{1, 0}));
}
