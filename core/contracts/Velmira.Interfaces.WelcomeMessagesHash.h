#pragma once
// The SHA-256 of the per-user "Messages.dat" as the program last wrote it (copied from the
// installation or placed by the updater). The file can make the program open addresses and
// run menu commands, so a per-user copy is trusted only when its bytes still have this hash.

#include <QByteArray>

class IWelcomeMessagesHash {
public:
  virtual ~IWelcomeMessagesHash() = default;
  // The 32 bytes of the recorded digest; empty when none was recorded.
  virtual QByteArray RecordedHash() = 0;
  // Records the digest of the bytes just written as the per-user file.
  virtual void RecordHash(const QByteArray& sha256) = 0;
};
