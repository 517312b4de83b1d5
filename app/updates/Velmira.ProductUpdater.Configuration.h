#pragma once
// Assembles the update client's configuration from the preferences and the program's folders,
// afresh on every Get. Everything the updates write lies in the per-user state folder, which
// only the user can enter.

#include "app/updates/RUP.Client4D.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <memory>

class IProductUpdaterConfiguration {
public:
  virtual ~IProductUpdaterConfiguration();
  virtual TRUPClient4DConfiguration Get() = 0;
};

// The installer's arguments: "--silent --update --lang=german" for the German locales (1031,
// 2055, 3079, 4103, 5127), "--lang=english" otherwise, and with verbose a quoted "--log=" of
// "Setup.log" in the public folder.
QString UpdateInstallerArguments(int32_t languageCode, bool verbose, const QString& publicFolder);

class TProductUpdaterConfiguration : public IProductUpdaterConfiguration {
public:
  using Inject = TInject<IPreferences, ILocalization>;
  TProductUpdaterConfiguration(std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization);

  TRUPClient4DConfiguration Get() override;

private:
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ILocalization> FLocalization;
};
