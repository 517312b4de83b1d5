// The processor fires tool and custom shortcuts through the messenger and consumes their keys;
// it lets menu shortcuts, unknown keys and every key while blocked or busy pass.

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "tests/ui/mainwindow/shortcuts/KeyboardShortcutsTestKit.h"
#include "ui/mainwindow/MainformUnit.KeyboardShortcuts.h"

#include <gtest/gtest.h>

namespace {

// Block replaces the blocked set instead of adding to it, and Unblock clears it whatever it is
// given. The tests mostly skip both and assign Blocked directly.
class TTestUserInteraction : public IUserInteraction {
public:
  void Block(TInteractions interactions) override { Blocked = interactions; }
  void Unblock(TInteractions) override { Blocked = {}; }
  bool IsBlocked(TInteraction interaction) override { return Blocked.Contains(interaction); }
  void Block(TInteractions interactions, const TBlockExceptions&) override { Blocked = interactions; }
  TInteractions Blocked;
};

// Busy is the one answer a test can change; the others are fixed at false and null.
class TBusyToolsHelper : public IToolsHelper {
public:
  bool ToolInUseOrIsPainting() const override { return Busy; }
  bool ActiveToolInUseSupportsBestTool(TBestToolName) const override { return false; }
  std::shared_ptr<IToolMouseEvents> GetBestToolMouseEvents(const TToolMouseEventData&) const override { return nullptr; }
  bool Busy = false;
};

// Adds a processor and a log of announced shortcuts to the services. The base class has built its
// container before these members are initialized, which they need in order to resolve from it. The
// records are set in the constructor body, after the processor exists, so the processor must look
// them up in the shared set at each key.
struct TProcessorKit : TShortcutsKit {
  TProcessorKit() {
    // Two records share X so that the order decides which one fires. The record with value 0 is a
    // trap: FindShortcut(0) would find it, so an event without a key must be turned away before it
    // can match.
    Shortcuts()->SetShortcuts({{GetToolShortcutId(TToolName::Brush), TKeyboardShortcutKind::Tool, 'B'},
                               {GetMenuShortcutId(QStringLiteral("MenuSelectAll")), TKeyboardShortcutKind::Menu, 0x4041},
                               {GetCustomShortcutId(TKeyboardShortcutsCustom::SwapColors), TKeyboardShortcutKind::Custom, 'X'},
                               {GetCustomShortcutId(TKeyboardShortcutsCustom::CenterView), TKeyboardShortcutKind::Custom, 'X'},
                               {GetCustomShortcutId(TKeyboardShortcutsCustom::ViewZoomIn), TKeyboardShortcutKind::Custom, 0}});
    Messenger = Container.Resolve<IMessenger>();
    Messenger->SubscribeToMessage(MessageClassOf<TKeyboardShortcutPressed>(), [this](const void*, const TMessageBase& m) {
      const auto& pressed = static_cast<const TKeyboardShortcutPressed&>(m);
      // The message carries the kind first and the id second, the reverse of the record. It has no
      // key value, so that field is left at 0.
      Pressed.push_back({pressed.ValueB(), pressed.ValueA(), 0});
    });
  }
  // The key is passed by reference because the processor sets it to 0 when it consumes it.
  bool Press(uint16_t& key, char16_t keyChar = 0, TShiftState shift = {}) {
    return Processor.Process(key, keyChar, shift);
  }

  std::shared_ptr<IMessenger> Messenger;
  std::shared_ptr<TTestUserInteraction> Interaction = std::make_shared<TTestUserInteraction>();
  std::shared_ptr<TBusyToolsHelper> ToolsHelper = std::make_shared<TBusyToolsHelper>();
  // Interaction and ToolsHelper are declared above because they are handed over here. The
  // messenger is resolved directly, since the Messenger member is still null until the constructor
  // body runs; both are the same singleton.
  TKeyboardShortcutsProcessor Processor{Shortcuts(), Container.Resolve<IMessenger>(),
                                        Container.Resolve<IKeyboardShortcutsHelper>(), Interaction, ToolsHelper};
  std::vector<TKeyboardShortcut> Pressed;
};

} // namespace

TEST(KeyboardShortcutsProcessor, AnnouncesToolAndCustomShortcutsAndConsumesTheirKeys) {
  TProcessorKit kit;
  uint16_t key = 'B';
  EXPECT_TRUE(kit.Press(key, u'b'));
  EXPECT_EQ(key, 0);
  // A character without a key code finds the key's shortcut; the first of two records fires.
  uint16_t none = 0;
  // The character 'x' becomes the key code of X, which matches SwapColors and CenterView;
  // SwapColors comes first in the set.
  EXPECT_TRUE(kit.Press(none, u'x'));
  ASSERT_EQ(kit.Pressed.size(), 2u);
  EXPECT_EQ(kit.Pressed[0].Id, GetToolShortcutId(TToolName::Brush));
  EXPECT_EQ(kit.Pressed[0].Kind, TKeyboardShortcutKind::Tool);
  EXPECT_EQ(kit.Pressed[1].Id, GetCustomShortcutId(TKeyboardShortcutsCustom::SwapColors));
  // Auto-repeat fires again.
  key = 'B';
  // The first press set the key to 0, so it is filled in again before the repeat.
  EXPECT_TRUE(kit.Press(key));
  EXPECT_EQ(kit.Pressed.size(), 3u);
}

TEST(KeyboardShortcutsProcessor, LetsKeysPassThatAreNoToolOrCustomShortcutOrComeWhileBlockedOrBusy) {
  struct TCase {
    const char* Name;
    uint16_t Key;
    char16_t Char;
    TShiftState Shift;
    TInteractions Blocked;
    bool Busy;
  };
  const TCase cases[] = {
      {"a menu shortcut", 'A', 0, TShiftState{TShiftStateFlag::Ctrl}, {}, false},
      {"a key without a record", 'Q', u'q', {}, {}, false},
      {"a dead key or input-method text", 0, 0, {}, {}, false},
      {"a lone modifier, whose value is 0x4000", 0, 0, TShiftState{TShiftStateFlag::Ctrl}, {}, false},
      {"main menu blocked", 'B', 0, {}, TInteractions{TInteraction::MainMenu}, false},
      {"palettes blocked", 'B', 0, {}, TInteractions{TInteraction::Palettes}, false},
      {"document switching blocked", 'B', 0, {}, TInteractions{TInteraction::DocumentSwitching}, false},
      {"application blocked", 'B', 0, {}, TInteractions{TInteraction::Application}, false},
      {"a tool in use", 'B', 0, {}, {}, true},
  };
  for (const TCase& c : cases) {
    // A kit for each case keeps records, blocks and announcements from carrying over to the next
    // one.
    TProcessorKit kit;
    kit.Interaction->Blocked = c.Blocked;
    kit.ToolsHelper->Busy = c.Busy;
    uint16_t key = c.Key;
    EXPECT_FALSE(kit.Press(key, c.Char, c.Shift)) << c.Name;
    // A key that passes must keep its code for whoever handles it next. Ctrl+A has a record, yet
    // it is left to the menu bar, which carries that shortcut itself.
    EXPECT_EQ(key, c.Key) << c.Name;
    EXPECT_TRUE(kit.Pressed.empty()) << c.Name;
  }
}

TEST(MainFormKeyboardShortcuts, HandsKeysToTheProcessorAndTheMenuBarToTheHelper) {
  TProcessorKit kit;
  // The seam takes a shared processor, so a second one is built over the same set, messenger and
  // helpers as the kit's own.
  auto processor = std::make_shared<TKeyboardShortcutsProcessor>(kit.Shortcuts(), kit.Messenger,
                                                                 kit.Container.Resolve<IKeyboardShortcutsHelper>(),
                                                                 kit.Interaction, kit.ToolsHelper);
  TMainFormKeyboardShortcuts seam(processor, kit.Container.Resolve<IKeyboardShortcutsHelper>());
  EXPECT_TRUE(seam.Process(TToolKeyboardEventData::Create('B', u'b', {})));
  // Ctrl+A is refused here and given to the menu item below, so the two routes do not both run it.
  EXPECT_FALSE(seam.Process(TToolKeyboardEventData::Create('A', 0, TShiftState{TShiftStateFlag::Ctrl})));
  TTestMenuBar menu;
  seam.UpdateMenu(menu.Bar);
  EXPECT_EQ(menu.Item("MenuSelectAll")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}
