#pragma once
// The history entry of one move gesture, of the kind MoveTool: begun on construction and
// ended when it goes, also when pushing its data raised. Item is null when the history
// refused the entry.

#include "document/Core.DocumentData.h"
#include "document/Core.History.h"

#include <QString>

class TMoveToolHistoryEntry {
public:
  TMoveToolHistoryEntry(TDocumentData& data, const QString& caption)
      : FHistory(data.History()), FItem(FHistory.BeginAdd(caption, THistoryEntryKind::MoveTool)) {}
  ~TMoveToolHistoryEntry() {
    if (FItem)
      FHistory.EndAdd();
  }
  TMoveToolHistoryEntry(const TMoveToolHistoryEntry&) = delete;
  TMoveToolHistoryEntry& operator=(const TMoveToolHistoryEntry&) = delete;

  THistoryItem* Item() const { return FItem; }

private:
  THistory& FHistory;
  THistoryItem* FItem;
};
