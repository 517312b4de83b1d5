#pragma once
// Watches the update installer that the program hands its verified package to: the helper
// program "velmira-update", which holds an exclusive flock on "VelmiraUpdateInstaller.lock" in
// the user's runtime folder while it runs. The program closes for the installer only once the
// installer is seen holding that lock.

#include "app/updates/RUP.Client4D.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

struct TProductUpdaterInstaller {
  // The helper's executable name, as /proc/<pid>/exe ends.
  static const QString ImageName;
  static const QString LockName;
  static constexpr std::chrono::milliseconds WaitTimeout{30000};
  static constexpr std::chrono::milliseconds PollInterval{100};

  // The lock file in the user's private runtime folder.
  static QString LockFileName();
  // Some process of this system runs the helper's image (the file-name part of its
  // executable, or the whole path, equal to imageName ignoring case).
  static bool IsProcessRunning(const QString& imageName = ImageName);
  // Some process holds the lock on the file; a missing file is no lock. The check never
  // creates the file nor keeps it open.
  static bool IsStarted(const QString& lockFileName = LockFileName());

  // Starts the helper program on the package, open for reading at descriptor (which stays the
  // caller's), to replace installation once the process waitPid ended. The helper's process id,
  // or -1 when it could not be started.
  static int64_t Start(const QString& helper, int descriptor, const QString& installation,
                       const QString& lockFileName, int64_t waitPid);

  // What WaitForStart looks at, so that it can be driven without a real helper.
  struct TProbes {
    std::function<bool()> IsProcessRunning = [] { return TProductUpdaterInstaller::IsProcessRunning(); };
    std::function<bool()> IsStarted = [] { return TProductUpdaterInstaller::IsStarted(); };
    std::chrono::milliseconds Timeout = WaitTimeout;
    std::chrono::milliseconds Interval = PollInterval;
  };
  // Waits until the installer holds its lock: False (with a warning in the log) when it is not
  // running, ends first or takes longer than the timeout.
  static bool WaitForStart(const TProbes& probes);
  static bool WaitForStart();

  // The update library's installer: hands the verified program package to the helper beside
  // the program, which replaces the program's folder once this process ended. Unsupported
  // without a helper; SuccessFinalizePending once it was started.
  static TRUPResultOrError<TRUPUpdateResult> HandOver(int descriptor, const QString& fileName);

  // The installation HandOver replaces: the program's own folder, unless a test that runs the
  // program inside its own process names a copy of it (empty: the program's folder again).
  static void SetInstallationFolder(const QString& folder);
  static QString InstallationFolder();
};
