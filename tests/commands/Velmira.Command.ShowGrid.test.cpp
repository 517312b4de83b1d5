/*
 * Applies Show, Hide and Toggle to sets of grid elements and compares the elements shown
 * afterwards with the published change kinds. Visibility here is a view matter: it makes no
 * history entry and does not mark the document modified. The expected kinds are worked out from
 * the bits that differ, with guides reported apart from the other elements.
 */
#include "commands/Velmira.Command.ShowGrid.h"

#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

namespace {

using E = TZTKGridElement;

class ShowGrid : public TWholeDocumentCommandTest {
protected:
  bool Apply(const std::shared_ptr<TRecordingDocument>& document, TZTKGridElements elements,
             TShowGridAction action, TCanExecuteResult* answer = nullptr) {
    TShowGridCommand command;
    return Run(command, document, std::make_shared<TShowGridCommandParameter>(elements, action), answer);
  }
};

struct TShowCase {
  TZTKGridElements Shown, Elements;
  TShowGridAction Action;
  TZTKGridElements Expected;
};

TEST_F(ShowGrid, ShowsHidesAndTogglesEachElementOnItsOwn) {
  // Toggle flips each named element by itself: with Grid shown, toggling Grid and Guides leaves
  // only Guides. Hide ignores an element that is not shown, such as VPerspective in the third
  // case.
  for (const TShowCase& c :
       {TShowCase{{E::Grid}, {E::Grid, E::Guides}, TShowGridAction::Toggle, {E::Guides}},
        TShowCase{{}, {E::Perspective, E::EPerspective}, TShowGridAction::Show, {E::Perspective, E::EPerspective}},
        TShowCase{{E::Grid, E::HPerspective}, {E::HPerspective, E::VPerspective}, TShowGridAction::Hide, {E::Grid}},
        TShowCase{{E::Guides}, {E::Guides}, TShowGridAction::Show, {E::Guides}}}) {
    auto document = OpenRich(1, 40, 30);
    TDocumentData& data = *document->Data();
    data.Grid().SetElements(c.Shown);
    // Drops whatever the preparation published, so the count below belongs to the command alone.
    Published.Clear();
    ASSERT_TRUE(Apply(document, c.Elements, c.Action));
    EXPECT_EQ(data.Grid().Elements(), c.Expected) << c.Elements.Bits();
    EXPECT_EQ(EntryCount(data), 0);
    EXPECT_FALSE(data.Modified());
    // The overlay follows what it shows differently; showing what shows changes nothing.
    EXPECT_TRUE(document->Calls().isEmpty());
    // The exclusive or keeps the elements whose state changed. Going from Grid to Guides sets both
    // bits, so both kinds are expected in one set. Showing Guides when they are shown gives 0 and
    // no set.
    const uint32_t changed = c.Shown.Bits() ^ c.Expected.Bits(), guides = TZTKGridElements{E::Guides}.Bits();
    TDocumentChangeKinds kinds;
    if (changed & guides) kinds.Include(TDocumentChange::Guides);
    if (changed & ~guides) kinds.Include(TDocumentChange::Grid);
    EXPECT_EQ(Published.Count(), kinds.IsEmpty() ? 0u : 1u);
    EXPECT_EQ(Published.Last().Kinds(), kinds);
  }
}

TEST_F(ShowGrid, RefusesAnEmptySetAndUnknownElements) {
  auto document = OpenRich(1, 40, 30);
  TCanExecuteResult answer;
  EXPECT_FALSE(Apply(document, {}, TShowGridAction::Show, &answer));
  EXPECT_EQ(answer, TCanExecuteResult::NotSupported);
  // Bit 6 names no element, so the set is not empty but is still invalid. The answer differs from
  // that for the empty set above.
  EXPECT_FALSE(Apply(document, TZTKGridElements::FromBits(1u << 6), TShowGridAction::Show, &answer));
  EXPECT_EQ(answer, TCanExecuteResult::InvalidParameter);
  EXPECT_FALSE(Apply(document, {E::Grid}, TShowGridAction(3), &answer));
  EXPECT_EQ(answer, TCanExecuteResult::InvalidParameter);
  TShowGridCommand command;
  EXPECT_EQ(command.CanExecute(nullptr, std::make_shared<TShowGridCommandParameter>(E::Grid, TShowGridAction::Show)),
            TCanExecuteResult::InvalidParameter);
  // A parameter of another type must be refused by the command, not cast blindly.
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TCountedParameter>()), TCanExecuteResult::InvalidParameter);
}

}  // namespace
