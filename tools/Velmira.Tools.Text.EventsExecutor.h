#pragma once
// Replays a recorded text change on the active document: a new text layer above the active
// one at the recorded place, or the text layer at the recorded index, given the recorded
// settings and text, rendered and committed as an edit would (one "Text tool" entry or a merge,
// and a new event item). Refuses, changing nothing, without a document, with too little memory,
// for a mode out of range, and for an index that names no text layer.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "tools/Velmira.Tools.Text.EventsItem.h"

#include <memory>

class TTextToolEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IDocuments, ICheck, ILocalization, IMessenger>;
  TTextToolEventsExecutor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                          std::shared_ptr<ILocalization> localization, std::shared_ptr<IMessenger> messenger);

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override { return dynamic_cast<TTextToolEventsItem*>(&item) != nullptr; }
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

  bool Replay(const TTextToolEventsItem& item);

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
};

// Registers the executor for IEventsExecutor under "TTextToolEventsExecutor".
void RegisterTextToolEventsExecutorTypes();
