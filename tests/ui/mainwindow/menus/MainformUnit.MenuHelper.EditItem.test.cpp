// The Edit menu over the real menu status: which items each state of the active document
// enables, the Undo and Redo captions, and what the clipboard items run.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.EditItem.h"

#include "commands/Velmira.Command.CopyToClipboard.h"
#include "commands/Velmira.Command.PurgeMemory.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.h"
#include "document/Core.Layer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Copy.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CopyMerged.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Cut.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Delete.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Paste.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeAll.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeClipboard.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.PurgeHistories.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Status.h"
#include "ui/mainwindow/menus/Velmira.MenuItem.Action.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Answers every interaction alike from the one flag, whatever is asked about; Block and Unblock
// are ignored, so the tests alone decide the state.
class TEditMenuInteraction : public IUserInteraction {
public:
  void Block(TInteractions) override {}
  void Block(TInteractions, const TBlockExceptions&) override {}
  void Unblock(TInteractions) override {}
  bool IsBlocked(TInteraction) override { return Blocked; }
  bool Blocked = false;
};

enum class TEditLayerKind { Background, Pixel, Locked, Text, Group };

// Puts the Edit menu's commands over a real TMenuCommandStatus while documents, clipboard, dialogs
// and the command factory are test doubles. A test arranges those, updates the status and then
// reads the enabled state or the recorded calls.
struct EditMenu : TEngineTest {
  void TearDown() override {
    // The documents must be released while the engine is still up, so this comes before the base
    // class's TearDown.
    Documents->Documents.clear();
    TEngineTest::TearDown();
  }
  // A 40 x 30 document with a background and an active layer of the kind at (10, 10)-(20, 20).
  TDocumentData& Open(TEditLayerKind kind) {
    auto data = std::make_unique<TDocumentData>(QStringLiteral("a.vmd"), 40, 30, 72, TZTKColorMode::RGB8, false,
                                                QString());
    // The background is made for every kind; the other kinds put a layer on top, which becomes the
    // active one. With Background it stays the active layer.
    data->Layer().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    data->History().Start(QStringLiteral("New"));
    switch (kind) {
      case TEditLayerKind::Background: break;
      case TEditLayerKind::Pixel:
      // Shares the pixel layer's set-up and differs just in the lock set at the end.
      case TEditLayerKind::Locked:
        data->Layer().NewPixel(QStringLiteral("Layer 1"), 10, 10, TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0}, 100,
                               TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
        // The rectangle gives edges, not a size: 10 to 20 in both directions matches the 10 by 10
        // pixels the layer was made with.
        data->Layer().Active()->SetLocation({10, 10, 20, 20});
        if (kind == TEditLayerKind::Locked)
          data->Layer().Active()->SetLocking(TLayerLocking{TLayerLock::Transparency});
        break;
      case TEditLayerKind::Text: data->Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 1); break;
      case TEditLayerKind::Group: data->Layer().NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, 1); break;
    }
    // Taken before the move. The pointer changes owner, the object stays where it is, so the
    // reference holds as long as the document is kept.
    TDocumentData& result = *data;
    Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
    return result;
  }
  // Completes one history step at once. Open() has already started the history with New, so a
  // single call gives the document its second entry and something to undo.
  static void AddStep(TDocumentData& data, const QString& caption) {
    ASSERT_NE(data.History().BeginAdd(caption, THistoryEntryKind::Default), nullptr);
    data.History().EndAdd();
  }
  // Reads the state a user would see: the command gets an action to drive, the status is brought
  // up to date, and then the command derives the enabled state from it. Updating the command first
  // would judge the previous document.
  bool Enabled(IMenuCommand& command) {
    QAction action;
    TActionMenuItem item(&action);
    command.Attach(&item);
    Status->Update();
    command.Update();
    return action.isEnabled();
  }

  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TEditMenuInteraction> Interaction = std::make_shared<TEditMenuInteraction>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  // Must follow the four services it is built from, since members are initialised in declaration
  // order.
  std::shared_ptr<TMenuCommandStatus> Status =
      std::make_shared<TMenuCommandStatus>(Documents, Interaction, Dialogs, Localization);
  std::shared_ptr<TRecordingCommandFactory> Factory = std::make_shared<TRecordingCommandFactory>();
  std::shared_ptr<TMemoryClipboard> Clipboard = std::make_shared<TMemoryClipboard>();
};

TEST_F(EditMenu, ItemsAreEnabledAsTheDocumentStateSays) {
  struct TCase {
    const char* Name;
    bool Document;
    TEditLayerKind Layer;
    TRect Selection;  // empty: none
    bool Protected, Blocked, ClipboardFull, TwoSteps;
    // The expected state of each item; the booleans in the line above are the inputs.
    bool Cut, Copy, CopyMerged, Paste, Delete, PurgeClipboard, PurgeHistories, PurgeAll;
  };
  // Both are measured against the layer at 10 to 20: this one lies inside it, beside ends at 5 and
  // shares no pixel with it. Copying the layer then has nothing to take, while copying merged
  // still does.
  const TRect over{12, 12, 18, 18};
  const TRect beside{0, 0, 5, 5};
  // In the second row the full clipboard alone is enough for Purge Clipboard and Purge All, while
  // Paste stays off for want of a document.
  const TCase cases[] = {
      {"no document", false, TEditLayerKind::Pixel, {}, false, false, false, false,
       false, false, false, false, false, false, false, false},
      {"no document, clipboard full", false, TEditLayerKind::Pixel, {}, false, false, true, false,
       false, false, false, false, false, true, false, true},
      {"unmodified, no selection", true, TEditLayerKind::Pixel, {}, false, false, false, false,
       false, false, false, false, false, false, false, false},
      {"modified, selection over the layer", true, TEditLayerKind::Pixel, over, false, false, true, true,
       true, true, true, true, true, true, true, true},
      {"selection beside the layer", true, TEditLayerKind::Pixel, beside, false, false, false, false,
       true, false, true, false, true, false, false, false},
      {"protected", true, TEditLayerKind::Pixel, over, true, false, true, true,
       false, false, false, true, true, true, true, true},
      {"menus blocked", true, TEditLayerKind::Pixel, over, false, true, true, true,
       false, false, false, false, false, false, false, false},
      {"transparency locked", true, TEditLayerKind::Locked, over, false, false, false, false,
       true, true, true, false, false, false, false, false},
      {"text layer", true, TEditLayerKind::Text, over, false, false, false, false,
       false, false, true, false, false, false, false, false},
      {"group layer", true, TEditLayerKind::Group, over, false, false, false, false,
       false, false, true, false, false, false, false, false},
      // Filling the background needs the fill dialog, which these menus are given without.
      {"background only", true, TEditLayerKind::Background, over, false, false, false, false,
       true, true, false, false, false, false, false, false},
  };
  MenuCommands::TCutCommand cut(Status, Factory);
  MenuCommands::TCopyCommand copy(Status, Factory);
  MenuCommands::TCopyMergedCommand copyMerged(Status, Factory);
  MenuCommands::TPasteCommand paste(Status, Factory, Clipboard);
  MenuCommands::TDeleteCommand remove(Status, Factory, true, nullptr);
  MenuCommands::TPurgeClipboardCommand purgeClipboard(Status, Factory, Clipboard);
  MenuCommands::TPurgeHistoriesCommand purgeHistories(Status, Factory);
  MenuCommands::TPurgeAllCommand purgeAll(Status, Factory, Clipboard, Localization, Dialogs);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Starts every row from nothing; the clipboard and the document list would otherwise keep what
    // an earlier row put there.
    Documents->Documents.clear();
    Clipboard->ClearData();
    if (c.ClipboardFull) {
      auto text = std::make_shared<TClipboardTextData>();
      text->Lines = {QStringLiteral("x")};
      Clipboard->SetData(text);
    }
    if (c.Document) {
      TDocumentData& data = Open(c.Layer);
      if (!c.Selection.IsEmpty())
        data.Selection().CreateMask(c.Selection, ZTKChannel16Full);
      if (c.Protected) {
        ASSERT_TRUE(data.Events().Protection().ProtectFull());
      }
      // The step added to New is what makes purging histories possible; the rows without it expect
      // PurgeHistories to be off.
      if (c.TwoSteps)
        AddStep(data, QStringLiteral("Brush"));
    }
    Interaction->Blocked = c.Blocked;
    EXPECT_EQ(Enabled(cut), c.Cut);
    EXPECT_EQ(Enabled(copy), c.Copy);
    EXPECT_EQ(Enabled(copyMerged), c.CopyMerged);
    EXPECT_EQ(Enabled(paste), c.Paste);
    EXPECT_EQ(Enabled(remove), c.Delete);
    EXPECT_EQ(Enabled(purgeClipboard), c.PurgeClipboard);
    EXPECT_EQ(Enabled(purgeHistories), c.PurgeHistories);
    EXPECT_EQ(Enabled(purgeAll), c.PurgeAll);
  }
}

TEST_F(EditMenu, UndoAndRedoNameTheStepTheyWouldTake) {
  Status->Update();
  EXPECT_EQ(TMenuHelperEditItem::UndoCaption(*Status, Localization.get()), QStringLiteral("Undo"));
  EXPECT_EQ(TMenuHelperEditItem::RedoCaption(*Status, Localization.get()), QStringLiteral("Redo"));
  TDocumentData& data = Open(TEditLayerKind::Pixel);
  Status->Update();
  // New is the starting point, not something that can be undone, so the plain caption stays.
  EXPECT_EQ(TMenuHelperEditItem::UndoCaption(*Status, Localization.get()), QStringLiteral("Undo"));
  AddStep(data, QStringLiteral("Paste"));
  Status->Update();
  EXPECT_EQ(TMenuHelperEditItem::UndoCaption(*Status, Localization.get()), QStringLiteral("Undo: Paste"));
  EXPECT_EQ(TMenuHelperEditItem::RedoCaption(*Status, Localization.get()), QStringLiteral("Redo"));
  THistoryItemRestoreOptions options;
  // Going to entry 0, the state after New, leaves Paste ahead: Undo has no step to name and Redo
  // names the one it would repeat.
  data.History().Step(0, options);
  Status->Update();
  EXPECT_EQ(TMenuHelperEditItem::UndoCaption(*Status, Localization.get()), QStringLiteral("Undo"));
  EXPECT_EQ(TMenuHelperEditItem::RedoCaption(*Status, Localization.get()), QStringLiteral("Redo: Paste"));
  // Paste could still be redone, but a blocked menu drops the step from the caption.
  Interaction->Blocked = true;
  Status->Update();
  EXPECT_EQ(TMenuHelperEditItem::RedoCaption(*Status, Localization.get()), QStringLiteral("Redo"));
}

TEST_F(EditMenu, ClipboardItemsRunTheirCommands) {
  TDocumentData& data = Open(TEditLayerKind::Pixel);
  // The selection over the layer, the extra step and the filled clipboard give the four commands
  // below something to work on.
  data.Selection().CreateMask({12, 12, 18, 18}, ZTKChannel16Full);
  AddStep(data, QStringLiteral("Brush"));
  auto text = std::make_shared<TClipboardTextData>();
  text->Lines = {QStringLiteral("x")};
  Clipboard->SetData(text);
  MenuCommands::TCopyCommand copy(Status, Factory);
  MenuCommands::TCopyMergedCommand copyMerged(Status, Factory);
  MenuCommands::TPasteCommand paste(Status, Factory, Clipboard);
  MenuCommands::TPurgeAllCommand purgeAll(Status, Factory, Clipboard, Localization, Dialogs);
  copy.Execute();
  copyMerged.Execute();
  paste.Execute();
  Dialogs->SwitchableAnswer = ModalResult::No;
  purgeAll.Execute();
  // 0: the question was switched off, which counts as consent.
  Dialogs->SwitchableAnswer = 0;
  purgeAll.Execute();
  // Four commands are run five times in total: the purge refused with No records nothing, the
  // other four runs do.
  ASSERT_EQ(Factory->Calls.size(), 4u);
  // The reference cast throws if a call carries another parameter type, so a wrong one ends the
  // test instead of being read.
  const auto source = [&](size_t i) {
    return dynamic_cast<const TCopyToClipboardCommandParameter&>(*Factory->Calls[i].Parameters[0]).Source;
  };
  EXPECT_EQ(Factory->Calls[0].Name, QStringLiteral("CopyToClipboard"));
  EXPECT_EQ(source(0), TCopyToClipboardSource::ActiveLayer);
  EXPECT_EQ(source(1), TCopyToClipboardSource::Document);
  EXPECT_EQ(Factory->Calls[2].Name, QStringLiteral("PasteFromClipboard"));
  EXPECT_EQ(Factory->Calls[3].Name, QStringLiteral("PurgeMemory"));
  EXPECT_EQ(dynamic_cast<const TPurgeMemoryCommandParameter&>(*Factory->Calls[3].Parameters[0]).FContent,
            TPurgeMemoryContent::All);
  const std::vector<TFakeDialogs::TBox> boxes = Dialogs->Boxes();
  // The question was put in both purges; a switched-off question is answered with 0, but the fake
  // still records it.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Message, QStringLiteral("This cannot be undone. Continue?"));
  EXPECT_EQ(boxes[0].OwnType, TOVTMsgDlgType::Confirmation);
  EXPECT_EQ(boxes[0].Preference, TPreferencesEntry::WarningPurgeAll);
}

} // namespace
