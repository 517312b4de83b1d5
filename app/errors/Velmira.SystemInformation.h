#pragma once
// Describes the machine, the installation and the running program in aligned lines, for error
// reports and the system information window; the user's login name and home folder are masked.

#include "app/environment/Velmira.DiskSpace.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.SystemInformation.h"

#include <memory>

class TSystemInformationLines;

class TSystemInformation : public ISystemInformation {
public:
  using Inject = TInject<ILocalization, IPreferences, IMainForm, IScreen, IPenTablet, IDiskSpace>;
  TSystemInformation(std::shared_ptr<ILocalization> localization, std::shared_ptr<IPreferences> preferences,
                     std::shared_ptr<IMainForm> mainForm, std::shared_ptr<IScreen> screen,
                     std::shared_ptr<IPenTablet> penTablet, std::shared_ptr<IDiskSpace> diskSpace);

  QStringList Get(TSystemInformationContents contents, const QString& errorMsg) override;

  // "Not Available" for a code that is not positive, else the system's text cleaned to one
  // line: "%s (ErrorCode: %d)".
  static QString OperatingSystemError(int code);

private:
  void AddDefaults(TSystemInformationLines& lines);
  void AddErrors(TSystemInformationLines& lines, const QString& errorMsg, int systemError);
  void AddFileVersions(TSystemInformationLines& lines);
  QString ByteCount(int64_t bytes) const;
  QString Preference(TPreferencesEntry entry) const;

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IMainForm> FMainForm;
  std::shared_ptr<IScreen> FScreen;
  std::shared_ptr<IPenTablet> FPenTablet;
  std::shared_ptr<IDiskSpace> FDiskSpace;
};

void RegisterSystemInformationTypes();
