#pragma once
// Edit > Undo, Redo and the history palette: steps the document's undo history back, forward
// or to a chosen entry. Recorded, so that a recording repeats its undo and redo steps.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.History.Item.h"

#include <cstdint>
#include <memory>

enum class TUndoRedoCommandDirection : uint8_t { OneBack, OneForward, Specific };

class TUndoRedoCommandParameter : public TCommandEventsItem {
public:
  TUndoRedoCommandParameter() = default;
  explicit TUndoRedoCommandParameter(TUndoRedoCommandDirection direction, int32_t specificIndex = -1)
      : Direction(direction), SpecificIndex(specificIndex) {}

  void SetDefaults() override {
    Direction = TUndoRedoCommandDirection::Specific;
    SpecificIndex = -1;
  }
  const TEventsPropertyList& Properties() const override;

  TUndoRedoCommandDirection Direction = TUndoRedoCommandDirection::Specific;
  // The history entry to step to, with Specific only.
  int32_t SpecificIndex = -1;
};

class TUndoRedoCommand : public ICommand {
public:
  // NotSupported for Specific with a negative index; InvalidParameter for an index past the
  // history's last entry, which would otherwise be clamped to it.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // False when there is nothing to step; otherwise the document is marked modified. The step
  // and what it restored are published with the document's changes.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  THistoryItemRestoreOptions FOptions;
};

void RegisterUndoRedoCommand();
