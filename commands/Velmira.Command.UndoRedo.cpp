#include "commands/Velmira.Command.UndoRedo.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"

const TEventsPropertyList& TUndoRedoCommandParameter::Properties() const {
  using T = TUndoRedoCommandParameter;
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<T>().Enumeration("Direction", &T::Direction, 3).Integer("SpecificIndex", &T::SpecificIndex);
  return properties;
}

TUndoRedoRefresh UndoRedoRefresh(const THistoryItemRestoreOptions& options) {
  TUndoRedoRefresh refresh;
  const bool invalidate = options.RepaintMode == TRestoreRepaintMode::Invalidate;
  if (!options.Area.IsEmpty()) {
    if (options.UpdateSize) {
      refresh.Area = options.Area;
      refresh.Option = TDocumentUpdateOption::Resize;
    } else if (invalidate) {
      refresh.Area = options.Area;
      refresh.Option = TDocumentUpdateOption::Rebuild;
    } else {
      refresh.Area = WholeDocumentArea;
    }
  }
  if (options.UpdateViewport && (invalidate || options.Area.IsEmpty())) {
    refresh.Viewport = true;
    if (options.UpdateSize) {
      refresh.Area = WholeDocumentArea;
      refresh.Option = TDocumentUpdateOption::Resize;
    }
  }
  return refresh;
}

TUndoRedoCommand::TUndoRedoCommand(std::shared_ptr<IFrames> frames) : FFrames(std::move(frames)) {}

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

void TUndoRedoCommand::Update(std::shared_ptr<IDocument>& document) {
  const TDocumentData* data = DocumentDataOf(document);
  std::optional<TUndoRedoRefresh> refresh;
  bool selection = false;
  if (data) {
    selection = data->Selection().IsPresent();
    document->Grid(TDocumentGridOption::Rebuild);
    if (selection) document->Select(TDocumentSelectOption::Rebuild);
    refresh = UndoRedoRefresh(FOptions);
    if (refresh->Viewport) document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
    if (refresh->Area) document->Update(*refresh->Area, refresh->Option);
  }
  FFrames->UpdateInfo(TFrameInfoUpdateOptions{TFrameInfoUpdateOption::Size}, 0, 0);
  if (selection) {
    const TRect location = RoundRect(data->Selection().Location());
    FFrames->UpdateInfo(TFrameInfoUpdateOptions{TFrameInfoUpdateOption::Show, TFrameInfoUpdateOption::Selection},
                        int32_t(location.Width()), int32_t(location.Height()));
  } else {
    FFrames->UpdateInfo(TFrameInfoUpdateOptions{TFrameInfoUpdateOption::Selection}, 0, 0);
  }
  const bool previews = refresh && refresh->Area && refresh->Option != TDocumentUpdateOption::Repaint;
  FFrames->UpdateLayers(previews ? TFrameUpdateOptions{TFrameUpdateOption::AllItems, TFrameUpdateOption::AllPreviews}
                                 : TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  FFrames->UpdateHistory(TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  FFrames->UpdateSelections(TFrameUpdateOptions{TFrameUpdateOption::AllItems, TFrameUpdateOption::AllPreviews});
}

void RegisterUndoRedoCommand() {
  RegisterCommand<TUndoRedoCommand, TUndoRedoCommandParameter>(TCommandName::UndoRedo);
}
