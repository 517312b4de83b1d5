#include "tools/selection/Velmira.Tools.Selection.Change.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "tools/Velmira.Tools.Base.Progress.h"

namespace {

// An entry of the history, closed when it goes, also when a push raises.
class THistoryEntryOpen {
public:
  THistoryEntryOpen(THistory& history, const QString& caption, THistoryEntryKind kind)
      : FHistory(history), FItem(history.BeginAdd(caption, kind)) {}
  ~THistoryEntryOpen() {
    if (FItem)
      FHistory.EndAdd();
  }
  THistoryEntryOpen(const THistoryEntryOpen&) = delete;
  THistoryEntryOpen& operator=(const THistoryEntryOpen&) = delete;

  // Null when the history refused the entry.
  THistoryItem* Item() const { return FItem; }

private:
  THistory& FHistory;
  THistoryItem* FItem;
};

const THistoryItemSelectionDataContents MaskAndLocation{THistoryItemSelectionDataContent::Mask,
                                                        THistoryItemSelectionDataContent::Location};

void AddHistoryEntry(TDocumentData& data, const QString& caption, THistoryEntryKind kind, bool created) {
  const THistoryEntryOpen entry(data.History(), caption, kind);
  THistoryItem* item = entry.Item();
  if (!item)
    return;
  item->ActiveLayer().Push(data);
  if (created) {
    item->SelectionCreation().Push(data);
    item->SelectionData().SetPopDirections(TRestoreDirections{TRestoreDirection::Forward});
  }
  item->SelectionData().Push(data, MaskAndLocation);
}

}  // namespace

void ExecuteSelectionChange(TDocumentData& data, IProgress& progress, const ILocalization& localization,
                            const TSelectionChange& change, const std::function<void()>& apply) {
  const TToolProgress shown(progress, localization, 0);
  const QString caption = localization.TranslateText(change.Caption);
  const bool hadSelection = data.Selection().IsPresent();
  if (hadSelection)
    AddHistoryEntry(data, caption, change.Kind, false);
  data.Events().Add(change.Item);
  apply();
  if (!hadSelection)
    AddHistoryEntry(data, caption, change.Kind, true);
  data.SetModified(true);
}
