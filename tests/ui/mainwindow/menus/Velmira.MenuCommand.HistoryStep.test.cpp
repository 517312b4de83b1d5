// Undo and Redo, the pair of menu commands that step the active document's history: their
// items' state from the history's position, and the one step each runs.

#include "ui/mainwindow/menus/Velmira.MenuCommand.HistoryStep.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "tests/ui/mainwindow/menus/MenuTestKit.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Redo.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Undo.h"
#include "ui/mainwindow/menus/Velmira.MenuItem.Action.h"

#include <QAction>

namespace {

// The menu status over one document the test makes, or none.
class TDocumentMenuStatus : public TCountingMenuStatus {
public:
  TDocumentData* DocumentData() override { return Data; }
  bool HasDocument() override { return Data != nullptr; }
  TDocumentData* Data = nullptr;
};

struct UndoRedoMenuCommands : TEngineTest {
  // A document whose history holds count entries, the current one at index.
  void Open(int32_t count, int32_t index) {
    Data = std::make_unique<TDocumentData>(QStringLiteral("a.vmd"), 8, 8, 72, TZTKColorMode::RGB8, false, QString());
    Data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    THistory& history = Data->History();
    history.Start(QStringLiteral("New"));
    for (int32_t i = 1; i < count; ++i) {
      ASSERT_NE(history.BeginAdd(QStringLiteral("Step %1").arg(i), THistoryEntryKind::Default), nullptr);
      history.EndAdd();
    }
    THistoryItemRestoreOptions options;
    history.Step(index, options);
    ASSERT_EQ(history.EntryCount(), count);
    ASSERT_EQ(history.EntryIndex(), index);
    Status->Data = Data.get();
  }
  void TearDown() override {
    Status->Data = nullptr;
    Data.reset();
    TEngineTest::TearDown();
  }
  // Whether the command's item is enabled after a refresh.
  bool Enabled(IMenuCommand& command) {
    QAction action;
    TActionMenuItem item(&action);
    command.Attach(&item);
    command.Update();
    return action.isEnabled();
  }

  std::shared_ptr<TDocumentMenuStatus> Status = std::make_shared<TDocumentMenuStatus>();
  std::shared_ptr<TRecordingCommandFactory> Factory = std::make_shared<TRecordingCommandFactory>();
  std::unique_ptr<TDocumentData> Data;
};

} // namespace

TEST_F(UndoRedoMenuCommands, AreEnabledWhileTheHistoryHasAStepInTheirDirection) {
  struct TCase {
    const char* Name;
    bool Unlocked;
    int32_t Count;  // 0: no document
    int32_t Index;
    bool Undo, Redo;
  };
  const TCase cases[] = {
      {"no document", true, 0, 0, false, false},
      {"only the first entry", true, 1, 0, false, false},
      {"at the newest of three", true, 3, 2, true, false},
      {"in the middle of three", true, 3, 1, true, true},
      {"at the first of three", true, 3, 0, false, true},
      {"main menu blocked", false, 3, 1, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Status->Data = nullptr;
    if (c.Count > 0)
      Open(c.Count, c.Index);
    Status->Unlocked = c.Unlocked;
    MenuCommands::TUndoCommand undo(Status, Factory);
    MenuCommands::TRedoCommand redo(Status, Factory);
    EXPECT_EQ(Enabled(undo), c.Undo);
    EXPECT_EQ(Enabled(redo), c.Redo);
    // A click runs only what the item offers: one step, on the active document.
    Factory->Calls.clear();
    undo.Execute();
    redo.Execute();
    std::vector<TUndoRedoCommandDirection> steps;
    for (const TRecordingCommandFactory::TCall& call : Factory->Calls) {
      EXPECT_EQ(call.Name, QStringLiteral("UndoRedo"));
      ASSERT_EQ(call.Parameters.size(), 1u);
      const auto* parameter = dynamic_cast<const TUndoRedoCommandParameter*>(call.Parameters[0].get());
      ASSERT_NE(parameter, nullptr);
      steps.push_back(parameter->Direction);
    }
    std::vector<TUndoRedoCommandDirection> expected;
    if (c.Undo)
      expected.push_back(TUndoRedoCommandDirection::OneBack);
    if (c.Redo)
      expected.push_back(TUndoRedoCommandDirection::OneForward);
    EXPECT_EQ(steps, expected);
  }
}
