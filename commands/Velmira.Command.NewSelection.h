#pragma once
// Selections palette > New: an empty saved selection of the document's size.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;
class THistoryItem;
class TSelectionItem;

class TNewSelectionCommandParameter : public TCommandEventsItem {
public:
  TNewSelectionCommandParameter() = default;
  explicit TNewSelectionCommandParameter(QString name) : Name(std::move(name)) {}

  void SetDefaults() override { Name.clear(); }
  const TEventsPropertyList& Properties() const override;

  QString Name;
};

class TNewSelectionCommand : public ICommand {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress>;
  TNewSelectionCommand(std::shared_ptr<ILocalization> localization,
                       std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
};

// Records in one open entry that the item was just added and made active: undo removes it
// and makes the previously active item (at previousActive, -1 for none) active again; redo
// brings it back, active, with its name, place and mask.
void PushSelectionsCreation(THistoryItem& item, const TDocumentData& document, const TSelectionItem& selection,
                            int32_t previousActive);

void RegisterNewSelectionCommand();
