/*
 * Tests moving a layer or a whole group through the stack, and how a move makes the layer join or
 * leave a group. Each case builds a stack from a short text, makes one move as a recorded change,
 * then compares the returned index and the stack described as text again. The text lists layers
 * from the bottom up: bg is the background, #G a group's header and m>G a member of G, so the
 * first word is index 0.
 */
#include "document/Core.Layer.Mover.h"

#include "tests/document/Core.DocumentTest.h"
#include "tests/document/Core.LayerLayout.h"
#include "tests/document/Core.RecordedChange.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// One move with the stack before and after it, both in the layout text.
struct TMoveCase {
  const char* Name;
  const char* Before;
  // NewIndex may lie outside the stack: 5 is used with two layers and -1 with the bottom member.
  int32_t Index, NewIndex;
  // Chooses between two outcomes rather than forbidding links: set, an ordinary layer moved up
  // onto a header passes it without joining, but a member moved down onto another group's header
  // joins that group.
  bool DoNotLink;
  // Where the moved layer ends, for a group its header. It is the old index when the move is
  // refused, and -1 for the background or an index without a layer.
  int32_t Result;
  const char* After;
};

// The result can differ from NewIndex. In UpOntoAMemberJoinsBelowIt, a goes from 0 towards m2 at
// 2: taking it out shifts m1 to 0 and m2 to 1, and going in below m2 puts a at 1.
const TMoveCase MoveCases[] = {
    {"Background", "bg a b", 0, 2, false, -1, "bg a b"},
    {"NoLayerAtIndex", "a b", 5, 0, false, -1, "a b"},
    {"TopLayerUp", "a b", 1, 5, false, 1, "a b"},
    {"OrdinaryUp", "a b c", 0, 2, false, 2, "b c a"},
    {"OrdinaryDown", "a b c", 2, 0, false, 0, "c a b"},
    {"GroupUpWithItsMembers", "m>G #G a b", 1, 3, false, 3, "a b m>G #G"},
    {"GroupUpOntoAMemberOfAnother", "m>G #G n>H #H", 1, 2, false, 3, "n>H #H m>G #G"},
    {"GroupBlockAtTheBottomDown", "m>G #G a", 1, 0, false, 1, "m>G #G a"},
    {"GroupDownOntoItsOwnBlock", "a b m1>G m2>G #G", 4, 3, false, 3, "a m1>G m2>G #G b"},
    {"GroupDownOntoAnotherGroup", "n>H #H a m>G #G", 4, 1, false, 1, "m>G #G n>H #H a"},
    {"GroupNeverBelowTheBackground", "bg a m>G #G", 3, 0, false, 3, "bg a m>G #G"},
    {"MemberUpOntoItsHeaderLeaves", "a m1>G m2>G #G", 2, 3, false, 3, "a m1>G #G m2"},
    {"MemberUpWithinItsGroup", "a m1>G m2>G #G", 1, 2, false, 2, "a m2>G m1>G #G"},
    {"UpOntoAHeaderJoins", "a b m>G #G", 1, 3, false, 1, "a b>G m>G #G"},
    {"UpOntoAHeaderOnlyMoves", "a b m>G #G", 1, 3, true, 3, "a m>G #G b"},
    {"UpOntoAMemberJoinsBelowIt", "a m1>H m2>H #H", 0, 2, false, 1, "m1>H a>H m2>H #H"},
    {"UpOntoAMemberJoinsAboveIt", "a m1>H m2>H #H", 0, 2, true, 2, "m1>H m2>H a>H #H"},
    {"MemberUpOntoAnOrdinaryLayerLeaves", "m>G #G a", 0, 2, false, 2, "#G a m"},
    {"MemberAtTheBottomDownLeaves", "m1>G m2>G #G", 0, -1, false, 0, "m1 m2>G #G"},
    {"MemberAtTheBottomOverABackgroundStays", "bg m>G #G", 1, 0, false, 1, "bg m>G #G"},
    {"MemberDownOntoTheBottomLeaves", "a b m1>G m2>G #G", 2, 0, false, 2, "a b m1 m2>G #G"},
    {"MemberDownOntoTheBottomMoves", "a b m1>G m2>G #G", 2, 0, true, 0, "m1 a b m2>G #G"},
    {"DownOntoTheBackgroundRefused", "bg a b", 2, 0, false, 2, "bg a b"},
    {"MemberDownWithinItsGroup", "a m1>G m2>G #G", 2, 1, false, 1, "a m2>G m1>G #G"},
    {"DownOntoAHeaderJoins", "m>H #H a", 2, 1, false, 1, "m>H a>H #H"},
    {"MemberDownOntoAnotherHeaderLeaves", "m>H #H n>G #G", 2, 1, false, 2, "m>H #H n #G"},
    {"MemberDownOntoAnotherHeaderJoins", "m>H #H n>G #G", 2, 1, true, 1, "m>H n>H #H #G"},
    {"DownOntoAMemberJoinsBelowIt", "m1>H #H a b", 3, 0, false, 0, "b>H m1>H #H a"},
    {"MemberDownOntoAnOrdinaryLayerAbove", "a b m1>G m2>G #G", 2, 1, false, 2, "a b m1 m2>G #G"},
    {"MemberDownOntoAnOrdinaryLayerAt", "a b m1>G m2>G #G", 2, 1, true, 1, "a m1 b m2>G #G"},
};

// Each move runs once with the kinds its command saves, where the group lists follow from
// the members' own records, and once with the groups' member lists recorded as well.
class LayerMover : public TDocumentTest, public ::testing::WithParamInterface<std::tuple<TMoveCase, bool>> {};

TEST_P(LayerMover, MovesByTheRulesAndUndoesExactly) {
  const auto& [c, withGroups] = GetParam();
  NewDocument(50, 50);
  BuildLayout(*Doc, QString::fromLatin1(c.Before));
  // Confirms the starting stack first, so a layout built wrongly is not mistaken for a wrong move.
  ASSERT_EQ(DescribeLayout(*Doc), QString::fromLatin1(c.Before));
  std::vector<K> kinds{K::LayerProperties, K::ActiveLayer, K::LayerArrangement};
  if (withGroups) kinds.push_back(K::GroupLayerData);
  // The move runs inside the recorder, and the checks after it see the document as the recorder
  // leaves it, so they also need the moved state to be in place again by then.
  const int32_t result =
      RecordAndCheck<int32_t>(*Doc, kinds, [&] { return TLayerMover(*Doc).Move(c.Index, c.NewIndex, c.DoNotLink); });
  EXPECT_EQ(result, c.Result);
  EXPECT_EQ(DescribeLayout(*Doc), QString::fromLatin1(c.After));
}

// Pairs every move with both values of withGroups.
INSTANTIATE_TEST_SUITE_P(Cases, LayerMover, ::testing::Combine(::testing::ValuesIn(MoveCases), ::testing::Bool()),
                         [](const auto& info) {
                           // The suffix keeps the two runs of a case apart, since test names
                           // within a suite must be unique.
                           return std::string(std::get<0>(info.param).Name) +
                                  (std::get<1>(info.param) ? "WithGroups" : "");
                         });

}  // namespace
