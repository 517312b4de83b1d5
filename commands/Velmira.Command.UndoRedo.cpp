#include "commands/Velmira.Command.UndoRedo.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"

const TEventsPropertyList& TUndoRedoCommandParameter::Properties() const {
  using T = TUndoRedoCommandParameter;
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<T>().Enumeration("Direction", &T::Direction, 3).Integer("SpecificIndex", &T::SpecificIndex);
  return properties;
}

TCanExecuteResult TUndoRedoCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                               const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TUndoRedoCommandParameter>(parameter);
  if (!data || !values || uint8_t(values->Direction) > uint8_t(TUndoRedoCommandDirection::Specific))
    return TCanExecuteResult::InvalidParameter;
  if (values->Direction != TUndoRedoCommandDirection::Specific) return TCanExecuteResult::Ok;
  if (values->SpecificIndex < 0) return TCanExecuteResult::NotSupported;
  if (values->SpecificIndex >= data->History().EntryCount()) {
    TLog<TUndoRedoCommand>::Warning("No history entry %d among %d", values->SpecificIndex,
                                    data->History().EntryCount());
    return TCanExecuteResult::InvalidParameter;
  }
  return TCanExecuteResult::Ok;
}

bool TUndoRedoCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TUndoRedoCommandParameter>(parameter);
  if (!data || !values) return false;
  FOptions.Reset();
  THistory& history = data->History();
  bool stepped = false;
  switch (values->Direction) {
    case TUndoRedoCommandDirection::OneBack: stepped = history.StepBack(FOptions); break;
    case TUndoRedoCommandDirection::OneForward: stepped = history.StepForward(FOptions); break;
    case TUndoRedoCommandDirection::Specific: stepped = history.Step(values->SpecificIndex, FOptions); break;
  }
  if (stepped) data->SetModified(true);
  return stepped;
}

void TUndoRedoCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterUndoRedoCommand() {
  RegisterCommand<TUndoRedoCommand, TUndoRedoCommandParameter>(TCommandName::UndoRedo);
}
