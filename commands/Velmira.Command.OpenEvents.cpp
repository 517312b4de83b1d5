/*
 * Loads an event file and replays it through the playback tool, with the user's own tool put back
 * afterwards. CanExecute judges the path alone, so a damaged file is noticed only when Execute
 * loads it. Execute keeps its work on the calling thread and hops to the main thread just to read
 * or change the active tool.
 */
#include "commands/Velmira.Command.OpenEvents.h"

#include "commands/Velmira.Command.FileNames.h"
#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.PlaybackTool.h"
#include "files/events/Core.Events.h"

#include <QFileInfo>

TOpenEventsCommand::TOpenEventsCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ITools> tools,
                                       std::shared_ptr<IEventsLoader> eventsLoader)
    : FDocuments(std::move(documents)), FTools(std::move(tools)), FEventsLoader(std::move(eventsLoader)) {}

TCanExecuteResult TOpenEventsCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                 const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TOpenEventsCommandParameter>(parameter);
  if (!values || !IsRegularFile(values->FileName)) return TCanExecuteResult::InvalidParameter;
  // suffix() is the part after the last dot: "take.1.VME" passes, "take.vme.bak" does not.
  if (QFileInfo(values->FileName).suffix().compare(QStringLiteral("vme"), Qt::CaseInsensitive) != 0)
    return TCanExecuteResult::FileNotSupported;
  return TCanExecuteResult::Ok;
}

void TOpenEventsCommand::SetActiveTool(TToolName name) {
  TMainThread::Synchronize([this, name] { FTools->SetActive(name); });
}

bool TOpenEventsCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TOpenEventsCommandParameter>(parameter);
  if (!values) return false;
  std::shared_ptr<ITool> previous;
  // The local is filled by reference and read below, so this relies on Synchronize returning only
  // after the lambda has run.
  TMainThread::Synchronize([this, &previous] { previous = FTools->GetActive(); });
  TEvents events;
  int32_t historyCount = -1;
  // A failed load leaves before any tool was switched, so there is nothing to restore.
  if (!FEventsLoader->LoadFromFile(values->FileName, &events, historyCount)) return true;
  // Shared by the normal and the throwing path. If no tool was active before, playback stays the
  // active one.
  auto restore = [this, &previous] {
    if (previous) SetActiveTool(previous->Name());
  };
  try {
    SetActiveTool(TToolName::Playback);
    // Without a playback facet nothing is played, yet the earlier tool still comes back.
    if (auto playback = ToolFacet<IPlaybackTool>(FTools->GetTool(TToolName::Playback)))
      playback->Play(&events, historyCount);
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return true;
}

void TOpenEventsCommand::Update(std::shared_ptr<IDocument>& document) { document = FDocuments->GetActive(); }

void RegisterOpenEventsCommand() { RegisterCommand<TOpenEventsCommand>(TCommandName::OpenEvents); }
