/*
 * Declares the command and the parameter that names its target by position in the list. The
 * parameter holds an index and not a pointer, so it can be written to a recording and looked up
 * again at execution.
 */
#pragma once
// Selections palette > Delete: removes a saved selection.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <cstdint>
#include <memory>

class TDeleteSelectionCommandParameter : public TCommandEventsItem {
public:
  TDeleteSelectionCommandParameter() = default;
  explicit TDeleteSelectionCommandParameter(int32_t selectionIndex) : SelectionIndex(selectionIndex) {}
  // The document's active saved selection; -1 without a document.
  explicit TDeleteSelectionCommandParameter(const std::shared_ptr<IDocument>& document);

  // Returns to -1, which names no selection: a parameter left like this deletes nothing.
  void SetDefaults() override { SelectionIndex = -1; }
  const TEventsPropertyList& Properties() const override;

  int32_t SelectionIndex = -1;
};

class TDeleteSelectionCommand : public ICommand {
public:
  using Inject = TInject<ILocalization>;
  explicit TDeleteSelectionCommand(std::shared_ptr<ILocalization> localization);

  // Ok does not promise a deletion, since the index is not looked at here.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // False, nothing changed, for an index outside the list.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterDeleteSelectionCommand();
