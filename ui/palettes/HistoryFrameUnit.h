#pragma once
// The history palette: the undo history of the active document, one row per entry with its
// caption and the icon of the tool that made it, the current entry selected. Selecting a row
// moves the document's history to that entry; the buttons step back, forward, or clear it. It
// changes the history only through the UndoRedo and PurgeMemory commands.

#include "core/Velmira.MessageSubscriptions.h"
#include "document/Core.History.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"

#include <array>
#include <cstdint>

class ICommandFactory;
class IDocuments;
class IMessenger;
class QAction;
class QListWidgetItem;
class TOVTHistoryView;
class TOVTHistoryViewItem;
struct TOVTHistoryViewItemID;
class TOVTTransparentSpeedButton;

// The index in the history images of an entry's icon, by the kind of entry.
int HistoryEntryImageIndex(THistoryEntryKind kind);

class THistoryFrame : public TPaletteFrame {
  Q_OBJECT

public:
  // The row role that holds the icon's index in the history images.
  static constexpr int ImageIndexRole = Qt::UserRole + 1;
  static constexpr int ItemHeight = 22;

  explicit THistoryFrame(TContainer& container, QWidget* parent = nullptr);
  ~THistoryFrame() override;

  // Mirrors the shown document's history: AllItems rebuilds the rows; every option selects
  // the current entry. selectedItem is not used.
  void Update(int32_t selectedItem, TFrameUpdateOptions options);
  void Update(TFrameUpdateOptions options) { Update(-1, options); }

  int32_t DocumentID() const { return FDocumentID; }
  TOVTHistoryView* HistoryView() const { return FHistoryView; }
  TOVTTransparentSpeedButton* StepBackBtn() const { return FStepBackBtn; }
  TOVTTransparentSpeedButton* StepForwardBtn() const { return FStepForwardBtn; }
  TOVTTransparentSpeedButton* ClearBtn() const { return FClearBtn; }
  QAction* MenuStepForward() const { return FMenuStepForward; }
  QAction* MenuStepBackward() const { return FMenuStepBackward; }
  QAction* MenuClear() const { return FMenuClear; }

private:
  void CreateControls();
  // The shown document's history; null without one.
  THistory* History() const;
  void MessageListener(const TMessageBase& message);
  void ActiveDocumentChanged(int32_t documentID);
  void SetControlsEnabled(bool enabled);
  void HistoryViewCreateItem(int index, TOVTHistoryViewItemID& id);
  void HistoryViewUpdateItem(TOVTHistoryViewItem& item);
  void HistoryViewChange();
  void HistoryViewItemClick(QListWidgetItem* item);
  // Selects the row whose entry lies step entries from the selected one.
  void SelectNeighbour(int32_t step);
  void StepBackBtnClick();
  void StepForwardBtnClick();
  void ClearBtnClick();
  void FramePopupMenuPopup();

  TOVTHistoryView* FHistoryView = nullptr;
  TOVTTransparentSpeedButton* FStepBackBtn = nullptr;
  TOVTTransparentSpeedButton* FStepForwardBtn = nullptr;
  TOVTTransparentSpeedButton* FClearBtn = nullptr;
  QAction* FMenuStepForward = nullptr;
  QAction* FMenuStepBackward = nullptr;
  QAction* FMenuClear = nullptr;

  int32_t FDocumentID = -1;
  int32_t FUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IMessenger> FMessenger;
};

// The history palette's frame service, forwarded to the living frame.
class THistoryFrameAccess : public IHistoryFrame {
public:
  void Update(int32_t selectedItem, TFrameUpdateOptions options) override;
};

using THistoryFrameBlockablePalette = TFrameBlockablePalette<THistoryFrame>;

// The frame class, the access and the blockable adapter.
void RegisterHistoryFrameTypes();
