#pragma once
// Help > the program's web pages: opens one of them, or a given address, in the user's browser.
// The parameter is plain: opening a page is not recorded. Each page's address pattern is a
// preference, empty by default: a page without one is not offered.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Shell.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>

enum class TShowWebsiteSite : uint8_t { OnlineHelp, Support, Custom, Privacy, BetaPortal };

class TShowWebsiteCommandParameter : public TCommandParameter {
public:
  explicit TShowWebsiteCommandParameter(TShowWebsiteSite site) : FSite(site) {}
  explicit TShowWebsiteCommandParameter(const QString& url) : FSite(TShowWebsiteSite::Custom), FCustomUrl(url) {}

  TShowWebsiteSite FSite;
  QString FCustomUrl;
};

// The preference that holds the site's address pattern, "%s" standing for the language code.
TPreferencesEntry ShowWebsiteAddressEntry(TShowWebsiteSite site);
// The site's address pattern the user set, trimmed; empty for Custom and for a site with none,
// which is then not offered.
QString ShowWebsiteAddressFormat(const IPreferences& preferences, TShowWebsiteSite site);
// "de" for the German user-interface languages, "en" for every other.
QString WebsiteLanguageCode(int32_t languageIdentifier);
// The format with every "%s" replaced by the language code and nothing else interpreted;
// an empty address unless the result is an http or https address with a host.
QUrl WebsiteAddress(const QString& format, const QString& languageCode);

class TShowWebsiteCommand : public ICommand {
public:
  using Inject = TInject<ILocalization, IShell, IPreferences>;
  TShowWebsiteCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<IShell> shell,
                      std::shared_ptr<IPreferences> preferences);

  // InvalidParameter for another parameter class, and for an address that is not a web page;
  // NotSupported for a site whose address is not set.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Hands the address to the shell; whether a browser took it is not reported.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  QUrl AddressOf(const TShowWebsiteCommandParameter& parameter) const;

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IShell> FShell;
  std::shared_ptr<IPreferences> FPreferences;
};

void RegisterShowWebsiteCommand();
