#pragma once
// What the ToolsInit, SessionInit and SessionRelease tasks do for the tools.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

// Reports "Initializing Tools" and initialises the registry; a failure is reported as the
// tools phase's error and closes the application.
void ToolsInit(IMessenger& messenger, IErrorHandler& errorHandler, ITools& tools);
// Restores the active tool and every tool's settings from the session's Tools section, when
// the session has one.
void ToolsSessionInit(ISessionStore& session, ITools& tools);
// Writes the active tool and every tool's settings as the session's Tools section.
void ToolsSessionRelease(ISessionStore& session, ITools& tools);
