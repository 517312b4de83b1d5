#pragma once
// The modal windows that services and commands open, each through one access service whose
// Show runs the window on the main thread and returns when the user closed it; any thread may
// call it.

#include "core/contracts/Velmira.ErrorReport.Data.h"

#include <QString>

// The error window: the message and, when the report has text, the report.
class IFatalErrorForm {
public:
  virtual ~IFatalErrorForm() = default;
  // Never raises: a window that fails to show is logged.
  virtual void Show(const QString& errorMsg, const TErrorReportData& errorReport) = 0;
};
