#pragma once
// The maker's report service as its callers see it: an uploader made for the service's base
// address for one action, and freed after it. The exchange blocks the calling thread.

#include "core/contracts/Velmira.ErrorReport.Data.h"

#include <QString>

#include <memory>

class IErrorReportUploader {
public:
  virtual ~IErrorReportUploader() = default;
  // Writes the report file (its screenshot only when the record names one) and uploads it once
  // the service asked for it; true when the service accepted it.
  virtual bool NewReport(const TErrorReportData& data) = 0;
  // Adds a comment to the stored report with the ID ("generic" for feedback); true when the
  // service accepted it. An empty or blank ID or comment sends nothing and answers false.
  virtual bool AddComment(const QString& reportID, const QString& comment) = 0;
};

class IErrorReportUploaderFactory {
public:
  virtual ~IErrorReportUploaderFactory() = default;
  // An uploader for the service whose base address (an http or https address ending in the
  // service's API path) is given.
  virtual std::unique_ptr<IErrorReportUploader> Create(const QString& apiEndpoint) = 0;
};
