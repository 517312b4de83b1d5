#include "commands/Velmira.Command.ShowWebsite.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.LanguageIdentifiers.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"

TPreferencesEntry ShowWebsiteAddressEntry(TShowWebsiteSite site) {
  switch (site) {
    case TShowWebsiteSite::Support: return TPreferencesEntry::SupportAddress;
    case TShowWebsiteSite::Privacy: return TPreferencesEntry::PrivacyAddress;
    case TShowWebsiteSite::BetaPortal: return TPreferencesEntry::BetaPortalAddress;
    case TShowWebsiteSite::OnlineHelp:
    case TShowWebsiteSite::Custom: break;
  }
  return TPreferencesEntry::OnlineHelpAddress;
}

QString ShowWebsiteAddressFormat(const IPreferences& preferences, TShowWebsiteSite site) {
  if (site == TShowWebsiteSite::Custom) return {};
  const TVariantValue format = preferences.GetValue(ShowWebsiteAddressEntry(site));
  return format.IsText() ? format.AsText().trimmed() : QString();
}

QString WebsiteLanguageCode(int32_t languageIdentifier) {
  return LocaleOfLanguageIdentifier(languageIdentifier).language() == QLocale::German ? QStringLiteral("de")
                                                                                      : QStringLiteral("en");
}

QUrl WebsiteAddress(const QString& format, const QString& languageCode) {
  // A custom address comes from outside: it is text, not a format, and the shell would hand
  // any other scheme (file:, javascript:, a program's own) to whatever handles it.
  QString text = format;
  text.replace(QLatin1String("%s"), languageCode);
  const QUrl url(text.trimmed(), QUrl::TolerantMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return {};
  return url;
}

TShowWebsiteCommand::TShowWebsiteCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<IShell> shell,
                                         std::shared_ptr<IPreferences> preferences)
    : FLocalization(std::move(localization)), FShell(std::move(shell)), FPreferences(std::move(preferences)) {}

QUrl TShowWebsiteCommand::AddressOf(const TShowWebsiteCommandParameter& parameter) const {
  const QString format = parameter.FSite == TShowWebsiteSite::Custom
                             ? parameter.FCustomUrl
                             : ShowWebsiteAddressFormat(*FPreferences, parameter.FSite);
  return WebsiteAddress(format, WebsiteLanguageCode(FLocalization->LanguageCode()));
}

TCanExecuteResult TShowWebsiteCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                  const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TShowWebsiteCommandParameter>(parameter);
  if (!values) return TCanExecuteResult::InvalidParameter;
  if (values->FSite != TShowWebsiteSite::Custom && ShowWebsiteAddressFormat(*FPreferences, values->FSite).isEmpty()) {
    TLog<TShowWebsiteCommand>::Info("No address is set for the web page %d", int(values->FSite));
    return TCanExecuteResult::NotSupported;
  }
  if (AddressOf(*values).isEmpty()) {
    TLog<TShowWebsiteCommand>::Warning("Refused to open a web address that is not http or https");
    return TCanExecuteResult::InvalidParameter;
  }
  return TCanExecuteResult::Ok;
}

bool TShowWebsiteCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TShowWebsiteCommandParameter>(parameter);
  if (!values) return false;
  const QUrl address = AddressOf(*values);
  if (address.isEmpty()) return false;
  // The desktop's services belong to the main thread.
  TMainThread::Synchronize([this, &address] { FShell->OpenUrl(address); });
  return true;
}

void TShowWebsiteCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterShowWebsiteCommand() { RegisterCommand<TShowWebsiteCommand>(TCommandName::ShowWebsite); }
