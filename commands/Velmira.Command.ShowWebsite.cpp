#include "commands/Velmira.Command.ShowWebsite.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.LanguageIdentifiers.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"

QString ShowWebsiteAddressFormat(TShowWebsiteSite site) {
  switch (site) {
    case TShowWebsiteSite::OnlineHelp: return QStringLiteral("https://www.velmira.app/%s/help/");
    case TShowWebsiteSite::Support: return QStringLiteral("https://www.velmira.app/%s/support/");
    case TShowWebsiteSite::Custom: return {};
    case TShowWebsiteSite::Privacy: return QStringLiteral("https://www.velmira.app/%s/privacy/");
    case TShowWebsiteSite::BetaPortal: return QStringLiteral("https://beta.velmira.app/");
  }
  return {};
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

TShowWebsiteCommand::TShowWebsiteCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<IShell> shell)
    : FLocalization(std::move(localization)), FShell(std::move(shell)) {}

QUrl TShowWebsiteCommand::AddressOf(const TShowWebsiteCommandParameter& parameter) const {
  const QString format =
      parameter.FSite == TShowWebsiteSite::Custom ? parameter.FCustomUrl : ShowWebsiteAddressFormat(parameter.FSite);
  return WebsiteAddress(format, WebsiteLanguageCode(FLocalization->LanguageCode()));
}

TCanExecuteResult TShowWebsiteCommand::CanExecute(const std::shared_ptr<IDocument>&,
                                                  const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TShowWebsiteCommandParameter>(parameter);
  if (!values) return TCanExecuteResult::InvalidParameter;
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
