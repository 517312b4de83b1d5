/*
 * ShowMessage chains four checks, and the first that fails ends the chain, so facts needed only by
 * later checks are not asked for. The mode and interval checks compare the message's options with
 * its show count, hidden flag and last-shown time, which a derived class supplies. Filters run
 * through a table of small functions that call back into the dispatcher's virtual getters, so an
 * override changes a rule's input without touching the rule. The getters defined here answer for a
 * Linux host, and the checks themselves keep no state.
 */
#include "app/welcome/Velmira.WelcomeMessage.Dispatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <array>

namespace {

using TWelcomeFilterRule = bool (*)(TVMWelcomeMessageDispatcher&, const TVMWelcomeMessageFilter&);

// Case is ignored, so a filter value "linux" matches the fact "Linux".
bool WelcomeTextIs(const QString& fact, const TVMWelcomeMessageFilter& filter) {
  return fact.compare(filter.FValue, Qt::CaseInsensitive) == 0;
}

// The filter rules, by kind in the enumeration's order.
constexpr std::array<TWelcomeFilterRule, 14> WelcomeFilterRules = {
    /* FileExists */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return WelcomeTextIs(d.GetFileExists(f.FKey), f);
    },
    /* MinFileRevision */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      // With the base class's revision of -1, a minimum of 5 fails (-1 >= 5), while the matching
      // maximum rule holds (5 >= -1).
      return d.GetFileRevision(f.FKey) >= f.ValueInt();
    },
    /* MinOsVersion */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return d.GetOsVersion() >= f.ValueInt();
    },
    /* MinApiLevel */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return d.GetApiLevel() >= f.ValueInt();
    },
    /* OsType */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return WelcomeTextIs(d.GetOsType(), f);
    },
    /* Architecture */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return WelcomeTextIs(d.GetArchitecture(), f);
    },
    /* MaxFileRevision */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return f.ValueInt() >= d.GetFileRevision(f.FKey);
    },
    /* MaxOsVersion */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return f.ValueInt() >= d.GetOsVersion();
    },
    /* ColorScheme */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return WelcomeTextIs(d.GetColorScheme(), f);
    },
    /* MinVersion */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      // Both version bounds are inclusive: program version 120 passes a minimum of 120 and also a
      // maximum of 120.
      return d.GetVersionNumber() >= f.ValueInt();
    },
    /* MaxVersion */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return f.ValueInt() >= d.GetVersionNumber();
    },
    /* OsPlatform */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return WelcomeTextIs(d.GetOsPlatform(), f);
    },
    /* Updated */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return WelcomeTextIs(d.GetUpdated(), f);
    },
    /* Origin */ [](TVMWelcomeMessageDispatcher& d, const TVMWelcomeMessageFilter& f) {
      return WelcomeTextIs(d.GetOrigin(), f);
    },
};

}  // namespace

TVMWelcomeMessageDispatcher::~TVMWelcomeMessageDispatcher() = default;

bool TVMWelcomeMessageDispatcher::ShowMessage(const TVMWelcomeMessage* msg) {
  // The null test must come first, since the checks behind it dereference msg. A message without
  // filters passes the last check, as all_of is true for an empty range.
  return msg && ShowModeHolds(*msg) && IntervalHolds(*msg) && DateWindowHolds(*msg) &&
         std::all_of(msg->Filters().begin(), msg->Filters().end(),
                     [this](const TVMWelcomeMessageFilter& filter) { return FilterHolds(filter); });
}

bool TVMWelcomeMessageDispatcher::ShowModeHolds(const TVMWelcomeMessage& msg) {
  switch (msg.Options().FShowMode) {
    case TVMWelcomeMessageShowOptionsMode::Default:
      return true;
    case TVMWelcomeMessageShowOptionsMode::Hideable:
      return !GetHidden(msg);
    case TVMWelcomeMessageShowOptionsMode::HideableAfter3Times:
      // The hidden flag matters only once three showings are counted: counts 0, 1 and 2 pass
      // regardless, and from 3 on a hidden message stays away.
      return GetShowCount(msg) <= 2 || !GetHidden(msg);
    case TVMWelcomeMessageShowOptionsMode::Show3TimesOnly:
      return GetShowCount(msg) < 3;
    case TVMWelcomeMessageShowOptionsMode::ShowOnlyOnce:
      return GetShowCount(msg) == 0;
  }
  // Reached only by a mode value outside the enumeration, which blocks the message.
  return false;
}

bool TVMWelcomeMessageDispatcher::IntervalHolds(const TVMWelcomeMessage& msg) {
  const TVMWelcomeMessageShowOptionsInterval interval = msg.Options().FInverval;
  if (interval == TVMWelcomeMessageShowOptionsInterval::Everytime)
    return true;
  // A last-shown time of 0 gives a gap of decades, so it passes each interval below.
  const int64_t seconds = GetNowUtc().toSecsSinceEpoch() - GetLastShown(msg);
  switch (interval) {
    case TVMWelcomeMessageShowOptionsInterval::Daily:
      // Whole hours, rounded down: 86399 seconds give 23 and fail, 86400 give 24 and pass.
      return seconds / 3600 >= 24;
    case TVMWelcomeMessageShowOptionsInterval::Weekly:
      return seconds / 3600 >= 168;
    case TVMWelcomeMessageShowOptionsInterval::Monthly:
      // More than 29 whole days means at least 30, so the threshold is 2592000 seconds whatever
      // the length of the calendar month.
      return seconds / 86400 > 29;
    case TVMWelcomeMessageShowOptionsInterval::Everytime:
      break;
  }
  return true;
}

bool TVMWelcomeMessageDispatcher::DateWindowHolds(const TVMWelcomeMessage& msg) {
  const TVMWelcomeMessageShowOptions& options = msg.Options();
  if (!options.FBeginDate.isValid() && !options.FEndDate.isValid())
    return true;
  // The clock is read once, so both limits are compared with the same instant. Both are inclusive,
  // and an unset one leaves its side open.
  const QDateTime now = GetNowUtc();
  return (!options.FBeginDate.isValid() || now >= options.FBeginDate) &&
         (!options.FEndDate.isValid() || now <= options.FEndDate);
}

bool TVMWelcomeMessageDispatcher::FilterHolds(const TVMWelcomeMessageFilter& filter) {
  // The kind serves directly as the table index, so the table must follow the enumeration's order
  // and length: a new kind needs its entry at the same position.
  return WelcomeFilterRules[std::size_t(filter.FKind)](*this, filter);
}

QDateTime TVMWelcomeMessageDispatcher::GetNowUtc() { return QDateTime::currentDateTimeUtc(); }

QString TVMWelcomeMessageDispatcher::GetFileExists(const QString& key) {
  // A rejected key reads like a missing file, so a filter whose value is "0" holds for it.
  if (!IsWelcomeRelativeKey(key))
    return QStringLiteral("0");
  return QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(key)) ? QStringLiteral("1")
                                                                                      : QStringLiteral("0");
}

int32_t TVMWelcomeMessageDispatcher::GetFileRevision(const QString&) { return -1; }

int32_t TVMWelcomeMessageDispatcher::GetOsVersion() {
  bool ok = false;
  // A kernel release such as "6.8.0" yields 6. If the part before the first dot is no number, the
  // result is -1, which fails a minimum of 0 or more.
  const int32_t major = QSysInfo::kernelVersion().section(u'.', 0, 0).toInt(&ok);
  return ok ? major : -1;
}

int32_t TVMWelcomeMessageDispatcher::GetApiLevel() { return 3; }

QString TVMWelcomeMessageDispatcher::GetOsType() { return QStringLiteral("Linux"); }

QString TVMWelcomeMessageDispatcher::GetArchitecture() { return QSysInfo::currentCpuArchitecture(); }

QString TVMWelcomeMessageDispatcher::GetOsPlatform() { return QStringLiteral("64bit"); }

bool IsWelcomeRelativeKey(const QString& key) {
  if (key.isEmpty() || QDir::isAbsolutePath(key) || key.startsWith(u'\\'))
    return false;
  // Backslashes become slashes before the split, so "a\..\b" is refused as well. Only whole parts
  // are compared: "a..b" passes.
  const QStringList parts = QString(key).replace(u'\\', u'/').split(u'/');
  return !parts.contains(QStringLiteral(".."));
}
