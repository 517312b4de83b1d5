/*
 * Runs the tools' share of startup and shutdown: the registry is initialised, then one string map
 * carries the state of the registry and the tools from or to the session.
 */
#include "tools/Velmira.Tools.StartupShutdown.h"

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <optional>

void ToolsInit(IMessenger& messenger, IErrorHandler& errorHandler, ITools& tools) {
  // The message is sent inside the try too, so an exception from it is reported like a failed
  // initialisation.
  try {
    messenger.SendMessage(nullptr, std::make_unique<TStartupShutdownStatusChangedMessage>(
                                       QStringLiteral("Initializing Tools"), true));
    tools.Initialize();
  } catch (...) {
    errorHandler.ShowError(TErrorCode::StartupToolsInit, true);
  }
}

void ToolsSessionInit(ISessionStore& session, ITools& tools) {
  const std::optional<TSessionValues> values = session.ReadSection(TSessionSection::Tools);
  if (!values)
    return;
  tools.LoadFrom(&*values);
  for (const std::shared_ptr<ITool>& tool : tools.GetTools()) {
    // Tools without this facet keep no session state and are skipped.
    if (std::shared_ptr<IToolSession> toolSession = ToolFacet<IToolSession>(tool))
      toolSession->LoadSession(*values);
  }
}

void ToolsSessionRelease(ISessionStore& session, ITools& tools) {
  TSessionValues values;
  tools.SaveTo(&values);
  for (const std::shared_ptr<ITool>& tool : tools.GetTools()) {
    if (std::shared_ptr<IToolSession> toolSession = ToolFacet<IToolSession>(tool))
      toolSession->SaveSession(values);
  }
  // Written once after the loop, so an exception from a tool leaves nothing written.
  session.WriteSection(TSessionSection::Tools, values);
}
