/*
 * Checks which tool a mouse event should reach, given its button, the held modifiers, the space
 * key and the state of the active tool. The fake brush is active and its options say which
 * temporary tools it lets in; the fake hand is there to be found. BestTool().GetTool answers with
 * a name, where Unknown means no switch, and GetBestTool turns that into a tool's mouse interface,
 * falling back to the active tool.
 */
#include "ui/mainwindow/MainformUnit.ToolsHelper.h"

#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "core/contracts/Velmira.Interfaces.PaintingTool.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using O = TToolOption;
using S = TShiftStateFlag;
using N = TToolName;

// Implements three interfaces in one object, so the helper can reach its mouse and painting sides
// by a cast. InUse, Painting and Options are public because tests change them between calls.
class TFakeTool : public ITool, public IToolMouseEvents, public IPaintingTool {
public:
  TFakeTool(TToolName name, TToolOptions options) : FName(name), Options(options) {}
  TToolName Name() const override { return FName; }
  void Initialize() override {}
  bool GetInUse() const override { return InUse; }
  TToolOptions GetOptions() const override { return Options; }
  bool GetIsPainting() const override { return Painting; }
  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t, const TToolMouseEventData&) override {}
  void MouseMove(int32_t, const TToolMouseEventData&) override {}
  void MouseUp(int32_t, const TToolMouseEventData&) override {}
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor&) override {}

  TToolName FName;
  TToolOptions Options;
  bool InUse = false;
  bool Painting = false;
};

class TFakeTools : public ITools {
public:
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  void SetActive(TToolName name) override { Active = name; }
  std::shared_ptr<ITool> GetActive() const override { return GetTool(Active); }
  // A name that was not stored gives nullptr, so setting Active to Unknown also makes GetActive
  // return nullptr.
  std::shared_ptr<ITool> GetTool(TToolName name) const override {
    const auto found = Tools.find(name);
    return found == Tools.end() ? nullptr : found->second;
  }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {}; }

  std::map<TToolName, std::shared_ptr<ITool>> Tools;
  TToolName Active = N::Unknown;
};

// Holds the allowances for an idle tool only. Those ending in WhileInUse are separate options,
// which tests add when they need them.
const TToolOptions Everything{O::SupportsDrag, O::SupportsZoom, O::SupportsRotateView, O::SupportsDropColor,
                              O::SupportsMove};

// The space key can be given as key code 32 or as the character u' '; the table below uses both
// forms.
TToolMouseEventData Event(TMouseButton button, TShiftState shift, uint16_t key = 0, char16_t keyChar = 0) {
  TToolMouseEventData data;
  data.Button = button;
  data.Shift = shift;
  data.Key = key;
  data.KeyChar = keyChar;
  return data;
}

struct ToolsHelper : testing::Test {
  ToolsHelper() {
    Tools->Tools[N::Brush] = Brush;
    Tools->Tools[N::Hand] = Hand;
    Tools->Active = N::Brush;
  }
  std::shared_ptr<TFakeTools> Tools = std::make_shared<TFakeTools>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TFakeTool> Brush = std::make_shared<TFakeTool>(N::Brush, Everything);
  std::shared_ptr<TFakeTool> Hand = std::make_shared<TFakeTool>(N::Hand, TToolOptions{});
  // Must stay below Tools and Preferences: members are initialised in the order of declaration,
  // and the helper is built from both.
  TToolsHelper Helper{Tools, Preferences};
};

struct TBestCase {
  const char* Name;
  TToolMouseEventData Data;
  TToolName Idle;     // the active tool idle
  TToolName InUse;    // in use, allowing only the hand while in use
  TToolName Painting; // painting a stroke, the same allowance
};

// The pressed button is also listed in the shift state, so a second button there, as in Alt with
// Left and Right, prevents a switch. Ctrl with space gives Zoom even with Alt added, but adding
// Shift as well gives nothing. Just the plain space row keeps its tool in all three columns,
// because the test allows only dragging during use.
const TBestCase BestCases[] = {
    {"Alt", Event(TMouseButton::Left, {S::Alt, S::Left}), N::Dropper, N::Unknown, N::Unknown},
    {"Shift and space", Event(TMouseButton::Left, {S::Shift, S::Left}, 0, u' '), N::RotateView, N::Unknown, N::Unknown},
    {"space", Event(TMouseButton::Left, {S::Left}, 0, u' '), N::Hand, N::Hand, N::Hand},
    {"Ctrl and space key", Event(TMouseButton::Left, {S::Ctrl, S::Left}, 32), N::Zoom, N::Unknown, N::Unknown},
    {"Alt, Ctrl and space key", Event(TMouseButton::Left, {S::Alt, S::Ctrl, S::Left}, 32), N::Zoom, N::Unknown,
     N::Unknown},
    {"Alt, Ctrl, Shift and space key", Event(TMouseButton::Left, {S::Alt, S::Ctrl, S::Shift, S::Left}, 32), N::Unknown,
     N::Unknown, N::Unknown},
    {"Ctrl", Event(TMouseButton::Left, {S::Ctrl, S::Left}), N::Move, N::Unknown, N::Unknown},
    {"plain click", Event(TMouseButton::Left, {S::Left}), N::Unknown, N::Unknown, N::Unknown},
    {"right button with Alt", Event(TMouseButton::Right, {S::Alt, S::Right}), N::Unknown, N::Unknown, N::Unknown},
    {"Alt with a second button", Event(TMouseButton::Left, {S::Alt, S::Left, S::Right}), N::Unknown, N::Unknown,
     N::Unknown},
    {"middle drag, third button off", Event(TMouseButton::Middle, {S::Middle}), N::Unknown, N::Unknown, N::Unknown},
};

} // namespace

TEST_F(ToolsHelper, BestToolTable) {
  for (const TBestCase& c : BestCases) {
    SCOPED_TRACE(c.Name);
    // The row before ends with Painting set and the extra option included, so the idle state has
    // to be restored first.
    Brush->Options = Everything;
    Brush->InUse = false;
    Brush->Painting = false;
    EXPECT_EQ(Helper.BestTool().GetTool(c.Data), c.Idle);
    Brush->Options.Include(O::SupportsDragWhileInUse);
    Brush->InUse = true;
    EXPECT_EQ(Helper.BestTool().GetTool(c.Data), c.InUse);
    // Cleared so that the last check depends on Painting alone.
    Brush->InUse = false;
    Brush->Painting = true;
    EXPECT_EQ(Helper.BestTool().GetTool(c.Data), c.Painting);
  }
}

TEST_F(ToolsHelper, ZoomAndRotateWhileInUseNeedTheirOwnAllowance) {
  Brush->Options = Everything;
  Brush->Options.Include(O::SupportsZoomWhileInUse);
  Brush->Options.Include(O::SupportsRotateViewWhileInUse);
  Brush->InUse = true;
  EXPECT_EQ(Helper.BestTool().GetTool(Event(TMouseButton::Left, {S::Ctrl, S::Left}, 32)), N::Zoom);
  EXPECT_EQ(Helper.BestTool().GetTool(Event(TMouseButton::Left, {S::Shift, S::Left}, 0, u' ')), N::RotateView);
  // The brush has SupportsDrag but not SupportsDragWhileInUse, so while it is in use the space key
  // no longer brings the hand.
  EXPECT_EQ(Helper.BestTool().GetTool(Event(TMouseButton::Left, {S::Left}, 0, u' ')), N::Unknown);
  EXPECT_TRUE(Helper.BestTool().ActiveToolInUseSupportsBestTool(TBestToolName::Zoom));
  EXPECT_FALSE(Helper.BestTool().ActiveToolInUseSupportsBestTool(TBestToolName::Hand));
}

TEST_F(ToolsHelper, MiddleButtonDragsOnlyWithTheThirdButtonPreference) {
  const TToolMouseEventData middle = Event(TMouseButton::Middle, {S::Middle});
  Preferences->SetValue(TPreferencesEntry::UseThirdMouseButton, true);
  EXPECT_EQ(Helper.BestTool().GetTool(middle), N::Hand);
  EXPECT_EQ(Helper.BestTool().GetTool(Event(TMouseButton::Middle, {S::Middle, S::Ctrl})), N::Unknown);
  // The cast is needed to compare pointers of the same interface type. With the preference off,
  // the same event goes to the brush, the active tool.
  EXPECT_EQ(Helper.GetBestTool(middle), std::dynamic_pointer_cast<IToolMouseEvents>(Hand));
  Preferences->SetValue(TPreferencesEntry::UseThirdMouseButton, false);
  EXPECT_EQ(Helper.BestTool().GetTool(middle), N::Unknown);
  EXPECT_EQ(Helper.GetBestTool(middle), std::dynamic_pointer_cast<IToolMouseEvents>(Brush));
}

TEST_F(ToolsHelper, NoActiveToolTakesNothing) {
  Tools->Active = N::Unknown;
  for (const TBestCase& c : BestCases)
    EXPECT_EQ(Helper.BestTool().GetTool(c.Data), N::Unknown) << c.Name;
  EXPECT_FALSE(Helper.ToolInUse());
  EXPECT_FALSE(Helper.BestTool().ToolInUseOrIsPainting());
  EXPECT_FALSE(Helper.BestTool().ActiveToolInUseSupportsBestTool(TBestToolName::Hand));
  EXPECT_EQ(Helper.GetBestTool(Event(TMouseButton::Left, {S::Left})), nullptr);
}

TEST_F(ToolsHelper, ToolsAreFoundByTheirInterface) {
  // The fake registered as Brush does not implement IBrushTool, so the lookup by interface finds
  // nothing and returns null without throwing.
  EXPECT_EQ(Helper.GetTool<IBrushTool>(), nullptr);
  EXPECT_EQ(Helper.GetActiveTool<IPaintingTool>(), std::dynamic_pointer_cast<IPaintingTool>(Brush));
  try {
    // Asking for an interface that does not identify a tool throws. FAIL leaves the test by
    // returning, so the catch below does not take it for the expected error.
    Helper.GetTool<IToolMouseEvents>();
    FAIL() << "no tool interface";
  } catch (const EToolInterfaceError& e) {
    EXPECT_STREQ(e.what(), "IToolMouseEvents is not a valid tool interface");
  }
  Brush->InUse = true;
  EXPECT_TRUE(Helper.ToolInUse());
}
