#pragma once
// The welcome-message service: reads the message file (the per-user copy when its recorded
// hash still holds, else the installation's), picks the first message whose rules hold,
// shows it, and keeps in the session when each message was shown, how often, and whether
// the user hid it.

#include "app/welcome/Velmira.WelcomeMessage.Collection.h"
#include "app/welcome/Velmira.WelcomeMessage.Dispatcher.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "core/contracts/Velmira.Interfaces.WelcomeMessage.h"
#include "core/contracts/Velmira.Interfaces.WelcomeMessagesHash.h"

#include <functional>
#include <memory>

// Where the two copies of "Messages.dat" lie.
struct TWelcomeMessageFiles {
  QString User;
  QString Standard;
};

// What the program tells the rules about itself.
struct TWelcomeMessageFacts {
  int32_t Release = -1;  // third number of the version
  int32_t Build = -1;    // fourth number of the version
  bool Updated = false;  // started right after an update was installed
  std::function<QString()> ColorScheme;
  std::function<QDateTime()> NowUtc;  // empty: the system clock
  // The cipher's key, asked each time the file is read (it is a setting the user may change);
  // without one nothing is read.
  std::function<QString()> Key;
};

// The menu commands a message may ask for; a message names no other.
bool IsWelcomeMessageCommandAllowed(const QString& name);
// Only web addresses leave the window.
bool IsWelcomeMessageAddressAllowed(const QString& url);

class TWelcomeMessage;

class TWelcomeMessageDispatcher : public TVMWelcomeMessageDispatcher {
public:
  explicit TWelcomeMessageDispatcher(TWelcomeMessage& owner) : FOwner(owner) {}

  QDateTime GetNowUtc() override;
  QString GetFileExists(const QString& key) override;
  int32_t GetFileRevision(const QString& key) override;
  QString GetColorScheme() override;
  int32_t GetVersionNumber() override;
  QString GetUpdated() override;
  QString GetOrigin() override;
  int64_t GetLastShown(const TVMWelcomeMessage& msg) override;
  int32_t GetShowCount(const TVMWelcomeMessage& msg) override;
  bool GetHidden(const TVMWelcomeMessage& msg) override;

  void SetShown(const TVMWelcomeMessage& msg, const QDateTime& moment);
  void SetHidden(const TVMWelcomeMessage& msg, bool value);
  void IncShowCount(const TVMWelcomeMessage& msg);

private:
  TWelcomeMessage& FOwner;
};

class TWelcomeMessage : public IWelcomeMessage {
public:
  // The message file is refused above this size.
  static constexpr int64_t MessagesFileLimit = 4 * 1024 * 1024;

  TWelcomeMessage(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IWelcomeMessageForm> form,
                  std::shared_ptr<IWelcomeMessagesHash> hash, TWelcomeMessageFiles files, TWelcomeMessageFacts facts);

  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  TWelcomeMessageShowResult ShowMessages(TWelcomeMessageOrigin origin) override;

  // The deciphered text of the file to be read: empty when there is none or it was refused.
  QString ReadMessagesText();
  std::unique_ptr<TVMWelcomeMessageCollection> LoadCollection();

  TWelcomeMessageDispatcher& Dispatcher() { return FDispatcher; }
  const TSessionValues& Session() const { return FSession; }

private:
  friend class TWelcomeMessageDispatcher;

  QString ReadFileText(const QString& fileName);
  bool UserFileTrusted(const QString& fileName);

  std::shared_ptr<IStandardResources> FResources;
  std::shared_ptr<IWelcomeMessageForm> FWelcomeMessageForm;
  std::shared_ptr<IWelcomeMessagesHash> FHash;
  TWelcomeMessageFiles FFiles;
  TWelcomeMessageFacts FFacts;
  TWelcomeMessageDispatcher FDispatcher{*this};
  TSessionValues FSession;
  TWelcomeMessageOrigin FOrigin = TWelcomeMessageOrigin::Startup;
};
