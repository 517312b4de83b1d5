#pragma once
// Saved selection properties: renames a saved selection.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QString>

#include <cstdint>
#include <memory>

class TSetSelectionPropertiesCommandParameter : public TCommandEventsItem {
public:
  TSetSelectionPropertiesCommandParameter() = default;
  TSetSelectionPropertiesCommandParameter(int32_t selectionIndex, QString name)
      : SelectionIndex(selectionIndex), Name(std::move(name)) {}

  void SetDefaults() override {
    SelectionIndex = -1;
    Name.clear();
  }
  const TEventsPropertyList& Properties() const override;

  int32_t SelectionIndex = -1;
  // Empty keeps the present name.
  QString Name;
};

class TSetSelectionPropertiesCommand : public ICommand {
public:
  using Inject = TInject<ILocalization>;
  explicit TSetSelectionPropertiesCommand(std::shared_ptr<ILocalization> localization);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // False, nothing changed, for an index outside the list.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterSetSelectionPropertiesCommand();
