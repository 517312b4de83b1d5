// A key press through the shortcut processor, its value looked up among about 200 records of
// every kind and the press announced, against Qt dispatching the same press to one of 200
// QAction shortcuts. Runs under the offscreen platform inside the event loop.

#include "app/services/Velmira.Messenger.h"
#include "bench/OVT.FMX.BenchMain.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "ui/mainwindow/shortcuts/MainformUnit.KeyboardShortcutsProcessor.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

constexpr int RecordCount = 200;

// Keeps the records in a plain vector in the order given. Both lookups return the first match, or
// -1 when there is none.
class TListSet : public IKeyboardShortcuts {
public:
  void Initialize() override {}
  void Release() override {}
  int32_t FindShortcut(TShortCut shortcut) const override {
    // A linear scan: the benchmark presses the value of the last record, so a lookup here compares
    // all 200 values before it returns 199.
    for (std::size_t i = 0; i < FRecords.size(); ++i)
      if (FRecords[i].Value == shortcut)
        return int32_t(i);
    return -1;
  }
  int32_t FindShortcutById(TKeyboardShortcutId id) const override {
    for (std::size_t i = 0; i < FRecords.size(); ++i)
      if (FRecords[i].Id == id)
        return int32_t(i);
    return -1;
  }
  // at() checks the range, so passing on the -1 of a failed lookup throws std::out_of_range
  // instead of reading outside the vector.
  TKeyboardShortcut GetShortcut(int32_t index) const override { return FRecords.at(std::size_t(index)); }
  std::vector<TKeyboardShortcut> GetShortcuts() const override { return FRecords; }
  void SetShortcuts(const std::vector<TKeyboardShortcut>& shortcuts) override { FRecords = shortcuts; }

private:
  std::vector<TKeyboardShortcut> FRecords;
};

// Ignores Block and Unblock and reports nothing as blocked, so this answer stays the same from
// press to press.
class TFreeInteraction : public IUserInteraction {
public:
  void Block(TInteractions) override {}
  void Unblock(TInteractions) override {}
  bool IsBlocked(TInteraction) override { return false; }
  void Block(TInteractions, const TBlockExceptions&) override {}
};

class TIdleToolsHelper : public IToolsHelper {
public:
  bool ToolInUseOrIsPainting() const override { return false; }
  bool ActiveToolInUseSupportsBestTool(TBestToolName) const override { return false; }
  std::shared_ptr<IToolMouseEvents> GetBestToolMouseEvents(const TToolMouseEventData&) const override { return nullptr; }
};

// 200 distinct values, the letters and digits with six sets of modifiers; the last one, which
// takes Ctrl, Shift and Alt, is pressed.
TShortCut ValueAt(int i) {
  // Each entry covers 36 consecutive values of i, so i must stay below 216; a larger RecordCount
  // needs more entries here.
  static const TShortCut Modifiers[] = {ShortCutCtrl, ShortCutCtrl | ShortCutShift, ShortCutCtrl | ShortCutAlt,
                                        ShortCutAlt, ShortCutAlt | ShortCutShift, ShortCutCtrl | ShortCutShift | ShortCutAlt};
  // For example, i = 30 gives Ctrl+4 (30 - 26 = 4), i = 40 gives Ctrl+Shift+E, and i = 199 gives
  // entry 5 with remainder 19, which is Ctrl+Shift+Alt+T.
  return TShortCut(Modifiers[i / 36] | (i % 36 < 26 ? 'A' + i % 36 : '0' + i % 36 - 26));
}

void BM_ProcessorPressAmong200Records(benchmark::State& state) {
  auto set = std::make_shared<TListSet>();
  std::vector<TKeyboardShortcut> records;
  for (int i = 0; i < RecordCount; ++i)
    records.push_back({GetMenuShortcutId(QStringLiteral("Item%1").arg(i)),
                       i + 1 == RecordCount ? TKeyboardShortcutKind::Custom : TKeyboardShortcutKind::Menu, ValueAt(i)});
  set->SetShortcuts(records);
  auto messenger = std::make_shared<TMessenger>();
  int64_t fired = 0;
  messenger->SubscribeToMessage(MessageClassOf<TKeyboardShortcutPressed>(), [&fired](const void*, const TMessageBase&) { ++fired; });
  TKeyboardShortcutsProcessor processor(set, messenger, std::make_shared<TKeyboardShortcutsHelper>(set),
                                        std::make_shared<TFreeInteraction>(), std::make_shared<TIdleToolsHelper>());
  const TShortCut last = ValueAt(RecordCount - 1);
  // Must name the same modifiers as the last value, or the press would not match its record.
  TShiftState shift{TShiftStateFlag::Ctrl, TShiftStateFlag::Shift, TShiftStateFlag::Alt};
  for (auto _ : state) {
    // Set afresh on every pass, so whatever Process leaves in these variables cannot affect the
    // next press.
    uint16_t key = uint16_t(last & ShortCutKeyMask);
    char16_t keyChar = 0;
    benchmark::DoNotOptimize(processor.Process(key, keyChar, shift));
  }
  if (fired != int64_t(state.iterations()))
    state.SkipWithError("the shortcut did not fire on every press");
  state.SetItemsProcessed(state.iterations());
}

void BM_QtPressAmong200ActionShortcuts(benchmark::State& state) {
  QWidget window;
  int64_t fired = 0;
  for (int i = 0; i < RecordCount; ++i) {
    auto* action = new QAction(&window);
    const TShortCut value = ValueAt(i);
    Qt::KeyboardModifiers modifiers;
    if (value & ShortCutCtrl)
      modifiers |= Qt::ControlModifier;
    if (value & ShortCutShift)
      modifiers |= Qt::ShiftModifier;
    if (value & ShortCutAlt)
      modifiers |= Qt::AltModifier;
    // Qt's key codes for A to Z and 0 to 9 equal their character codes, so the masked value
    // converts directly.
    action->setShortcut(QKeySequence(QKeyCombination(modifiers, Qt::Key(value & ShortCutKeyMask))));
    action->setShortcutContext(Qt::WindowShortcut);
    if (i + 1 == RecordCount)
      QObject::connect(action, &QAction::triggered, [&fired] { ++fired; });
    window.addAction(action);
  }
  window.show();
  window.activateWindow();
  QElapsedTimer waited;
  waited.start();
  // A Qt::WindowShortcut fires only while its window is active. If activation takes longer than
  // five seconds the loop gives up, and the count check at the end reports the presses that did
  // not fire.
  while (!window.isActiveWindow() && waited.elapsed() < 5000)
    QApplication::processEvents();
  const Qt::Key key = Qt::Key(ValueAt(RecordCount - 1) & ShortCutKeyMask);
  // A key press sent to a widget goes to the shortcut map first, as a typed one does.
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    QCoreApplication::sendEvent(&window, &press);
  }
  if (fired != int64_t(state.iterations()))
    state.SkipWithError("the shortcut did not fire on every press");
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ProcessorPressAmong200Records);
BENCHMARK(BM_QtPressAmong200ActionShortcuts);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
