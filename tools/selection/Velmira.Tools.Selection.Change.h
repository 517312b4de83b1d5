#pragma once
// One change of a document's selection by a selection tool's work, behind the progress
// display: the undo step (saved before the change while there is a selection, in its creation
// form after it when there was none, so that undo removes the new selection), the event item,
// the change itself and the document marked modified. The progress display and the history
// entry are closed also when the change raises. Any thread.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "document/Core.History.h"

#include <QString>

#include <functional>
#include <memory>

class TDocumentData;
class TEventsItem;

struct TSelectionChange {
  // The English caption, translated for the entry.
  QString Caption;
  THistoryEntryKind Kind;
  std::shared_ptr<TEventsItem> Item;
};

void ExecuteSelectionChange(TDocumentData& data, IProgress& progress, const ILocalization& localization,
                            const TSelectionChange& change, const std::function<void()>& apply);
