/*
 * Gives the welcome-message tests a complete service whose surroundings they can steer and
 * inspect. The kit writes enciphered files into its temporary folder, and Start replaces the
 * service with a new one while the window, hash, preferences and clock stay the same. What was
 * shown therefore piles up in the window over several starts, and changes a test makes to the
 * clock, the key or the recorded hash take effect at the next one.
 */
#pragma once
// A welcome-message service over files in a temporary folder, a window that records what it
// was shown, and a clock the test sets.

#include "app/services/Velmira.WelcomeMessage.Session.h"
#include "app/settings/Velmira.Preferences.h"
#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"
#include "app/welcome/Velmira.WelcomeMessage.h"
#include "core/Velmira.StandardResources.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace WelcomeMessageTestKit {

class TRecordingForm : public IWelcomeMessageForm {
public:
  void Show(const TVMWelcomeMessage& msg, bool isHideable, bool& doNotShowAgain, QString& runCommand) override {
    Shown.push_back(msg.Identifier());
    Hideable.push_back(isHideable);
    // A tick counts only while the box is offered, as a user could not tick a box that is not
    // there.
    doNotShowAgain = TickDoNotShowAgain && isHideable;
    runCommand = Command;
  }
  std::vector<QString> Shown;
  std::vector<bool> Hideable;
  bool TickDoNotShowAgain = false;
  QString Command;
};

// Keeps the hash in memory; a test can clear or replace Recorded to make the per-user file and its
// hash disagree.
class THash : public IWelcomeMessagesHash {
public:
  QByteArray RecordedHash() override { return Recorded; }
  void RecordHash(const QByteArray& sha256) override { Recorded = sha256; }
  QByteArray Recorded;
};

// The key of preferences left at their defaults: the one shipped files are enciphered with.
inline QString ProgramKey() { return WelcomeMessagesKey(TPreferences()); }

// extraFilters is placed directly after the Origin filter inside the array, so it has to begin
// with a comma, as in ,{"kind":"OsType","value":"Mac"}. The multi-argument arg fills all places in
// one pass, so a percent sign in one value is not taken for a place of another.
inline QString MessageJson(const QString& id, const QString& mode, const QString& interval = "Everytime",
                           const QString& extraFilters = {}) {
  return QStringLiteral(R"({"identifier":"%1","showOptions":{"showMode":"%2","inverval":"%3"},)"
                        R"("filters":[{"kind":"Origin","value":"Startup"}%4]})")
      .arg(id, mode, interval, extraFilters);
}

inline QString CollectionJson(const QStringList& messages) {
  return QStringLiteral(R"({"items":[%1]})").arg(messages.join(','));
}

struct TWelcomeKit {
  TWelcomeKit() {
    Files.User = Dir.filePath("user/Messages.dat");
    Files.Standard = Dir.filePath("Standard/Messages.dat");
    QDir(Dir.path()).mkpath("user");
    QDir(Dir.path()).mkpath("Standard");
    Facts.Release = 2;
    Facts.Build = 4321;
    // Both functions capture this and read the kit's members when called, so a later change to Now
    // or to the preferences is seen without making the service again. The kit must stay where it
    // was built for the same reason.
    Facts.NowUtc = [this] { return Now; };
    Facts.Key = [this] { return WelcomeMessagesKey(*Preferences); };
    Make();
  }
  void Make() {
    Service = std::make_unique<TWelcomeMessage>(Resources, Form, Hash, Files, Facts);
  }
  static void WriteBytes(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
  }
  QString Key() const { return WelcomeMessagesKey(*Preferences); }
  void WriteStandard(const QString& json) { WriteBytes(Files.Standard, EncipherWelcomeMessages(json, Key())); }
  // The per-user copy, its hash recorded as the updater does when trusted is true.
  void WriteUser(const QString& json, bool trusted) {
    const QByteArray bytes = EncipherWelcomeMessages(json, Key());
    WriteBytes(Files.User, bytes);
    // Without this the hash of an earlier file stays recorded, which is how a test gets a per-user
    // file that does not match.
    if (trusted)
      Hash->RecordHash(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
  }
  // One start: the session carried over, as the session store does.
  TWelcomeMessageShowResult Start() {
    TSessionValues saved;
    // The session has to be saved before Make, which destroys the old service together with the
    // counts it holds.
    Service->SaveSession(saved);
    Make();
    Service->LoadSession(saved);
    return Service->ShowMessages(TWelcomeMessageOrigin::Startup);
  }

  // Declared first and so destroyed last: the folder and its files outlive the service that reads
  // them.
  QTemporaryDir Dir;
  TWelcomeMessageFiles Files;
  TWelcomeMessageFacts Facts;
  QDateTime Now = QDateTime(QDate(2026, 12, 29), QTime(9, 0), Qt::UTC);
  std::shared_ptr<TStandardResources> Resources = std::make_shared<TStandardResources>();
  std::shared_ptr<TRecordingForm> Form = std::make_shared<TRecordingForm>();
  std::shared_ptr<THash> Hash = std::make_shared<THash>();
  std::shared_ptr<TPreferences> Preferences = std::make_shared<TPreferences>();
  std::unique_ptr<TWelcomeMessage> Service;
};

}  // namespace WelcomeMessageTestKit
