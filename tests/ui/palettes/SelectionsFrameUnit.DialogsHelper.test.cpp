/*
 * Checks that only Yes lets a selection be deleted and that the question names it, with a fake
 * dialog service giving the answers.
 */
#include "ui/palettes/SelectionsFrameUnit.DialogsHelper.h"

#include "document/Core.Selections.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"

namespace {

using SelectionsDialogHelper = TEngineTest;

TEST_F(SelectionsDialogHelper, DeletesOnlyForYes) {
  auto dialogs = std::make_shared<TFakeDialogs>();
  TSelectionsDialogHelper helper(dialogs, std::make_shared<TStandInLocalization>());
  TSelectionItem selection(3);
  selection.SetName(QStringLiteral("Sky"));
  for (const auto& [answer, expected] :
       {std::pair{ModalResult::Yes, true}, {ModalResult::No, false}, {ModalResult::Close, false}}) {
    // The helper holds the same fake, so each round's answer reaches it. Close must count as a
    // refusal, just like No.
    dialogs->OwnAnswer = answer;
    EXPECT_EQ(helper.DeleteSelection(selection), expected);
  }
  ASSERT_EQ(dialogs->Boxes().size(), 3u);
  EXPECT_EQ(dialogs->Boxes()[0].Message, QStringLiteral("Delete the selection \"Sky\"?"));
}

} // namespace
