#pragma once
// One short-lived client per check or installation: initialises the update library with a
// configuration, keeps the welcome messages current, then checks, asks, downloads and installs
// the program, logging each step and telling the progress display around the long ones.

#include "app/updates/Velmira.ProductUpdater.RUPLibrary.h"

#include <functional>
#include <memory>

enum class TProgressStep : uint8_t { Checking, Downloading, Installing };

class TProductUpdaterClient {
public:
  using TConfirmationFunc = std::function<bool(const QString& changelog)>;
  using TProgressProc = std::function<void(TProgressStep step, bool active)>;

  TProductUpdaterClient(const TRUPClient4DConfiguration& configuration, std::unique_ptr<IRUPLibrary> library);
  ~TProductUpdaterClient();
  TProductUpdaterClient(const TProductUpdaterClient&) = delete;
  TProductUpdaterClient& operator=(const TProductUpdaterClient&) = delete;

  // Is an update of the program offered.
  TRUPResultOrError<bool> UpdateAvailable();
  TRUPResultOrError<TRUPUpdateResult> PerformUpdate(const TConfirmationFunc& confirm, const TProgressProc& progress);

  IRUPLibrary& Library() { return *FLibrary; }

private:
  void EnsureInitialized();
  void UpdateWelcomeMessages();
  TRUPResultOrError<bool> HasUpdate(const QString& product);
  TRUPResultOrError<QString> GetChangelog(const QString& product);
  TRUPResultOrError<bool> GetUpdate(const QString& product);
  TRUPResultOrError<TRUPUpdateResult> InstallUpdate(const QString& product);

  TRUPClient4DConfiguration FConfiguration;
  std::unique_ptr<IRUPLibrary> FLibrary;
  bool FInitialized = false;
};
