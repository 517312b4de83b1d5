#pragma once
// Stand-in for the handlers of failures that reach no caller, until the error reports
// exist: it keeps which sources are enabled, so that the start-up and shut-down tasks can
// switch them as they will with the real handlers.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <mutex>

class TStandInUnhandledExceptionHandler : public IUnhandledExceptionHandler {
public:
  void Enable(TExceptionSources sources) override;
  void Disable(TExceptionSources sources) override;
  TExceptionSources Enabled() const;

private:
  mutable std::mutex FLock;
  TExceptionSources FEnabled;
};

// Registers the stand-in as the process's one IUnhandledExceptionHandler.
void RegisterStandInUnhandledExceptionHandlerTypes();
