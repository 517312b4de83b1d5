/*
 * Plays mouse, keyboard, cursor and settings calls into the move tool and checks what they leave
 * behind: layer places, recorded event items, published messages and the current input. A gesture
 * is sent as a press, optional moves and a release, and the results are read after the release.
 * The fixture shares one document, addressed as 1, and one set of services between the tool and
 * the checks, so a test can add layers or guides first and then read the same data the tool has
 * changed.
 */
#include "tools/move/Velmira.Tools.Move.h"

#include "tests/tools/move/Velmira.Tools.Move.TestKit.h"

#include <gtest/gtest.h>

namespace {

using S = TShiftStateFlag;
using MoveMode = TMoveToolEventHandlerMode;


// Counts the settings changes that reach the dispatcher.
class TCountingMoveTool : public TMoveTool {
public:
  using TMoveTool::TMoveTool;
  int Changes = 0;

protected:
  // Counts first and then forwards, so the base class still does its own work and the tool behaves
  // as it would without the counter.
  void SettingsChanged() override {
    ++Changes;
    TMoveTool::SettingsChanged();
  }
};

class MoveTool : public TMoveToolTest {};

TEST(MoveToolSettings, SessionKeysReadByNameAndKeepWhatDoesNotRead) {
  struct TCase {
    const char* AutoSelect;
    const char* ShowTransform;
    TMoveToolAutoSelect WantAutoSelect;
    bool WantShowTransform;
  } cases[] = {
      {"group", "-1", TMoveToolAutoSelect::Group, true},
      {"LAYER", "true", TMoveToolAutoSelect::Layer, true},
      {"None", "0", TMoveToolAutoSelect::None, false},
      {"Groups", "yes", TMoveToolAutoSelect::Layer, true},
      {"", "2", TMoveToolAutoSelect::Layer, true},
  };
  // Each pass starts from Layer and true, which differ from the defaults, so a text that is not a
  // known name shows up as the old value: "Groups" and the empty text leave Layer, while "None"
  // replaces it.
  for (const TCase& c : cases) {
    TMoveToolSettings settings;
    settings.FAutoSelect = TMoveToolAutoSelect::Layer;
    settings.FShowTransform = true;
    settings.LoadFromSession({{QStringLiteral("Move.AutoSelect"), QString::fromLatin1(c.AutoSelect)},
                              {QStringLiteral("Move.ShowTransform"), QString::fromLatin1(c.ShowTransform)}});
    EXPECT_EQ(settings.FAutoSelect, c.WantAutoSelect) << c.AutoSelect;
    EXPECT_EQ(settings.FShowTransform, c.WantShowTransform) << c.ShowTransform;
  }
  // An empty session leaves a fresh object at None. Saving then adds two keys beside the foreign
  // entry instead of replacing the map, and writes true as -1, the form that the first case above
  // reads back.
  TMoveToolSettings settings;
  settings.LoadFromSession({});
  EXPECT_EQ(settings.FAutoSelect, TMoveToolAutoSelect::None);
  settings.FAutoSelect = TMoveToolAutoSelect::Group;
  settings.FShowTransform = true;
  TSessionValues values{{QStringLiteral("Other"), QStringLiteral("kept")}};
  settings.SaveToSession(values);
  EXPECT_EQ(values, (TSessionValues{{QStringLiteral("Other"), QStringLiteral("kept")},
                                    {QStringLiteral("Move.AutoSelect"), QStringLiteral("Group")},
                                    {QStringLiteral("Move.ShowTransform"), QStringLiteral("-1")}}));
}

TEST_F(MoveTool, SettersTellTheDispatcherOnlyOfChangesAndResetAnnouncesItself) {
  TCountingMoveTool tool(Services.Documents, Services.Messenger, Services.Painting.UserInteraction, Services.QuickInfo,
                         Services.Localization, Services.Preferences, Colors);
  tool.Initialize();
  // None and false are already in force after Initialize, so neither call may notify.
  tool.SetAutoSelect(TMoveToolAutoSelect::None);
  tool.SetShowTransform(false);
  EXPECT_EQ(tool.Changes, 0);
  // The repeated Group is no change, so these three calls add two to the count.
  tool.SetAutoSelect(TMoveToolAutoSelect::Group);
  tool.SetAutoSelect(TMoveToolAutoSelect::Group);
  tool.SetShowTransform(true);
  EXPECT_EQ(tool.Changes, 2);
  // Set up before Reset, so that the message sent from within it lands in the list.
  const auto resets = Services.Catch<TToolsResetMessage>();
  tool.Reset();
  EXPECT_EQ(tool.GetAutoSelect(), TMoveToolAutoSelect::None);
  EXPECT_FALSE(tool.GetShowTransform());
  // Reset turns Group back to None and true back to false. Each counts as a change, which takes
  // the count from 2 to 4.
  EXPECT_EQ(tool.Changes, 4);
  ASSERT_EQ(resets->size(), 1u);
  EXPECT_EQ(resets->front().Value(), TToolName::Move);
  TSessionValues values;
  EXPECT_TRUE(tool.SaveSession(values));
  EXPECT_EQ(values.at(QStringLiteral("Move.AutoSelect")), QStringLiteral("None"));
}

TEST_F(MoveTool, APressDuringAGestureAndKeysDuringADragAreIgnored) {
  TPixelLayer* layer = AddLayer({10, 10, 50, 40});
  Tool.MouseDown(1, ViewToolEvent({20, 20}));
  // This press must not restart the gesture. The offset is still measured from (20, 20), so the
  // release at (25, 22) gives (5, 2) and the left edge goes from 10 to 15.
  Tool.MouseDown(1, ViewToolEvent({90, 90}));
  // A key step taken here would shift the layer further or record a second item; the exact place
  // and the single item checked below rule out both.
  Tool.KeyboardDown(1, TToolKeyboardEventData::Create(MoveKeyRight, 0, {}));
  Tool.KeyboardUp(1, TToolKeyboardEventData::Create(MoveKeyRight, 0, {}));
  EXPECT_EQ(Tool.Input(), TMoveToolInput::Mouse);
  Tool.MouseMove(1, ViewToolEvent({25, 22}));
  Tool.MouseUp(1, ViewToolEvent({25, 22}));
  EXPECT_EQ(Place(layer), (TRect{15, 12, 55, 42}));
  ASSERT_EQ(Recorded<TMoveToolLayerEventsItem>().size(), 1u);
  EXPECT_EQ(Recorded<TMoveToolLayerEventsItem>()[0]->MoveOffset(), (TPoint{5, 2}));
  EXPECT_EQ(Tool.Input(), TMoveToolInput::None);
  EXPECT_FALSE(Tool.GetInUse());
  EXPECT_EQ(Document->AntsOff, 0);
}

TEST_F(MoveTool, ARightClickArmsThePopupAndMovesNothing) {
  TPixelLayer* layer = AddLayer({10, 10, 50, 40});
  const auto popups = Services.Catch<TToolsShowPopupMessage>();
  Tool.MouseDown(1, ViewToolEvent({20, 20}, TMouseButton::Right));
  // The pointer travels 40 pixels each way with the right button held, yet the layer stays and no
  // item is recorded. The whole gesture sends one popup message.
  Tool.MouseMove(1, ViewToolEvent({60, 60}, TMouseButton::Right));
  Tool.MouseUp(1, ViewToolEvent({60, 60}, TMouseButton::Right));
  EXPECT_EQ(popups->size(), 1u);
  EXPECT_EQ(Place(layer), (TRect{10, 10, 50, 40}));
  EXPECT_EQ(Data().Events().Count(), 0);
}

TEST_F(MoveTool, EventsForNoDocumentAreIgnored) {
  AddLayer({10, 10, 50, 40});
  Tool.MouseDown(NoDocumentID, ViewToolEvent({20, 20}));
  Tool.MouseUp(NoDocumentID, ViewToolEvent({30, 30}));
  Tool.KeyboardDown(NoDocumentID, TToolKeyboardEventData::Create(MoveKeyRight, 0, {}));
  Tool.KeyboardUp(NoDocumentID, TToolKeyboardEventData::Create(MoveKeyRight, 0, {}));
  // Starts as No, so that a cursor chosen in spite of the missing document would show.
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(NoDocumentID, ViewToolEvent({20, 20}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::No);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Tool.Input(), TMoveToolInput::None);
}

TEST_F(MoveTool, CursorsShowWhatAPressWouldMove) {
  AddLayer({10, 10, 50, 40});
  // One pixel beside a guide still finds it: x 101 belongs to the guide at 100 and y 61 to the one
  // at 60. Both of those points lie outside the layer.
  Data().Grid().AddGuide(100, TZTKGuideOrientation::Vertical);
  Data().Grid().AddGuide(60, TZTKGuideOrientation::Horizontal);
  const struct {
    TPoint At;
    TCustomCursor Want;
  } cases[] = {
      {{20, 20}, TCustomCursor::MoveToolCross},
      {{101, 20}, TCustomCursor::MoveToolVertical},
      {{20, 61}, TCustomCursor::MoveToolHorizontal},
  };
  for (const auto& c : cases) {
    TCustomCursor cursor = TCustomCursor::No;
    Tool.MouseCursor(1, ViewToolEvent(c.At), cursor);
    EXPECT_EQ(cursor, c.Want) << c.At.X << "," << c.At.Y;
  }
  Tool.MouseDown(1, ViewToolEvent({100, 20}));
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), MoveMode::Guide);
  TCustomCursor cursor = TCustomCursor::No;
  // While the vertical guide is held, the cursor still answers for the guide under the pointer,
  // here the horizontal one.
  Tool.MouseCursor(1, ViewToolEvent({20, 61}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::MoveToolHorizontal);
  Tool.MouseUp(1, ViewToolEvent({100, 20}));
  EXPECT_EQ(Tool.EventHandler()->ActiveMouseMode(), MoveMode::None);
}

TEST_F(MoveTool, AFinishedGesturePublishesTheMovedLayersAndTheHistory) {
  TPixelLayer* layer = AddLayer({10, 10, 50, 40});
  const auto changed = Services.Catch<TDocumentChangedMessage>();
  Drag({20, 20}, {{30, 30}});
  ASSERT_FALSE(changed->empty());
  // The last message is the one examined, since a gesture may publish several. It has to carry
  // both the pixels of the moved layer and the history.
  const TDocumentChanges& last = changed->back().Changes();
  EXPECT_TRUE(last.Has(TDocumentChange::LayerPixels, layer->ID()));
  EXPECT_TRUE(last.Contains(TDocumentChange::History));
  // Document 1 is listed once for the whole gesture.
  EXPECT_EQ(Services.Documents->Updated, (std::vector<int32_t>{1}));
}

}  // namespace
