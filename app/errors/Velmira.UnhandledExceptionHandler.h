#pragma once
// Hooks the two places where exceptions end that no caller caught: Qt's event loop (through
// the program's application object) and the brush engine's error event. Each is logged and
// reported as UnhandledException with -1 (application) or -2 (brush engine). The brush engine
// raises its event on the painting thread, which the main thread may be waiting for: that
// report is posted to the main thread, never waited for.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <exception>
#include <mutex>

class TUnhandledExceptionHandler : public IUnhandledExceptionHandler {
public:
  explicit TUnhandledExceptionHandler(TContainer& container);
  ~TUnhandledExceptionHandler() override;

  bool Enable(TExceptionSources sources) override;
  bool Disable(TExceptionSources sources) override;
  TExceptionSources Enabled() const;

  // The hooks' bodies, called inside the handler of the exception.
  void ApplicationException();
  void PaintCoreException();

private:
  void Report(TExceptionSource source);
  bool Hook(TExceptionSource source, bool on);

  TContainer& FContainer;
  mutable std::mutex FLock;
  TExceptionSources FEnabled;
};

void RegisterUnhandledExceptionHandlerTypes();
