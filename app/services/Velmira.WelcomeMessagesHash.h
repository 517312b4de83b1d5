#pragma once
// The recorded SHA-256 of the per-user "Messages.dat": kept in memory, carried across starts in
// the session's ProductUpdate section, and recorded when the installation's copy is given to
// the user.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "core/contracts/Velmira.Interfaces.WelcomeMessagesHash.h"

#include <QString>

#include <memory>
#include <mutex>

class TWelcomeMessagesHash : public IWelcomeMessagesHash {
public:
  QByteArray RecordedHash() override;
  void RecordHash(const QByteArray& sha256) override;

private:
  std::mutex FLock;
  QByteArray FHash;
};

// The digest as "WelcomeMessagesSha256" (64 hexadecimal digits); anything else there reads as
// none recorded, so that the per-user file is not trusted.
class TWelcomeMessagesHashSession : public ISessionEntry {
public:
  using Inject = TInject<IWelcomeMessagesHash>;
  explicit TWelcomeMessagesHashSession(std::shared_ptr<IWelcomeMessagesHash> hash) : FHash(std::move(hash)) {}

  TSessionSection GetSection() const override { return TSessionSection::ProductUpdate; }
  bool LoadValues(const TSessionValues& values) override;
  bool SaveValues(TSessionValues& values) override;

private:
  std::shared_ptr<IWelcomeMessagesHash> FHash;
};

// Gives the user the installation's message file when the user has none: the copy is written
// whole or not at all and its digest recorded. False when nothing was copied.
bool CopyStandardMessagesFile(const QString& standard, const QString& user, IWelcomeMessagesHash& hash);

// Registers the hash (a singleton) and its session entry.
void RegisterWelcomeMessagesHashTypes();
