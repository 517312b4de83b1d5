#pragma once
// An error handler for tests: records each report with the message of the exception being
// handled, instead of showing a window.

#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"

#include <exception>
#include <string>
#include <vector>

class TRecordingErrorHandler : public IErrorHandler {
public:
  struct TReport {
    TErrorCode Phase;
    bool CloseApplication;
    std::string Message;
    QStringList Args = {};
  };

  using IErrorHandler::ShowError;
  void ShowError(TErrorCode phase, const QStringList& args) override {
    ShowError(phase, false);
    Reports.back().Args = args;
  }
  void ShowError(TErrorCode phase, bool closeApplication) override {
    std::string message;
    try {
      if (std::exception_ptr current = std::current_exception())
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
      message = "unknown exception";
    }
    Reports.push_back({phase, closeApplication, message});
  }

  std::vector<TReport> Reports;
};
