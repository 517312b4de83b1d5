#pragma once
// The product updater's contracts: the update channels, whose ordinals are stored in the
// program's files (keep the order and append only), the installation's outcome, the update
// window and the updater service.

#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

enum class TProductUpdaterChannel : uint8_t { Release, Prerelease, Beta, Nightly };

constexpr int ProductUpdaterChannelCount = static_cast<int>(TProductUpdaterChannel::Nightly) + 1;

// "Release", "Prerelease", "Beta", "Nightly": the value's name as the preferences store it.
QString ProductUpdaterChannelName(TProductUpdaterChannel channel);
// The channel whose name the text is, exactly; none for any other text.
std::optional<TProductUpdaterChannel> ProductUpdaterChannelFromName(const QString& text);
// The channel a preference value names, without regard to case; defaultChannel for an empty
// value, a value of another kind or a text that names no channel.
TProductUpdaterChannel ValueAsUpdaterChannelDef(const TVariantValue& value, TProductUpdaterChannel defaultChannel);

// The outcome of an installation run. Succesful is spelled as the program's logs have it.
enum class TProductUpdaterInstallResult : uint8_t { NoUpdate, Succesful, Cancelled, Error };

QString ProductUpdaterInstallResultName(TProductUpdaterInstallResult result);

// The window that shows the release notes of an offered update and asks whether to install it.
class IUpdateAvailableForm {
public:
  virtual ~IUpdateAvailableForm();
  // True when the user chose to install; may be called from any thread.
  virtual bool Show(const QString& changelog) = 0;
};

// Finds out whether a newer version is offered, remembers it across sessions, and on request
// installs it after the user read the notes and agreed.
class IProductUpdater {
public:
  virtual ~IProductUpdater();
  virtual void Initialize() = 0;
  virtual bool LoadSession(const QMap<QString, QString>* values) = 0;
  virtual bool SaveSession(QMap<QString, QString>* values) = 0;
  // The daily background check; may be called from a pool thread.
  virtual void CheckScheduled() = 0;
  virtual TProductUpdaterInstallResult Install() = 0;
  virtual bool IsBusy() = 0;
  virtual bool HasUpdate() = 0;
};
