/*
 * Checks how the UI automation block passes a plug-in's calls to the window layer and turns the
 * results into -1, 0 or a text pointer. TTestAutomation plays that layer and keeps the input it
 * gets, so a test sees both the answer and what arrived. Block() builds a new factory at each
 * call, while FAutomation and its records last for the whole test. Ordinary refusals are answered
 * quietly; an exception, or a list asked for with no layer present, goes to the log.
 */
#include "plugins/blocks/Velmira.PluginHost.UIAutomationBlock.h"

#include "tests/plugins/blocks/UIBlocksTestKit.h"

#include <cstddef>

namespace {

// Knows the window "Main" (any letter case) with the control "Combo", whose value is "1";
// records the mouse and key input it is sent.
class TTestAutomation : public IUIAutomation {
public:
  static bool IsMain(const QString& window) { return window.compare("main", Qt::CaseInsensitive) == 0; }
  QStringList GetWindows() override { return {"Main", "Dialog"}; }
  std::optional<QStringList> GetControls(const QString& window) override {
    // The nameless control keeps its place, so the joined text is "Combo;;Edit".
    return IsMain(window) ? std::optional<QStringList>({"Combo", "", "Edit"}) : std::nullopt;
  }
  bool SetTracking(const QString& window) override { return IsMain(window); }
  bool Click(const QString& window, const QString& control) override { return IsMain(window) && control == "Combo"; }
  bool SendMouse(const QString& window, TUIAutomationMouseAction action, TUIAutomationMouseButton button, int32_t x,
                 int32_t y) override {
    if (!IsMain(window))
      return false;
    Mouse.push_back({action, button, x, y});
    return true;
  }
  bool SendKey(const QString& window, uint16_t key, char16_t character) override {
    // Recorded before the window check, unlike the mouse input, so a key for an unknown window is
    // in Keys too.
    Keys.push_back({key, character});
    return IsMain(window);
  }
  bool SetValue(const QString& window, const QString& control, const QString& value) override {
    if (!IsMain(window) || control != "Combo")
      return false;
    Value = value;
    return true;
  }
  std::optional<QString> GetValue(const QString& window, const QString& control) override {
    // Thrown whatever the window, to see what the block makes of a failure in the layer.
    if (control == "Throws")
      throw EVelmiraError("broken control");
    return IsMain(window) && control == "Combo" ? std::optional<QString>(Value) : std::nullopt;
  }
  // Click only compares names here, so asking it changes nothing.
  bool GetVisible(const QString& window, const QString& control) override { return Click(window, control); }
  bool GetEnabled(const QString& window, const QString& control) override { return Click(window, control); }

  struct TMouse {
    TUIAutomationMouseAction Action;
    TUIAutomationMouseButton Button;
    int32_t X, Y;
    // Lets EXPECT_EQ compare the whole list of records at once.
    friend bool operator==(const TMouse&, const TMouse&) = default;
  };
  std::vector<TMouse> Mouse;
  std::vector<std::pair<uint16_t, char16_t>> Keys;
  QString Value = "1";
};

class PluginUIAutomationBlock : public TUIBlocksTest {
protected:
  TPluginUIAutomationBlock& Block(bool withWindows = true) {
    std::vector<std::shared_ptr<IUIAutomation>> automation;
    if (withWindows)
      automation.push_back(FAutomation);
    // The assignment destroys the former factory, so use the newly returned reference and not an
    // older one.
    FFactory = std::make_unique<TPluginUIAutomationBlockFactory>(FStrings, automation);
    FFactory->Initialize(FSession);
    return *static_cast<TPluginUIAutomationBlock*>(FFactory->BlockPtr());
  }

  std::shared_ptr<TTestAutomation> FAutomation = std::make_shared<TTestAutomation>();
  std::unique_ptr<TPluginUIAutomationBlockFactory> FFactory;
};

using A = TUIAutomationMouseAction;
using B = TUIAutomationMouseButton;

}  // namespace

TEST_F(PluginUIAutomationBlock, RecordAndLists) {
  // Ten packed 8-byte pointers after the 4-byte version: 4 + 10 * 8 = 84.
  EXPECT_EQ(sizeof(TPluginUIAutomationBlock), 84u);
  const std::pair<std::size_t, std::size_t> offsets[] = {
      {offsetof(TPluginUIAutomationBlock, SetTracking), 4},  {offsetof(TPluginUIAutomationBlock, ClickEvent), 12},
      {offsetof(TPluginUIAutomationBlock, MouseEvent), 20},  {offsetof(TPluginUIAutomationBlock, KeyEvent), 28},
      {offsetof(TPluginUIAutomationBlock, SetValue), 36},    {offsetof(TPluginUIAutomationBlock, GetValue), 44},
      {offsetof(TPluginUIAutomationBlock, GetVisible), 52},  {offsetof(TPluginUIAutomationBlock, GetEnabled), 60},
      {offsetof(TPluginUIAutomationBlock, GetWindows), 68},  {offsetof(TPluginUIAutomationBlock, GetControls), 76},
  };
  for (const auto& [offset, expected] : offsets)
    EXPECT_EQ(offset, expected);
  TPluginUIAutomationBlock& block = Block();
  EXPECT_EQ(FFactory->BlockId(), 4014);
  EXPECT_EQ(block.BlockVersion, 1);
  EXPECT_EQ(Text(block.GetWindows()), "Main;Dialog");
  EXPECT_EQ(Text(block.GetControls(u"MAIN")), "Combo;;Edit");
  const char16_t* unknown = block.GetControls(u"Nowhere");
  // A window that is unknown, or null, gives an empty text rather than a null pointer.
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(Text(unknown), "");
  EXPECT_NE(block.GetControls(nullptr), nullptr);
}

TEST_F(PluginUIAutomationBlock, MouseDragAndItsEdges) {
  TPluginUIAutomationBlock& block = Block();
  EXPECT_EQ(block.MouseEvent(u"Main", 1, 1, 0), -1);  // nothing held: a move
  // 4 is refused by the block itself: had it been passed on, the fake would have recorded it for
  // "Main".
  EXPECT_EQ(block.MouseEvent(u"Main", 2, 2, 4), 0);
  EXPECT_EQ(block.MouseEvent(u"Nowhere", 2, 2, 1), 0);
  EXPECT_EQ(block.MouseEvent(u"Main", 10, 10, 1), -1);
  EXPECT_EQ(block.MouseEvent(u"Main", 20, 30, 3), -1);  // held: a drag
  // 0 with a button held releases that button; with none held, as in the first call, it is a move.
  EXPECT_EQ(block.MouseEvent(u"Main", 25, 35, 0), -1);
  EXPECT_EQ(block.MouseEvent(u"Main", 5, 5, 2), -1);
  Block();  // the held button survives into another factory only through its own state
  // Seven calls leave five records. Drag and release carry the button that was pressed, and
  // dropping the factory with the right button down sends no release.
  EXPECT_EQ(FAutomation->Mouse, (std::vector<TTestAutomation::TMouse>{
                                    {A::Move, B::Left, 1, 1},
                                    {A::Press, B::Left, 10, 10},
                                    {A::Drag, B::Left, 20, 30},
                                    {A::Release, B::Left, 25, 35},
                                    {A::Press, B::Right, 5, 5},
                                }));
}

TEST_F(PluginUIAutomationBlock, KeysValuesAndFlags) {
  TPluginUIAutomationBlock& block = Block();
  EXPECT_EQ(block.KeyEvent(u"Main", 65), -1);
  EXPECT_EQ(block.KeyEvent(u"Main", 13), -1);
  // Only the low 16 bits reach the key, 0x10041 giving 0x41, and no character goes with it.
  EXPECT_EQ(block.KeyEvent(u"Main", 0x10041), -1);
  EXPECT_EQ(block.KeyEvent(u"Nowhere", 65), 0);
  EXPECT_EQ(FAutomation->Keys, (std::vector<std::pair<uint16_t, char16_t>>{
                                   {65, u'A'}, {13, 0}, {0x41, 0}, {65, u'A'}}));
  // Null is not taken as an empty text: the call is refused and the value is still "1".
  EXPECT_EQ(block.SetValue(u"Main", u"Combo", nullptr), 0);
  EXPECT_EQ(FAutomation->Value, "1");
  EXPECT_EQ(block.SetValue(u"Main", u"Combo", u"2"), -1);
  EXPECT_EQ(Text(block.GetValue(u"main", u"Combo")), "2");
  EXPECT_EQ(block.GetValue(u"Main", u"Missing"), nullptr);
  EXPECT_EQ(block.GetVisible(u"Main", u"Combo"), -1);
  EXPECT_EQ(block.GetEnabled(u"Main", u"Missing"), 0);
  EXPECT_EQ(block.SetTracking(u"Main"), -1);
  EXPECT_EQ(block.SetTracking(nullptr), 0);
  EXPECT_EQ(block.ClickEvent(u"Main", u"Combo"), -1);
  // Unknown windows and controls are ordinary answers, so none of the calls above logs anything.
  EXPECT_TRUE(FLog.Lines().empty());
}

TEST_F(PluginUIAutomationBlock, FailuresAreLoggedAndAnswerNothing) {
  // The exception does not reach the plug-in: it gets null, and the log one error.
  EXPECT_EQ(Block().GetValue(u"Main", u"Throws"), nullptr);
  EXPECT_EQ(Errors("{TPluginUIAutomationBlock} GetValue"), 1);
  TPluginUIAutomationBlock& block = Block(false);
  // With no window layer the list is null, not empty, and the click below answers 0.
  EXPECT_EQ(block.GetWindows(), nullptr);
  EXPECT_EQ(block.ClickEvent(u"Main", u"Combo"), 0);
  EXPECT_EQ(Errors("{TPluginUIAutomationBlock} GetWindows"), 1);
}
