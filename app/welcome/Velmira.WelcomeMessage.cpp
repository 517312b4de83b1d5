#include "app/welcome/Velmira.WelcomeMessage.h"

#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"
#include "app/welcome/Velmira.WelcomeMessage.Helper.h"
#include "core/Core.Logging.h"
#include "core/Core.Stream.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QUrl>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Commands a message may start: ones that only open a window the user then drives.
constexpr std::array<const char*, 6> WelcomeAllowedCommands = {"TPreferencesCommand",  "TCheckForUpdatesCommand",
                                                               "TAboutCommand",        "TNewDocumentCommand",
                                                               "TOpenDocumentCommand", "TOnlineHelpCommand"};

const QString WelcomeShownName = QStringLiteral("Shown");
const QString WelcomeCountName = QStringLiteral("Count");
const QString WelcomeHiddenName = QStringLiteral("Hidden");

}  // namespace

bool IsWelcomeMessageCommandAllowed(const QString& name) {
  return std::any_of(WelcomeAllowedCommands.begin(), WelcomeAllowedCommands.end(),
                     [&](const char* allowed) { return name == QLatin1String(allowed); });
}

bool IsWelcomeMessageAddressAllowed(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  return parsed.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !parsed.host().isEmpty();
}

QDateTime TWelcomeMessageDispatcher::GetNowUtc() {
  return FOwner.FFacts.NowUtc ? FOwner.FFacts.NowUtc().toUTC() : TVMWelcomeMessageDispatcher::GetNowUtc();
}

QString TWelcomeMessageDispatcher::GetFileExists(const QString& key) {
  if (!IsWelcomeRelativeKey(key) || !FOwner.FResources)
    return QStringLiteral("0");
  return FOwner.FResources->Exists(QDir(QCoreApplication::applicationDirPath()).filePath(key)) ? QStringLiteral("1")
                                                                                              : QStringLiteral("0");
}

int32_t TWelcomeMessageDispatcher::GetFileRevision(const QString&) { return FOwner.FFacts.Release; }

QString TWelcomeMessageDispatcher::GetColorScheme() {
  return FOwner.FFacts.ColorScheme ? FOwner.FFacts.ColorScheme() : QStringLiteral("Light");
}

int32_t TWelcomeMessageDispatcher::GetVersionNumber() { return FOwner.FFacts.Build; }

QString TWelcomeMessageDispatcher::GetUpdated() {
  return FOwner.FFacts.Updated ? QStringLiteral("1") : QStringLiteral("0");
}

QString TWelcomeMessageDispatcher::GetOrigin() {
  switch (FOwner.FOrigin) {
    case TWelcomeMessageOrigin::Startup:
      break;
  }
  return QStringLiteral("Startup");
}

int64_t TWelcomeMessageDispatcher::GetLastShown(const TVMWelcomeMessage& msg) {
  const auto found = FOwner.FSession.find(SessionKey(msg, WelcomeShownName));
  if (found != FOwner.FSession.end() && !found->second.isEmpty()) {
    bool ok = false;
    const qlonglong seconds = found->second.toLongLong(&ok);
    if (ok)
      return seconds;
  }
  // A message seen for the first time: a daily one is due at once, a longer interval waits
  // out all but one day.
  const QDateTime moment = GetNowUtc().addSecs(-(1440 * 60 + 60));
  SetShown(msg, moment);
  return moment.toSecsSinceEpoch();
}

int32_t TWelcomeMessageDispatcher::GetShowCount(const TVMWelcomeMessage& msg) {
  const auto found = FOwner.FSession.find(SessionKey(msg, WelcomeCountName));
  if (found == FOwner.FSession.end())
    return 0;
  bool ok = false;
  const qlonglong count = found->second.toLongLong(&ok);
  return ok ? int32_t(std::clamp<qlonglong>(count, 0, std::numeric_limits<int32_t>::max() - 1)) : 0;
}

bool TWelcomeMessageDispatcher::GetHidden(const TVMWelcomeMessage& msg) {
  const auto found = FOwner.FSession.find(SessionKey(msg, WelcomeHiddenName));
  if (found == FOwner.FSession.end())
    return false;
  const QString text = found->second.trimmed();
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok);
  if (ok)
    return number != 0;
  return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void TWelcomeMessageDispatcher::SetShown(const TVMWelcomeMessage& msg, const QDateTime& moment) {
  FOwner.FSession[SessionKey(msg, WelcomeShownName)] = QString::number(moment.toSecsSinceEpoch());
}

void TWelcomeMessageDispatcher::SetHidden(const TVMWelcomeMessage& msg, bool value) {
  FOwner.FSession[SessionKey(msg, WelcomeHiddenName)] = value ? QStringLiteral("-1") : QStringLiteral("0");
}

void TWelcomeMessageDispatcher::IncShowCount(const TVMWelcomeMessage& msg) {
  FOwner.FSession[SessionKey(msg, WelcomeCountName)] = QString::number(GetShowCount(msg) + 1);
}

TWelcomeMessage::TWelcomeMessage(std::shared_ptr<IStandardResources> resources,
                                 std::shared_ptr<IWelcomeMessageForm> form,
                                 std::shared_ptr<IWelcomeMessagesHash> hash, TWelcomeMessageFiles files,
                                 TWelcomeMessageFacts facts)
    : FResources(std::move(resources)), FWelcomeMessageForm(std::move(form)), FHash(std::move(hash)),
      FFiles(std::move(files)), FFacts(std::move(facts)) {}

bool TWelcomeMessage::LoadSession(const TSessionValues& values) {
  for (const auto& [key, value] : values)
    FSession[key] = value;
  return true;
}

bool TWelcomeMessage::SaveSession(TSessionValues& values) {
  for (const auto& [key, value] : FSession)
    values[key] = value;
  return true;
}

bool TWelcomeMessage::UserFileTrusted(const QString& fileName) {
  const QByteArray recorded = FHash ? FHash->RecordedHash() : QByteArray();
  if (recorded.isEmpty())
    return false;
  std::unique_ptr<TStream> stream = FResources->Load(fileName);
  if (!stream || stream->Size() > MessagesFileLimit)
    return false;
  QByteArray bytes(qsizetype(stream->Size()), Qt::Uninitialized);
  if (stream->Read(bytes.data(), bytes.size()) != bytes.size())
    return false;
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == recorded;
}

QString TWelcomeMessage::ReadFileText(const QString& fileName) {
  std::unique_ptr<TStream> stream = FResources->Load(fileName);
  if (!stream)
    return {};
  const int64_t size = stream->Size();
  if (size > MessagesFileLimit) {
    TLog<TWelcomeMessage>::Error("Messages file \"%s\" is too large (%lld bytes)", fileName, static_cast<long long>(size));
    return {};
  }
  if (size % 2 != 0) {
    TLog<TWelcomeMessage>::Error("Messages file \"%s\" is damaged", fileName);
    return {};
  }
  QByteArray bytes(qsizetype(size), Qt::Uninitialized);
  if (stream->Read(bytes.data(), bytes.size()) != bytes.size()) {
    TLog<TWelcomeMessage>::Error("Messages file \"%s\" could not be read", fileName);
    return {};
  }
  const QString key = FFacts.Key ? FFacts.Key() : QString();
  if (key.isEmpty()) {
    TLog<TWelcomeMessage>::Error("Messages file \"%s\" is not read: no key is set", fileName);
    return {};
  }
  return DecipherWelcomeMessages(bytes, key);
}

QString TWelcomeMessage::ReadMessagesText() {
  if (!FResources)
    return {};
  try {
    if (!FFiles.User.isEmpty() && FResources->Exists(FFiles.User)) {
      if (UserFileTrusted(FFiles.User))
        return ReadFileText(FFiles.User);
      TLog<TWelcomeMessage>::Warning("Messages file \"%s\" is not the one the program wrote; ignored", FFiles.User);
    }
    if (!FFiles.Standard.isEmpty() && FResources->Exists(FFiles.Standard))
      return ReadFileText(FFiles.Standard);
  } catch (const std::exception& e) {
    TLog<TWelcomeMessage>::Error("Messages file could not be read: %s", QString::fromUtf8(e.what()));
  }
  return {};
}

std::unique_ptr<TVMWelcomeMessageCollection> TWelcomeMessage::LoadCollection() {
  const QString text = ReadMessagesText();
  if (text.isEmpty())
    return nullptr;
  try {
    return TVMWelcomeMessageCollection::FromString(text);
  } catch (const EWelcomeMessageConvertError& e) {
    // A damaged file shows nothing rather than an error at every start.
    TLog<TWelcomeMessage>::Error("Messages file is damaged: %s", e.Message());
    return nullptr;
  }
}

TWelcomeMessageShowResult TWelcomeMessage::ShowMessages(TWelcomeMessageOrigin origin) {
  TWelcomeMessageShowResult result;
  const std::unique_ptr<TVMWelcomeMessageCollection> collection = LoadCollection();
  if (!collection || collection->Items().empty())
    return result;
  FOrigin = origin;

  const TVMWelcomeMessage* chosen = nullptr;
  for (const TVMWelcomeMessage& msg : collection->Items()) {
    const bool hasOrigin = std::any_of(msg.Filters().begin(), msg.Filters().end(), [](const auto& filter) {
      return filter.FKind == TVMWelcomeMessageFilterKind::Origin;
    });
    if (!hasOrigin || !msg.Valid() || SessionKeyId(msg.Identifier()).isEmpty()) {
      TLog<TWelcomeMessage>::Warning("Message \"%s\" is invalid", msg.Identifier());
      continue;
    }
    if (FDispatcher.ShowMessage(&msg)) {
      chosen = &msg;
      TLog<TWelcomeMessage>::Verbose("Got message \"%s\"", msg.Identifier());
      break;
    }
  }
  if (!chosen || !FWelcomeMessageForm)
    return result;

  const TVMWelcomeMessageShowOptionsMode mode = chosen->Options().FShowMode;
  const bool hideable = mode == TVMWelcomeMessageShowOptionsMode::Hideable ||
                        (mode == TVMWelcomeMessageShowOptionsMode::HideableAfter3Times &&
                         FDispatcher.GetShowCount(*chosen) > 2);
  bool doNotShowAgain = false;
  QString runCommand;
  FWelcomeMessageForm->Show(*chosen, hideable, doNotShowAgain, runCommand);

  FDispatcher.SetShown(*chosen, FDispatcher.GetNowUtc());
  FDispatcher.IncShowCount(*chosen);
  if (hideable)
    FDispatcher.SetHidden(*chosen, doNotShowAgain);

  result.Result = true;
  if (!runCommand.isEmpty()) {
    if (IsWelcomeMessageCommandAllowed(runCommand))
      result.RunCommand = runCommand;
    else
      TLog<TWelcomeMessage>::Warning("Message \"%s\" asks for the command \"%s\", which it may not run",
                                     chosen->Identifier(), runCommand);
  }
  return result;
}
