#pragma once
// Select > Feather: softens the selection's edge over a radius of 1 to 1000 pixels.

#include "commands/Velmira.Command.EventsItem.h"
#include "commands/Velmira.Command.SelectionBase.h"

#include <cstdint>

class TFeatherSelectionCommandParameter : public TCommandEventsItem {
public:
  TFeatherSelectionCommandParameter() = default;
  explicit TFeatherSelectionCommandParameter(int32_t radius) : Radius(radius) {}

  void SetDefaults() override { Radius = 0; }
  const TEventsPropertyList& Properties() const override;

  int32_t Radius = 0;
};

class TFeatherSelectionCommand : public TSelectionCommandBase {
public:
  using Inject = TInject<ILocalization, ICheck, IProgress, ISelectionValidator>;
  TFeatherSelectionCommand(std::shared_ptr<ILocalization> localization,
                           std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                           std::shared_ptr<ISelectionValidator> selectionValidator);

  // NotSupported without a selection, before the radius is looked at.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;
};

// The distances the selection commands accept, in pixels.
inline constexpr int32_t MinSelectionDistance = 1;
inline constexpr int32_t MaxSelectionDistance = 1000;

// The check of the commands that reshape the selection by a distance: InvalidParameter,
// NotSupported without a selection, InvalidParameter for a distance outside 1 .. 1000,
// OutOfMemory for two copies of the mask.
TCanExecuteResult CanReshapeSelection(TDocumentData* document, bool parameterOk, int32_t distance, ICheck& check);

void RegisterFeatherSelectionCommand();
