/*
 * Sets the light of a document's impasto through the command and follows the values into the
 * document, through undo and redo, and through a recorded parameter. The light is gathered in one
 * plain struct so that whole states can be compared at once. What is published depends on the
 * document: one with impasto is drawn again as a whole, one without it only gains a history entry.
 */
#include "commands/Velmira.Command.SetImpastoProperties.h"

#include "files/events/Core.Events.Types.h"
#include "tests/commands/Velmira.Commands.WholeDocumentKit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The defaulted equality compares floats exactly, so a value that was rounded or converted on its
// way would fail the tests.
struct TLight {
  bool Visible;
  float X, Y, Highlight, Diffuse, Specular;
  friend bool operator==(const TLight&, const TLight&) = default;
};

// Reads the light back from the document, not from the parameter, so the tests see what was really
// stored.
TLight LightOf(const TDocumentData& data) {
  const TZTKImpasto& impasto = data.Data().Impasto();
  return {impasto.Visible(), impasto.GetLightPosition(0), impasto.GetLightPosition(1), impasto.Highlight(),
          impasto.Diffuse(), impasto.Specular()};
}

class SetImpastoProperties : public TWholeDocumentCommandTest {
protected:
  std::shared_ptr<TSetImpastoPropertiesCommand> NewCommand() {
    return std::make_shared<TSetImpastoPropertiesCommand>(Localization, Progress);
  }
};

TEST_F(SetImpastoProperties, TheDefaultsSetTheLightAndShowIt) {
  auto document = OpenRich(1, 40, 30);
  TDocumentData& data = *document->Data();
  {
    // Moves all six values away from the defaults first; otherwise a default run that changed
    // nothing could pass.
    TSetImpastoPropertiesCommand setup(Localization, Progress);
    ASSERT_TRUE(Run(setup, document,
                    std::make_shared<TSetImpastoPropertiesCommandParameter>(TFloatPoint{0.3f, 0.7f}, 2, 0.1f, 0.9f,
                                                                            false)));
  }
  const TLight before = LightOf(data);
  EXPECT_EQ(before, (TLight{false, 0.3f, 0.7f, 2, 0.1f, 0.9f}));
  ASSERT_TRUE(Run(*NewCommand(), document, NewEventsItem<TSetImpastoPropertiesCommandParameter>()));
  EXPECT_EQ(LightOf(data), (TLight{true, -0.5f, -0.5f, 5, 0.5f, 0.5f}));
  EXPECT_EQ(LastCaption(data), QStringLiteral("Impasto properties"));
  EXPECT_TRUE(data.Modified());
  // The document has impasto: the whole image is drawn again.
  EXPECT_TRUE(document->Calls().isEmpty());
  EXPECT_EQ(Published.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::Pixels, TDocumentChange::History}));
  EXPECT_EQ(Published.Last().Area(), WholeDocumentArea);
  THistoryItemRestoreOptions options;
  // One step back undoes the second command alone and lands on the values of the first, not on
  // those of the newly opened document.
  ASSERT_TRUE(data.History().StepBack(options));
  EXPECT_EQ(LightOf(data), before);
  ASSERT_TRUE(data.History().StepForward(options));
  EXPECT_EQ(LightOf(data), (TLight{true, -0.5f, -0.5f, 5, 0.5f, 0.5f}));
}

TEST_F(SetImpastoProperties, WithoutImpastoOnlyTheHistoryChanges) {
  auto document = Open(1, 40, 30, TZTKColorMode::RGB8);
  ASSERT_TRUE(Run(*NewCommand(), document, NewEventsItem<TSetImpastoPropertiesCommandParameter>()));
  EXPECT_TRUE(document->Calls().isEmpty());
  EXPECT_EQ(Published.Last().Kinds(), TDocumentChangeKinds{TDocumentChange::History});
}

TEST_F(SetImpastoProperties, RefusesValuesThatAreNotFiniteNumbers) {
  auto document = OpenRich(1, 40, 30);
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  using P = TSetImpastoPropertiesCommandParameter;
  // Each of the five floats is spoilt in turn while the others stay valid, so a missing check on
  // any one of them shows.
  for (const auto& parameter :
       {std::make_shared<P>(TFloatPoint{nan, 0}, 5, 0.5f, 0.5f, true), std::make_shared<P>(TFloatPoint{0, -inf}, 5, 0.5f, 0.5f, true),
        std::make_shared<P>(TFloatPoint{0, 0}, inf, 0.5f, 0.5f, true), std::make_shared<P>(TFloatPoint{0, 0}, 5, nan, 0.5f, true),
        std::make_shared<P>(TFloatPoint{0, 0}, 5, 0.5f, -inf, true)})
    EXPECT_EQ(NewCommand()->CanExecute(document, parameter), TCanExecuteResult::InvalidParameter);
  auto damaged = NewEventsItem<P>();
  // One byte short, LightPos no longer holds a whole point, and the command refuses it instead of
  // falling back to a default position.
  damaged->LightPos.chop(1);
  EXPECT_EQ(NewCommand()->CanExecute(document, damaged), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, NewEventsItem<P>()), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(NewCommand()->CanExecute(document, std::make_shared<TCountedParameter>()),
            TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(EntryCount(*document->Data()), 0);
}

TEST_F(SetImpastoProperties, EveryValueIsRecorded) {
  // All the values differ from the defaults, so a field left out of the recording would come back
  // as its default and be noticed.
  auto copy = Replayed(TSetImpastoPropertiesCommandParameter({0.25f, -0.75f}, 7, 0.2f, 0.3f, false));
  EXPECT_EQ(copy->LightPosition().X, 0.25f);
  EXPECT_EQ(copy->LightPosition().Y, -0.75f);
  EXPECT_EQ(copy->Highlight, 7);
  EXPECT_EQ(copy->Diffuse, 0.2f);
  EXPECT_EQ(copy->Specular, 0.3f);
  EXPECT_FALSE(copy->Visible);
}

}  // namespace
