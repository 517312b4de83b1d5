// The layer commands through the real command factory on worker threads: every one registered
// under its name and events key, a seeded random series undone to every step and redone bit
// for bit, and its recording replayed with the playback options onto a copy of the starting
// document with the same result.

#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.DuplicateLayer.h"
#include "commands/Velmira.Command.ExtendLayer.h"
#include "commands/Velmira.Command.FlattenLayer.h"
#include "commands/Velmira.Command.LayerToBackground.h"
#include "commands/Velmira.Command.LockGroupedLayer.h"
#include "commands/Velmira.Command.MergeLayerDown.h"
#include "commands/Velmira.Command.MergeVisibleLayer.h"
#include "commands/Velmira.Command.MoveLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.RasterizeLayer.h"
#include "commands/Velmira.Command.SetActiveLayer.h"
#include "commands/Velmira.Command.SetLayerBlendMode.h"
#include "commands/Velmira.Command.SetLayerLocking.h"
#include "commands/Velmira.Command.SetLayerOpacity.h"
#include "commands/Velmira.Command.SetLayerProperties.h"
#include "commands/Velmira.Command.SetLayerVisibility.h"
#include "commands/Velmira.Command.UngroupLayers.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>

namespace {

// The lambda runs while the function's static is first initialised, so the registrations happen
// once per process however many tests call this. The returned true only gives the static a value
// to hold. A command added here also needs a row in the key table and in the parameter list of the
// tests below, which are kept by hand.
void RegisterLayerCommandsOnce() {
  static const bool registered = [] {
    RegisterNewLayerCommand();
    RegisterDeleteLayerCommand();
    RegisterDuplicateLayerCommand();
    RegisterMergeLayerDownCommand();
    RegisterMergeVisibleLayerCommand();
    RegisterFlattenLayerCommand();
    RegisterMoveLayerCommand();
    RegisterUngroupLayersCommand();
    RegisterSetActiveLayerCommand();
    RegisterSetLayerPropertiesCommand();
    RegisterSetLayerVisibilityCommand();
    RegisterSetLayerBlendModeCommand();
    RegisterSetLayerLockingCommand();
    RegisterSetLayerOpacityCommand();
    RegisterLockGroupedLayerCommand();
    RegisterBackgroundToLayerCommand();
    RegisterLayerToBackgroundCommand();
    RegisterExtendLayerCommand();
    RegisterRasterizeLayerCommand();
    return true;
  }();
  (void)registered;
}

class LayerCommands : public TFactoryCommandTest {
protected:
  void SetUp() override {
    // Registration comes before the base set-up, so whatever that builds already finds the layer
    // commands in place.
    RegisterLayerCommandsOnce();
    TFactoryCommandTest::SetUp();
  }
};

// The series runs on the factory's worker threads.
using LayerCommandsStress = LayerCommands;

// Three lookups have to agree for each command: the container by the name's text, the name's
// events key, and the set of registered keys. The two checks after the loop go the other way, from
// a parameter type to its key.
TEST_F(LayerCommands, EveryCommandIsRegisteredUnderItsNameWithItsEventsKey) {
  // The expected keys are written as literals and not read from the code under test, so a command
  // that is renumbered fails here. The 19 rows match the 19 registrations above.
  const std::pair<TCommandName, int32_t> keys[] = {
      {TCommandName::SetLayerVisibility, 1001}, {TCommandName::SetLayerBlendMode, 1002},
      {TCommandName::SetLayerLocking, 1003},    {TCommandName::NewLayer, 1004},
      {TCommandName::SetLayerProperties, 1010}, {TCommandName::DeleteLayer, 1012},
      {TCommandName::DuplicateLayer, 1013},     {TCommandName::MergeLayerDown, 1014},
      {TCommandName::FlattenLayer, 1015},       {TCommandName::MergeVisibleLayer, 1016},
      {TCommandName::MoveLayer, 1017},          {TCommandName::UngroupLayers, 1018},
      {TCommandName::LockGroupedLayer, 1019},   {TCommandName::BackgroundToLayer, 1020},
      {TCommandName::ExtendLayer, 1022},        {TCommandName::SetLayerOpacity, 1023},
      {TCommandName::RasterizeLayer, 1062},     {TCommandName::SetActiveLayer, 1063},
      {TCommandName::LayerToBackground, 1079}};
  for (const auto& [name, key] : keys) {
    const QString text = CommandNameToString(name);
    EXPECT_TRUE(Container->HasService<ICommand>(text)) << text.toStdString();
    EXPECT_EQ(CommandEventsItemId(name), key) << text.toStdString();
    EXPECT_TRUE(IsEventsKeyRegistered(key)) << text.toStdString();
  }
  EXPECT_EQ(GetEventsItemKey(typeid(TMoveLayerCommandParameter)), 1017);
  EXPECT_EQ(GetEventsItemKey(typeid(TLayerToBackgroundCommandParameter)), 1079);
}

// Each parameter type appears once in the list and goes through a save, a load into a new object
// and a second save.
TEST_F(LayerCommands, EveryParameterStreamsAndReadsBackEqual) {
  // Equality here means equal bytes from two saves, which works through the base type and needs no
  // comparison operator on the parameter types.
  const auto same = [](const TEventsItem& item) {
    TMemoryStream first, second;
    item.SaveTo(&first);
    // Saving leaves the position behind the written bytes, so without this the load would start at
    // the end of the data.
    first.SetPosition(0);
    // The copy is made from the key alone, so its values have to come from the stream.
    std::shared_ptr<TEventsItem> copy = CreateEventsItem(GetEventsItemKey(item));
    copy->LoadFrom(&first);
    copy->SaveTo(&second);
    // The sizes are compared first because memcmp reads first.Size() bytes from both streams; the
    // short circuit keeps it inside the second one. The test for more than zero stops an item that
    // writes nothing from passing as equal, and it holds for the flatten parameter too, which is
    // built without arguments.
    return first.Size() == second.Size() && first.Size() > 0 &&
           std::memcmp(first.Memory(), second.Memory(), size_t(first.Size())) == 0;
  };
  // 65535 is the largest value an unsigned 16-bit length can hold, so the long names go through at
  // that boundary. The empty string is covered by the layer properties item.
  const QString name(65535, QLatin1Char('x'));
  // Neighbouring values mostly differ, as in the colour 1, 2, 3, so that swapped fields change the
  // bytes. The offset -7, 8 checks that a sign survives, and 2147483647 is the top of the int32_t
  // range.
  const std::vector<std::shared_ptr<TEventsItem>> items{
      std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Group, name, 17, TZTKBlendMode::Hue,
                                                  TLayerColor::Create(1, 2, 3)),
      std::make_shared<TDeleteLayerCommandParameter>(5, true),
      std::make_shared<TDuplicateLayerCommandParameter>(3, name, 77),
      std::make_shared<TMergeLayerDownCommandParameter>(4),
      std::make_shared<TFlattenLayerCommandParameter>(),
      std::make_shared<TMergeVisibleLayerCommandParameter>(2),
      std::make_shared<TMoveLayerCommandParameter>(3, 6, true, TMoveLayerDirection::BringToFront),
      std::make_shared<TUngroupLayersCommandParameter>(6),
      std::make_shared<TSetActiveLayerCommandParameter>(2147483647),
      std::make_shared<TSetLayerPropertiesCommandParameter>(1, QString(), TLayerColor::Create(4, 5, 6), TPoint{-7, 8},
                                                            55, TZTKBlendMode::Overlay),
      std::make_shared<TSetLayerVisibilityCommandParameter>(1, true),
      std::make_shared<TSetLayerBlendModeCommandParameter>(1, TZTKBlendMode::Custom),
      std::make_shared<TSetLayerLockingCommandParameter>(1, TLayerLocking{TLayerLock::All}),
      std::make_shared<TSetLayerOpacityCommandParameter>(1, 42, true),
      std::make_shared<TLockGroupedLayerCommandParameter>(6, TLayerLocking{TLayerLock::Position}),
      std::make_shared<TBackgroundToLayerCommandParameter>(0, name, 3, TZTKBlendMode::Darken, TLayerColor::Default()),
      std::make_shared<TLayerToBackgroundCommandParameter>(0, TColorRGB8{1, 2, 3}),
      std::make_shared<TExtendLayerCommandParameter>(2),
      std::make_shared<TRasterizeLayerCommandParameter>(7)};
  for (const auto& item : items) EXPECT_TRUE(same(*item)) << GetEventsItemKey(*item);
}

// One random command with parameters that may or may not suit the document.
std::pair<TCommandName, TCommandParameterPtr> RandomCommand(std::mt19937& random, const TDocumentData& data) {
  // Read on each call because earlier commands add and remove layers. The list must hold at least
  // one layer: with none, the range 0 to count - 1 below would be upside down, which
  // uniform_int_distribution does not allow.
  const int32_t count = data.Layer().Count();
  // Mostly a layer of the list, now and then just outside it.
  const auto index = [&] {
    // One draw in ten uses the wider range. With 5 layers that is -1 to 5, seven values of which
    // two lie outside the list, so about one index in 35 is out of range.
    return std::uniform_int_distribution<int>(0, 9)(random) == 0 ? std::uniform_int_distribution<int32_t>(-1, count)(random)
                                                                 : std::uniform_int_distribution<int32_t>(0, count - 1)(random);
  };
  // The draw is 0 to 99, so chance(70) is true for 0 to 69, which is exactly 70 values in 100.
  const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
  // The cast does not check its value, so the bounds 0 and 34 are all that limits which modes are
  // drawn.
  const auto mode = [&] { return TZTKBlendMode(std::uniform_int_distribution<int>(0, 34)(random)); };
  const auto color = [&] { return TLayerColor::Create(uint8_t(random()), uint8_t(random()), uint8_t(random())); };
  // The 17 cases are equally likely and the default stands for 16. MoveLayer has two of them, one
  // for each way of giving the target. Setting the visibility, the locking or the active layer is
  // not part of the draw.
  switch (std::uniform_int_distribution<int>(0, 16)(random)) {
    case 0:
      return {TCommandName::NewLayer, std::make_shared<TNewLayerCommandParameter>(
                                          chance(70) ? TLayerStyle::Pixel : TLayerStyle::Group,
                                          QStringLiteral("New"), uint8_t(random() % 101), mode(), color())};
    case 1: return {TCommandName::DeleteLayer, std::make_shared<TDeleteLayerCommandParameter>(index(), chance(50))};
    case 2:
      return {TCommandName::DuplicateLayer,
              std::make_shared<TDuplicateLayerCommandParameter>(index(), QStringLiteral("Copy"), DuplicateToActiveDocument)};
    case 3: return {TCommandName::MergeLayerDown, std::make_shared<TMergeLayerDownCommandParameter>(index())};
    case 4:
      // Merging the visible layers and flattening leave little for later commands to work on, so
      // most of these draws are replaced by a new one. A replacement can itself be replaced, but
      // only about one call in eleven redraws ((0.70 + 0.85) / 17), so the recursion soon ends.
      if (chance(70)) return RandomCommand(random, data);
      return {TCommandName::MergeVisibleLayer, std::make_shared<TMergeVisibleLayerCommandParameter>(index())};
    case 5:
      if (chance(85)) return RandomCommand(random, data);
      return {TCommandName::FlattenLayer, std::make_shared<TFlattenLayerCommandParameter>()};
    case 6:
      // This form gives a layer and a direction; the next case gives two indexes and leaves the
      // direction Unknown.
      return {TCommandName::MoveLayer,
              std::make_shared<TMoveLayerCommandParameter>(
                  index(), TMoveLayerDirection(std::uniform_int_distribution<int>(1, 4)(random)))};
    case 7:
      // The two indexes are drawn separately and may be equal, so a move onto the same place can
      // come up as well.
      return {TCommandName::MoveLayer,
              std::make_shared<TMoveLayerCommandParameter>(index(), index(), chance(50), TMoveLayerDirection::Unknown)};
    case 8: return {TCommandName::UngroupLayers, std::make_shared<TUngroupLayersCommandParameter>(index())};
    case 9:
      // The remainder is cast to a signed type before 5 is taken off, which gives offsets from -5
      // to 14. Without the cast, 3 - 5 would wrap round to a huge unsigned value. Half of the
      // draws pass an empty name.
      return {TCommandName::SetLayerProperties,
              std::make_shared<TSetLayerPropertiesCommandParameter>(
                  index(), chance(50) ? QString() : QStringLiteral("Named"), color(),
                  TPoint{int32_t(random() % 20) - 5, int32_t(random() % 20) - 5}, uint8_t(random() % 101), mode())};
    case 10: return {TCommandName::SetLayerBlendMode, std::make_shared<TSetLayerBlendModeCommandParameter>(index(), mode())};
    case 11:
      return {TCommandName::SetLayerOpacity,
              std::make_shared<TSetLayerOpacityCommandParameter>(index(), uint8_t(random() % 101), chance(50))};
    case 12:
      // The values 0 to 7 cover each combination of the three lowest lock bits, including none.
      return {TCommandName::LockGroupedLayer, std::make_shared<TLockGroupedLayerCommandParameter>(
                                                  index(), TLayerLocking::FromBits(uint32_t(random() % 8)))};
    case 13:
      return {TCommandName::BackgroundToLayer,
              std::make_shared<TBackgroundToLayerCommandParameter>(index(), QStringLiteral("Former"), 80, mode(), color())};
    case 14:
      return {TCommandName::LayerToBackground,
              std::make_shared<TLayerToBackgroundCommandParameter>(chance(80) ? 0 : index(), TColorRGB8{10, 20, 30})};
    case 15: return {TCommandName::ExtendLayer, std::make_shared<TExtendLayerCommandParameter>(index())};
    default: return {TCommandName::RasterizeLayer, std::make_shared<TRasterizeLayerCommandParameter>(index())};
  }
}

// One document per seed goes through the series, then back to entry 0 and forward again, and only
// then is its recording replayed. The replay check depends on the redo loop having brought the
// document back to its final state.
TEST_F(LayerCommandsStress, ASeededRandomSeriesUndoesToEveryStepRedoesAndReplays) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    auto document = OpenLayered(10 + int32_t(seed));
    TDocumentData& data = *document->Data();
    // A seed repeats its series with the same toolchain. Another one may give a different series,
    // since the standard leaves open both how the distributions use the generator and in which
    // order a call's arguments are evaluated.
    std::mt19937 random(seed);
    // The state after each entry, by entry index: a folded entry keeps the latest.
    std::map<int32_t, TDocumentState> states{{data.History().EntryIndex(), CaptureState(data)}};
    for (int step = 0; step < 60; ++step) {
      auto [name, parameter] = RandomCommand(random, data);
      Execute(document, name, parameter);
      // Keyed by entry index and not by step, because a refused command adds no entry and simply
      // writes the current slot again.
      states[data.History().EntryIndex()] = CaptureState(data);
    }
    // Random parameters may well be refused, and a refusal ends in a dialog, so the dialogs are
    // not checked here. An error report is not an expected outcome.
    EXPECT_TRUE(ErrorHandler->Reports().empty());
    EXPECT_TRUE(Interaction->AllZero());
    THistory& history = data.History();
    const int32_t newest = history.EntryIndex();
    // Refused commands leave fewer than 60 entries. Without this floor, a series in which nearly
    // everything was refused would pass the loops below having proved very little.
    ASSERT_GT(newest, 20);
    THistoryItemRestoreOptions options;
    // With newest at 42 this takes 42 steps back and lands on 41 down to 0. The step and the index
    // are asserted because after a miss each later comparison would use the wrong state.
    for (int32_t entry = newest - 1; entry >= 0; --entry) {
      ASSERT_TRUE(history.StepBack(options));
      ASSERT_EQ(history.EntryIndex(), entry);
      // at() throws for an entry that no command ended on, where [] would add a blank state and
      // compare with that.
      EXPECT_SAME_STATE(CaptureState(data), states.at(entry)) << "undone to " << entry;
    }
    for (int32_t entry = 1; entry <= newest; ++entry) {
      ASSERT_TRUE(history.StepForward(options));
      EXPECT_SAME_STATE(CaptureState(data), states.at(entry)) << "redone to " << entry;
    }

    // The same argument as for the first document, so both start from equal content.
    auto copy = OpenLayered(10 + int32_t(seed));
    Replay(data.Events(), copy);
    // A command refused during the replay would not be recorded again, and the copy would come up
    // short.
    EXPECT_EQ(copy->Data()->Events().Count(), data.Events().Count());
    EXPECT_SAME_STATE(WithoutIDs(CaptureState(*copy->Data())), WithoutIDs(CaptureState(data)));
    EXPECT_TRUE(Interaction->AllZero());
  }
}

// Two kinds of refusal are provoked, one for a command that does not apply and one for bad
// parameters, and each has its own message.
TEST_F(LayerCommands, ARefusalIsShownAndNothingIsRecorded) {
  auto document = OpenLayered(1);
  Execute(document, TCommandName::MergeLayerDown, std::make_shared<TMergeLayerDownCommandParameter>(Member1));
  // Asserted and not just expected, because the next line indexes the first box.
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because the command is not supported."));
  Execute(document, TCommandName::NewLayer,
          std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Text, QString(), 100, TZTKBlendMode::Blend,
                                                      TLayerColor::Default()));
  // Boxes accumulate over the test, so the second refusal makes two.
  ASSERT_EQ(Dialogs->Boxes().size(), 2u);
  EXPECT_EQ(Dialogs->Boxes()[1].Message,
            QStringLiteral("Could not complete your request because one or more parameters are not valid."));
  // Checked after both refusals; 0 is the entry index the document was opened with.
  EXPECT_EQ(document->Data()->Events().Count(), 0);
  EXPECT_EQ(document->Data()->History().EntryIndex(), 0);
}

}  // namespace
