#pragma once
// Collects a full error report for the failure being handled on the calling thread.

#include "core/contracts/Velmira.ErrorReport.Data.h"

#include <QString>

class IErrorReport {
public:
  virtual ~IErrorReport() = default;
  // The report for a message in the source language. Never raises: a part that cannot be
  // collected stays empty. The caller releases the record.
  virtual TErrorReportData Generate(const QString& errorMsg) = 0;
};
