#pragma once
// Decides whether a welcome message may be shown now: its show mode, its interval since it was
// last shown, its date window and its filters, in this order. The rules live here; the facts
// they compare come from virtual operations that a program's dispatcher answers.

#include "app/welcome/Velmira.WelcomeMessage.Content.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

class TVMWelcomeMessageDispatcher {
public:
  virtual ~TVMWelcomeMessageDispatcher();

  // True only for a message whose four checks all hold.
  bool ShowMessage(const TVMWelcomeMessage* msg);

  virtual QDateTime GetNowUtc();
  // "1" when the file exists relative to the program folder, else "0"; a key that leaves the
  // folder names no file.
  virtual QString GetFileExists(const QString& key);
  virtual int32_t GetFileRevision(const QString& key);
  // The kernel's major version.
  virtual int32_t GetOsVersion();
  virtual int32_t GetApiLevel();
  virtual QString GetOsType();
  // "x86_64" or "arm64" (Qt's name of the processor).
  virtual QString GetArchitecture();
  virtual QString GetColorScheme() = 0;
  virtual int32_t GetVersionNumber() = 0;
  virtual QString GetOsPlatform();
  virtual QString GetUpdated() = 0;
  virtual QString GetOrigin() = 0;
  // Seconds since 1970-01-01 UTC.
  virtual int64_t GetLastShown(const TVMWelcomeMessage& msg) = 0;
  virtual int32_t GetShowCount(const TVMWelcomeMessage& msg) = 0;
  virtual bool GetHidden(const TVMWelcomeMessage& msg) = 0;

  bool ShowModeHolds(const TVMWelcomeMessage& msg);
  bool IntervalHolds(const TVMWelcomeMessage& msg);
  bool DateWindowHolds(const TVMWelcomeMessage& msg);
  bool FilterHolds(const TVMWelcomeMessageFilter& filter);
};

// A key that stays inside the folder: relative, without "..", and not empty.
bool IsWelcomeRelativeKey(const QString& key);
