#pragma once
// Select > Modify > Contract and Expand: shrinks or grows the selection by 1 to 1000 pixels.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.SelectionBase.h"

#include <cstdint>

// Stored in recordings by ordinal.
enum class TModifySelectionKind : uint8_t { Contract, Expand };

class TModifySelectionCommandParameter : public TCommandEventsItem {
public:
  TModifySelectionCommandParameter() = default;
  TModifySelectionCommandParameter(TModifySelectionKind kind, int32_t value) : Kind(kind), Value(value) {}

  void SetDefaults() override {
    Kind = TModifySelectionKind::Contract;
    Value = 0;
  }
  // A recorded kind outside the enumeration is kept, so that the command refuses it.
  const TEventsPropertyList& Properties() const override;

  TModifySelectionKind Kind = TModifySelectionKind::Contract;
  int32_t Value = 0;
};

class TModifySelectionCommand : public TSelectionCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, ISelectionValidator>;
  TModifySelectionCommand(std::shared_ptr<ILocalization> localization,
                          std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                          std::shared_ptr<ISelectionValidator> selectionValidator);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // A kind outside the enumeration answers False after an entry captioned "---".
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Contracting a thin selection away leaves none: the validator warns.
  void Update(std::shared_ptr<IDocument>& document) override;
};

void RegisterModifySelectionCommand();
