/*
 * Checks that history entries bring back a group's members, their order and the group's expanded
 * state. MakeGroup builds a group of three members with one layer outside it. The tests record the
 * group, and where needed the moved layer's properties, before they link, unlink, collapse or
 * delete. They then restore through the history or directly from an item. Most comparisons use
 * layer IDs, while the regroup cases compare the state of the whole layer stack.
 */
#include "document/Core.History.Item.GroupLayerData.h"

#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.h"
#include "tests/document/Core.DocumentState.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/document/Core.LayerLayout.h"
#include "tests/engine/ZTK.RecordingLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GroupLayerDataTest : public TDocumentTest {
protected:
  THistory& History() { return Doc->History(); }

  // A group over three members, bottom to top, linked in that order.
  void MakeGroup() {
    NewDocument();
    Outside = AddPixel();
    Group = AddGroup();
    for (auto& member : Members) {
      member = AddPixel();
      Group->LinkLayer(member, false);
    }
    // A fatal failure here ends only this helper; the calling test goes on.
    ASSERT_EQ(Group->LinkedLayers().size(), 3u);
  }

  // Gives IDs and not pointers, so lists can still be compared after a deleted layer has been made
  // again.
  std::vector<int32_t> MemberIDs() const {
    std::vector<int32_t> ids;
    for (const TPixelLayer* member : Group->LinkedLayers()) ids.push_back(member->ID());
    return ids;
  }

  // Plain pointers into the document's layers, set by MakeGroup. One whose layer has been deleted
  // must not be used again.
  TPixelLayer* Outside = nullptr;
  TGroupLayer* Group = nullptr;
  TPixelLayer* Members[3] = {};
};

TEST_F(GroupLayerDataTest, UndoOfLinkingALayerRestoresTheMembersInTheirOrder) {
  MakeGroup();
  const auto before = MemberIDs();
  THistoryItem* item = History().BeginAdd(QStringLiteral("Group"), THistoryEntryKind::Default);
  // The layer and the group are recorded separately: the first holds Outside's own state, the
  // second the member list.
  item->LayerProperties().Push(Outside);
  item->GroupLayerData().Push(Group);
  // Members 0, 1, 2 become 1, 2; linking appends, which gives 1, 2, Outside and finally 1, 2,
  // Outside, 0. Member 0 goes out and back in so that the undo has to restore the order as well as
  // the set.
  Group->UnlinkLayer(Members[0]);
  Group->LinkLayer(Outside, false);
  Group->LinkLayer(Members[0], false);
  History().EndAdd();
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().StepBack(options));
  EXPECT_EQ(MemberIDs(), before);
  EXPECT_EQ(Outside->Master(), nullptr);
  EXPECT_FALSE(Outside->Options().Contains(TLayerOption::Grouped));
  EXPECT_EQ(options.RepaintMode, TRestoreRepaintMode::Invalidate);
  EXPECT_EQ(options.Area, Group->Bounds());
  ASSERT_TRUE(History().StepForward(options));
  EXPECT_EQ(MemberIDs(), (std::vector<int32_t>{before[1], before[2], Outside->ID(), before[0]}));
  EXPECT_EQ(Outside->Master(), Group);
}

// Leaving and joining, recorded as the layer's properties alone or with the member lists of
// the groups involved: undo, redo and undo again give back membership and order exactly.
struct TRegroupCase {
  // Becomes part of the test's name, so it may hold only letters and digits, and each case needs a
  // different one.
  const char* Name;
  // True also pushes the member lists of both groups; false leaves the undo with the mover's
  // properties alone.
  bool RecordGroups;
  // False: the layer leaves its group; true: it moves into another group.
  bool Into;
};

class GroupLayerRegroupTest : public GroupLayerDataTest, public ::testing::WithParamInterface<TRegroupCase> {};

TEST_P(GroupLayerRegroupTest, UndoAndRedoKeepMembershipAndOrder) {
  const TRegroupCase& c = GetParam();
  NewDocument();
  // The mover m2 stands between m1 and m3. An undo that merely appended it to G would give m1, m3,
  // m2 and fail.
  BuildLayout(*Doc, QStringLiteral("a m1>G m2>G m3>G #G s>H #H"));
  auto named = [&](const char* name) {
    for (int32_t i = 0; i < Layers().Count(); ++i)
      if (Layers().GetLayer(i)->Name() == QLatin1String(name)) return Layers().GetLayer(i);
    // The cast gives both returns the same type, which the lambda needs to deduce its result. An
    // unknown name gives null, and the dynamic casts below pass null through.
    return static_cast<TPixelLayer*>(nullptr);
  };
  TPixelLayer* mover = named("m2");
  auto* group = dynamic_cast<TGroupLayer*>(named("G"));
  auto* other = dynamic_cast<TGroupLayer*>(named("H"));
  const TLayerStackState before = StateOf(*Doc);
  THistoryItem* item = History().BeginAdd(QStringLiteral("Group"), THistoryEntryKind::Default);
  item->LayerProperties().Push(mover);
  if (c.RecordGroups) {
    item->GroupLayerData().Push(group);
    item->GroupLayerData().Push(other);
  }
  // The mover is still in G at this point; no UnlinkLayer call comes before the link to H.
  if (c.Into)
    other->LinkLayer(mover, false);
  else
    group->UnlinkLayer(mover);
  History().EndAdd();
  // Taken from the real result of the edit, so the redo is compared with what the edit did and not
  // with a list written by hand.
  const TLayerStackState after = StateOf(*Doc);
  THistoryItemRestoreOptions options;
  // The second round undoes a state that a redo made, which catches a redo that leaves the entry's
  // records wrong for the next undo.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(History().StepBack(options));
    EXPECT_TRUE(StateOf(*Doc) == before) << "undo " << round << ": " << DifferenceOf(StateOf(*Doc), before);
    ASSERT_TRUE(History().StepForward(options));
    EXPECT_TRUE(StateOf(*Doc) == after) << "redo " << round << ": " << DifferenceOf(StateOf(*Doc), after);
  }
}

const TRegroupCase RegroupCases[] = {
    {"LeavesRecordingItsProperties", false, false},
    {"LeavesRecordingTheGroups", true, false},
    {"MovesToAnotherGroupRecordingItsProperties", false, true},
    {"MovesToAnotherGroupRecordingTheGroups", true, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, GroupLayerRegroupTest, ::testing::ValuesIn(RegroupCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two entries in a row move the same layer: redo from the first state to the newest and
// back walks through both exactly.
TEST_F(GroupLayerDataTest, LeavingAndJoiningAgainUndoesAndRedoesAcrossEntries) {
  MakeGroup();
  const auto inside = MemberIDs();
  // The last member is moved because linking appends: leaving gives 0, 1 and joining again gives
  // 0, 1, 2, the first order.
  TPixelLayer* mover = Members[2];
  for (const bool leave : {true, false}) {
    THistoryItem* item = History().BeginAdd(QStringLiteral("Group"), THistoryEntryKind::Default);
    item->LayerProperties().Push(mover);
    item->GroupLayerData().Push(Group);
    if (leave)
      Group->UnlinkLayer(mover);
    else
      Group->LinkLayer(mover, false);
    History().EndAdd();
  }
  const auto outside = std::vector<int32_t>{inside[0], inside[1]};
  THistoryItemRestoreOptions options;
  // The step number counts the entries applied: 0 is before both, 1 after leaving, 2 after joining
  // again. Step(0) therefore undoes both entries in one call.
  ASSERT_TRUE(History().Step(0, options));
  EXPECT_EQ(MemberIDs(), inside);
  ASSERT_TRUE(History().Step(1, options));
  EXPECT_EQ(MemberIDs(), outside);
  EXPECT_EQ(mover->Master(), nullptr);
  EXPECT_FALSE(mover->Options().Contains(TLayerOption::Grouped));
  ASSERT_TRUE(History().Step(2, options));
  EXPECT_EQ(MemberIDs(), inside);
  ASSERT_TRUE(History().Step(1, options));
  EXPECT_EQ(MemberIDs(), outside);
}

TEST_F(GroupLayerDataTest, UndoOfCollapsingExpandsEveryMemberAgain) {
  MakeGroup();
  THistoryItem item;
  item.GroupLayerData().Push(Group);
  Group->SetExpanded(false);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_TRUE(Group->Expanded());
  // The expanded state is kept on the members too, so restoring the group's flag alone would not
  // be enough.
  for (const TPixelLayer* member : Members) {
    EXPECT_TRUE(member->Options().Contains(TLayerOption::Grouped));
    EXPECT_TRUE(member->Options().Contains(TLayerOption::Expanded));
  }
}

TEST_F(GroupLayerDataTest, LinkingAgainKeepsEachMembersOwnColourTag) {
  MakeGroup();
  Group->SetColor(TLayerColor::Create(1, 2, 3));
  // Set after the group's colour and different from it, so a link that copied the group's tag onto
  // the member would show.
  Members[1]->SetColor(TLayerColor::Create(9, 9, 9));
  THistoryItem item;
  item.GroupLayerData().Push(Group);
  Group->UnlinkAll();
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(Members[1]->Master(), Group);
  EXPECT_EQ(Members[1]->Color(), TLayerColor::Create(9, 9, 9));
}

// The later entry is undone first and makes the member again, so the group finds it.
TEST_F(GroupLayerDataTest, MemberDeletedByALaterEntryIsLinkedAgainWhenBothAreUndone) {
  MakeGroup();
  const auto before = MemberIDs();
  THistoryItem* collapse = History().BeginAdd(QStringLiteral("Collapse"), THistoryEntryKind::Default);
  collapse->GroupLayerData().Push(Group);
  // The collapse is recorded while all three members exist, so its list names a layer that the
  // next entry deletes.
  Group->SetExpanded(false);
  History().EndAdd();
  TPixelLayer* victim = Members[1];
  THistoryItem* remove = History().BeginAdd(QStringLiteral("Delete Layer"), THistoryEntryKind::Default);
  remove->ActiveLayer().Push(victim);
  // The properties are applied on undo only, when the layer exists again; a redo deletes it. The
  // directions are set before the push.
  remove->LayerProperties().SetPopDirections({TRestoreDirection::Back});
  remove->LayerProperties().Push(victim);
  remove->LayerDeletion().Push(victim);
  Layers().Delete(victim->Index(), false);
  History().EndAdd();
  // Deleting the layer also took it out of the group's list.
  ASSERT_EQ(Group->LinkedLayers().size(), 2u);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(History().Step(0, options));
  // Equal IDs show that the layer made again got its old ID, by which the group's record can find
  // it.
  EXPECT_EQ(MemberIDs(), before);
  EXPECT_TRUE(Group->Expanded());
}

TEST_F(GroupLayerDataTest, RefusedPushesAndPopsWarn) {
  MakeGroup();
  THistoryItem item;
  // Starts after MakeGroup, so the lines hold only what the pushes and restores below log.
  TLoggerCapture log(false);
  item.GroupLayerData().Push(nullptr);
  item.GroupLayerData().Push(Outside);
  item.GroupLayerData().Push(Group);
  item.GroupLayerData().Push(Group);
  // Four pushes give three warnings: null, a layer that is no group, and the same group a second
  // time. The first push of the group is accepted silently.
  const TLoggedLine pushed{TZTKLoggerSeverity::Warning, "{THistoryItemGroupLayerDataData} Invalid layer pushed"};
  EXPECT_EQ(log.Lines(), (std::vector<TLoggedLine>{pushed, pushed, pushed}));
  // A member gone meanwhile is left out without a message; a group gone is warned about.
  Layers().Delete(Members[2]->Index(), false);
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  // The two members left are linked as before, and the line count stays at three, so the missing
  // one was skipped silently.
  EXPECT_EQ(Group->LinkedLayers().size(), 2u);
  EXPECT_EQ(log.Lines().size(), 3u);
  Layers().Delete(Group->Index(), false);
  // The same item is restored a second time, now with its group deleted, which adds the warning
  // about the pop.
  item.Restore(*Doc, nullptr, TRestoreDirection::Back);
  EXPECT_EQ(log.Lines().back(),
            (TLoggedLine{TZTKLoggerSeverity::Warning, "{THistoryItemGroupLayerDataData} Invalid layer popped"}));
}

}  // namespace
