/*
 * Keeps one SHA-256 digest in memory behind a mutex and moves it to and from the session as
 * hexadecimal text. Giving the user a copy of the standard message file also records the digest of
 * the bytes written. An empty array means that no digest is recorded, and malformed input of any
 * kind ends up as that.
 */
#include "app/services/Velmira.WelcomeMessagesHash.h"

#include "app/welcome/Velmira.WelcomeMessage.h"
#include "core/Core.AtomicFile.h"
#include "core/Core.Logging.h"
#include "core/Core.Stream.h"
#include "core/Core.TypesRegistry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace {

const QString MessagesHashName = QStringLiteral("WelcomeMessagesSha256");
constexpr qsizetype MessagesDigestBytes = 32;

// Both checks are needed because QByteArray::fromHex skips characters that are no hexadecimal
// digits instead of failing. Exactly 64 digits give 32 bytes.
QByteArray DigestFromHex(const QString& text) {
  const QByteArray digits = text.toLatin1();
  if (digits.size() != 2 * MessagesDigestBytes ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return {};
  return QByteArray::fromHex(digits);
}

}  // namespace

QByteArray TWelcomeMessagesHash::RecordedHash() {
  const std::lock_guard lock(FLock);
  return FHash;
}

void TWelcomeMessagesHash::RecordHash(const QByteArray& sha256) {
  const std::lock_guard lock(FLock);
  // A digest of any other length clears the record rather than leaving the earlier one.
  FHash = sha256.size() == MessagesDigestBytes ? sha256 : QByteArray();
}

bool TWelcomeMessagesHashSession::LoadValues(const TSessionValues& values) {
  const auto found = values.find(MessagesHashName);
  // A missing entry also overwrites what was in memory, so nothing survives from an earlier load.
  FHash->RecordHash(found == values.end() ? QByteArray() : DigestFromHex(found->second));
  return true;
}

bool TWelcomeMessagesHashSession::SaveValues(TSessionValues& values) {
  values[MessagesHashName] = QString::fromLatin1(FHash->RecordedHash().toHex());
  return true;
}

bool CopyStandardMessagesFile(const QString& standard, const QString& user, IWelcomeMessagesHash& hash) {
  if (!QFileInfo::exists(standard) || QFileInfo::exists(user))
    return false;
  try {
    QFile source(standard);
    if (!source.open(QIODevice::ReadOnly) || source.size() > TWelcomeMessage::MessagesFileLimit)
      return false;
    const QByteArray bytes = source.readAll();
    // The digest is recorded only after the save: if the save throws, the earlier record stays as
    // it was. It is computed from the bytes in memory, not by reading the copy again.
    SaveFileAtomically(user, [&](TStream& stream) { stream.WriteBuffer(bytes.constData(), bytes.size()); });
    hash.RecordHash(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    return true;
  } catch (const std::exception& e) {
    TLog<TWelcomeMessagesHash>::Error(e, Format("Cannot copy %s to %s", standard, user));
    return false;
  }
}

void RegisterWelcomeMessagesHashTypes() {
  TTypesRegistry::Add<IWelcomeMessagesHash, TWelcomeMessagesHash>().AsSingleton();
  TTypesRegistry::Add<ISessionEntry, TWelcomeMessagesHashSession>(QStringLiteral("TWelcomeMessagesHashSession"));
}
