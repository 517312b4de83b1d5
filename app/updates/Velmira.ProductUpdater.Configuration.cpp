/*
 * Turns preferences, language and program folders into one TRUPClient4DConfiguration, which
 * TRUPLibrary::Initialize can take. The public folder is read once and reused for the temporary
 * folder, the logs and "{public}", so these agree within one result. The verbose preference
 * likewise steers both the installer's arguments and the log level. Get also acts on the disk,
 * because preparing the log file shifts the earlier logs.
 */
#include "app/updates/Velmira.ProductUpdater.Configuration.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/environment/Velmira.ProductInfo.h"
#include "app/updates/Velmira.ProductUpdater.Logfile.h"
#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"

#include <QDir>

#include <array>

namespace {

// A preference that is unset or of another type counts as the fallback rather than as an error;
// TextOr does the same with empty text.
bool BooleanOr(const TVariantValue& value, bool fallback) { return value.IsBoolean() ? value.AsBoolean() : fallback; }
QString TextOr(const TVariantValue& value) { return value.IsText() ? value.AsText() : QString(); }

} // namespace

IProductUpdaterConfiguration::~IProductUpdaterConfiguration() = default;

QString UpdateInstallerArguments(int32_t languageCode, bool verbose, const QString& publicFolder) {
  static constexpr std::array<int32_t, 5> German{1031, 2055, 3079, 4103, 5127};
  const bool german = std::find(German.begin(), German.end(), languageCode) != German.end();
  // Language 3079 with verbose gives --silent --update --lang=german --log="<public
  // folder>/Setup.log"; 1033 without verbose gives --silent --update --lang=english.
  QString arguments = QStringLiteral("--silent --update --lang=%1").arg(german ? "german" : "english");
  if (verbose)
    arguments += QStringLiteral(" --log=\"%1\"").arg(QDir(publicFolder).filePath(QStringLiteral("Setup.log")));
  return arguments;
}

TProductUpdaterConfiguration::TProductUpdaterConfiguration(std::shared_ptr<IPreferences> preferences,
                                                           std::shared_ptr<ILocalization> localization)
    : FPreferences(std::move(preferences)), FLocalization(std::move(localization)) {}

TRUPClient4DConfiguration TProductUpdaterConfiguration::Get() {
  using TLogger = TLog<TProductUpdaterConfiguration>;
  TRUPClient4DConfiguration configuration;
  // Trimmed so that a stray blank does not end up inside the addresses ChannelFile builds. If the
  // preference holds no text the address stays empty, and TRUPLibrary::Initialize answers Fatal.
  configuration.UpdateUrl = TextOr(FPreferences->GetValue(TPreferencesEntry::UpdateServiceAddress)).trimmed();
  configuration.IndexFile = QStringLiteral("index.dat");
  const TProductUpdaterChannel channel =
      ValueAsUpdaterChannelDef(FPreferences->GetValue(TPreferencesEntry::UpdateChannel), TProductUpdaterChannel::Release);
  // The lower-case name becomes a folder of the index's address, so it has to match the service's
  // spelling.
  configuration.UpdateChannel = ProductUpdaterChannelName(channel).toLower();
  TLogger::Verbose("Configuration.Channel: %s", configuration.UpdateChannel);
  configuration.CurrentVersion = GetVersion();
  const QString publicFolder = GetPublicDataPath();
  configuration.TempFolder = JoinPath(publicFolder, QStringLiteral("Temp"));
  const bool verbose = BooleanOr(FPreferences->GetValue(TPreferencesEntry::UpdateVerbose), false);
  configuration.EnvVariables = {
      {QStringLiteral("{args}"), UpdateInstallerArguments(FLocalization->LanguageCode(), verbose, publicFolder)},
      {QStringLiteral("{app}"), GetExecutablePath()},
      {QStringLiteral("{appdata}"), GetUserDataPath()},
      {QStringLiteral("{public}"), publicFolder}};
  for (const auto& [name, value] : configuration.EnvVariables)
    TLogger::Verbose("Configuration.EnvVariables: %s=%s", name, value);
  configuration.RetentionPolicy = TRUPRetentionPolicy::None;
  configuration.LogLevel = verbose ? TRUPLogLevel::Debug : TRUPLogLevel::Default;
  TLogger::Verbose("Configuration.LogLevel: %s", RUPLogLevelName(configuration.LogLevel));
  // Each call rotates the logs, so an extra Get pushes the oldest kept log out sooner.
  configuration.LogFile = PrepareUpdateLogFile(publicFolder);
  TLogger::Verbose("Configuration.LogFile: %s", configuration.LogFile);
  configuration.HttpOptions.Include(TRUPHttpOption::FollowRedirect);
  configuration.HttpUserAgentString = QStringLiteral("%1/%2").arg(TProductInfo().Name(), configuration.CurrentVersion);
  TLogger::Verbose("Configuration.UserAgentString: %s", configuration.HttpUserAgentString);
  configuration.PublicKey = TextOr(FPreferences->GetValue(TPreferencesEntry::UpdatePublicKey));
  configuration.MessagesFile = GetUserMessagesFileName();
  // AcceptedIssued and InstalledMessagesSha256, which TRUPLibrary reads too, are not set here and
  // keep their defaults unless the caller fills them in.
  return configuration;
}
