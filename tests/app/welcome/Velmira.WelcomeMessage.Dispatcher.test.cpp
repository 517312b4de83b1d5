/*
 * Checks the decision whether a welcome message may be shown now. The dispatcher combines the
 * message's mode, interval, dates and filters with facts from the kit and with session values
 * stored under the message's identifier. Most rules are rows of one table; the other tests cover
 * what spans several calls or has no row, such as the first sight of a message, the date window
 * and the limit of the count. Session values have to be loaded before the dispatcher is asked.
 */
#include "app/welcome/Velmira.WelcomeMessage.Dispatcher.h"

#include "app/welcome/Velmira.WelcomeMessage.Helper.h"
#include "tests/app/welcome/WelcomeMessageTestKit.h"

#include <QSysInfo>

#include <gtest/gtest.h>

#include <optional>

namespace WelcomeDispatcherTests {

using namespace WelcomeMessageTestKit;

const QString DispatcherId = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
// The identifier as it appears in session keys, without braces and hyphens. The two constants must
// be changed together, or the stored values are not found.
const QString DispatcherKey = "0F1E2D3C4B5A69788796A5B4C3D2E1F0";

// One message with its stored history and the expected answer. Fields without a value leave the
// key out of the session, which is not the same as storing 0.
struct TRuleCase {
  const char* Name;
  TVMWelcomeMessageShowOptionsMode Mode;
  TVMWelcomeMessageShowOptionsInterval Interval;
  int Count;
  // Stored text, not a bool: "-1" reads as true, "0" and anything unreadable as false.
  std::optional<QString> Hidden;
  std::optional<int64_t> ShownSecondsAgo;  // none: never shown
  std::vector<TVMWelcomeMessageFilter> Filters;
  bool Expected;
};

using M = TVMWelcomeMessageShowOptionsMode;
using I = TVMWelcomeMessageShowOptionsInterval;
using K = TVMWelcomeMessageFilterKind;
constexpr int64_t Hour = 3600;

// Rows sit on both sides of each limit: 23 * 3600 + 3599 = 86399 seconds is too early for Daily,
// 86400 is enough, and a month is 30 days of 24 hours. Hiding counts under HideableAfter3Times
// only from a count of 3. Minimum and maximum filters include the value itself, with version 4321,
// file revision 2 and API level 3 as facts. A FileExists path that is absolute or leads outside
// counts as not existing, so "0" passes and "1" fails whatever is on the disk.
const std::vector<TRuleCase> RuleCases = {
    {"Default", M::Default, I::Everytime, 50, "-1", {}, {}, true},
    {"ShowOnlyOnce 0", M::ShowOnlyOnce, I::Everytime, 0, {}, {}, {}, true},
    {"ShowOnlyOnce 1", M::ShowOnlyOnce, I::Everytime, 1, {}, {}, {}, false},
    {"Show3TimesOnly 2", M::Show3TimesOnly, I::Everytime, 2, {}, {}, {}, true},
    {"Show3TimesOnly 3", M::Show3TimesOnly, I::Everytime, 3, {}, {}, {}, false},
    {"Hideable", M::Hideable, I::Everytime, 9, "0", {}, {}, true},
    {"Hideable hidden", M::Hideable, I::Everytime, 9, "-1", {}, {}, false},
    {"HideableAfter3Times hidden early", M::HideableAfter3Times, I::Everytime, 2, "-1", {}, {}, true},
    {"HideableAfter3Times hidden", M::HideableAfter3Times, I::Everytime, 3, "-1", {}, {}, false},
    {"HideableAfter3Times not hidden", M::HideableAfter3Times, I::Everytime, 3, "0", {}, {}, true},
    {"Hidden garbage reads false", M::Hideable, I::Everytime, 0, "maybe", {}, {}, true},
    {"Count garbage reads 0", M::ShowOnlyOnce, I::Everytime, -7, {}, {}, {}, true},
    {"Daily first", M::Default, I::Daily, 0, {}, {}, {}, true},
    {"Daily 23h", M::Default, I::Daily, 0, {}, 23 * Hour + 3599, {}, false},
    {"Daily 24h", M::Default, I::Daily, 0, {}, 24 * Hour, {}, true},
    {"Weekly first", M::Default, I::Weekly, 0, {}, {}, {}, false},
    {"Weekly 167h", M::Default, I::Weekly, 0, {}, 167 * Hour, {}, false},
    {"Weekly 168h", M::Default, I::Weekly, 0, {}, 168 * Hour, {}, true},
    {"Monthly 29 days", M::Default, I::Monthly, 0, {}, 30 * 24 * Hour - 1, {}, false},
    {"Monthly 30 days", M::Default, I::Monthly, 0, {}, 30 * 24 * Hour, {}, true},
    {"OsPlatform capitals", M::Default, I::Everytime, 0, {}, {}, {{K::OsPlatform, "", "64BIT"}}, true},
    {"OsType", M::Default, I::Everytime, 0, {}, {}, {{K::OsType, "", "linux"}}, true},
    {"OsType Windows", M::Default, I::Everytime, 0, {}, {}, {{K::OsType, "", "Windows"}}, false},
    {"MinVersion abc", M::Default, I::Everytime, 0, {}, {}, {{K::MinVersion, "", "abc"}}, true},
    {"MinVersion above", M::Default, I::Everytime, 0, {}, {}, {{K::MinVersion, "", "4322"}}, false},
    {"MaxVersion", M::Default, I::Everytime, 0, {}, {}, {{K::MaxVersion, "", "4321"}}, true},
    {"MinFileRevision", M::Default, I::Everytime, 0, {}, {}, {{K::MinFileRevision, "any", "3"}}, false},
    {"MaxFileRevision", M::Default, I::Everytime, 0, {}, {}, {{K::MaxFileRevision, "any", "2"}}, true},
    {"MinApiLevel", M::Default, I::Everytime, 0, {}, {}, {{K::MinApiLevel, "", "3"}}, true},
    {"MinApiLevel 4", M::Default, I::Everytime, 0, {}, {}, {{K::MinApiLevel, "", "4"}}, false},
    {"Updated", M::Default, I::Everytime, 0, {}, {}, {{K::Updated, "", "0"}}, true},
    {"ColorScheme", M::Default, I::Everytime, 0, {}, {}, {{K::ColorScheme, "", "dark"}}, true},
    {"Origin", M::Default, I::Everytime, 0, {}, {}, {{K::Origin, "", "Startup"}}, true},
    {"Origin other", M::Default, I::Everytime, 0, {}, {}, {{K::Origin, "", "Shutdown"}}, false},
    {"first failing filter", M::Default, I::Everytime, 0, {}, {},
     {{K::Origin, "", "Startup"}, {K::OsType, "", "Mac"}, {K::OsPlatform, "", "64bit"}}, false},
    {"FileExists outside", M::Default, I::Everytime, 0, {}, {}, {{K::FileExists, "../../etc/passwd", "0"}}, true},
    {"FileExists absolute", M::Default, I::Everytime, 0, {}, {}, {{K::FileExists, "/etc/passwd", "1"}}, false},
};

TEST(WelcomeMessageDispatcher, RulesTable) {
  for (const TRuleCase& rule : RuleCases) {
    // A new kit for each row, because asking can itself store a Shown time that would change the
    // next row's answer.
    TWelcomeKit kit;
    // Capitalised unlike the "dark" in the table, so that row passes only if case is ignored.
    kit.Facts.ColorScheme = [] { return QStringLiteral("Dark"); };
    kit.Make();
    TSessionValues session;
    // Written even when 0; a negative count such as -7 reads as 0.
    session[DispatcherKey + ".Count"] = QString::number(rule.Count);
    if (rule.Hidden)
      session[DispatcherKey + ".Hidden"] = *rule.Hidden;
    if (rule.ShownSecondsAgo)
      session[DispatcherKey + ".Shown"] = QString::number(kit.Now.toSecsSinceEpoch() - *rule.ShownSecondsAgo);
    kit.Service->LoadSession(session);
    TVMWelcomeMessage msg;
    // A fixed identifier is needed here, since a new message gets a random one that would not
    // match the keys above.
    msg.Identifier() = DispatcherId;
    msg.Options().FShowMode = rule.Mode;
    msg.Options().FInverval = rule.Interval;
    for (const TVMWelcomeMessageFilter& filter : rule.Filters)
      msg.AddFilter(filter);
    EXPECT_EQ(kit.Service->Dispatcher().ShowMessage(&msg), rule.Expected) << rule.Name;
  }
}

// The stored time explains two rows of the table: 1441 minutes are 86460 seconds, so Daily, which
// needs 86400, passes at first sight, while Weekly, which needs 604800, does not.
TEST(WelcomeMessageDispatcher, FirstSightStoresShownADayAndAMinuteAgoAndWeeklyWaits144Hours) {
  TWelcomeKit kit;
  TVMWelcomeMessage msg;
  msg.Identifier() = DispatcherId;
  msg.Options().FInverval = I::Weekly;
  TWelcomeMessageDispatcher& dispatcher = kit.Service->Dispatcher();
  EXPECT_FALSE(dispatcher.ShowMessage(&msg));
  const int64_t stored = kit.Now.toSecsSinceEpoch() - 1441 * 60;
  EXPECT_EQ(kit.Service->Session().at(DispatcherKey + ".Shown"), QString::number(stored));
  // 86460 + 518339 = 604799 seconds since the stored time, one short of a week. The refusal must
  // not store a new time, or the next step would fail as well.
  kit.Now = kit.Now.addSecs(144 * Hour - 61);
  EXPECT_FALSE(dispatcher.ShowMessage(&msg));
  // The same service is asked again after Now has moved, so the dispatcher has to read the clock
  // at each call.
  kit.Now = kit.Now.addSecs(61);
  EXPECT_TRUE(dispatcher.ShowMessage(&msg));
  // No message means nothing to show, not a crash.
  EXPECT_FALSE(dispatcher.ShowMessage(nullptr));
}

TEST(WelcomeMessageDispatcher, DateWindow) {
  TWelcomeKit kit;
  TVMWelcomeMessage msg;
  msg.Options().FBeginDate = kit.Now.addDays(-1);
  msg.Options().FEndDate = kit.Now.addDays(1);
  TWelcomeMessageDispatcher& dispatcher = kit.Service->Dispatcher();
  EXPECT_TRUE(dispatcher.ShowMessage(&msg));
  // One second ahead is enough to refuse; the end date is still a day away, so the begin date
  // alone decides.
  msg.Options().FBeginDate = kit.Now.addSecs(1);
  EXPECT_FALSE(dispatcher.ShowMessage(&msg));
  // An invalid date leaves that side of the window open, so the refusal below comes from the end
  // date only.
  msg.Options().FBeginDate = {};
  msg.Options().FEndDate = kit.Now.addSecs(-1);
  EXPECT_FALSE(dispatcher.ShowMessage(&msg));
}

TEST(WelcomeMessageDispatcher, FactsOfThisPlatform) {
  TWelcomeKit kit;
  TWelcomeMessageDispatcher& dispatcher = kit.Service->Dispatcher();
  EXPECT_EQ(dispatcher.GetOsType(), "Linux");
  EXPECT_EQ(dispatcher.GetOsPlatform(), "64bit");
  EXPECT_EQ(dispatcher.GetApiLevel(), 3);
  EXPECT_TRUE(dispatcher.GetArchitecture() == "x86_64" || dispatcher.GetArchitecture() == "arm64");
  // Only the first part of the kernel version counts, so 6.8.0 gives 6. It is taken from the
  // running system because a fixed number would tie the test to one machine.
  EXPECT_EQ(dispatcher.GetOsVersion(), QSysInfo::kernelVersion().section('.', 0, 0).toInt());
  EXPECT_EQ(dispatcher.GetOrigin(), "Startup");
  // The kit's own colour scheme; the table replaces it with another.
  EXPECT_EQ(dispatcher.GetColorScheme(), "Light");
  EXPECT_EQ(dispatcher.GetFileRevision("x"), 2);
  EXPECT_EQ(dispatcher.GetVersionNumber(), 4321);
}

TEST(WelcomeMessageDispatcher, ShowCountIsLimited) {
  TWelcomeKit kit;
  TSessionValues session{{DispatcherKey + ".Count", "99999999999"}};
  kit.Service->LoadSession(session);
  TVMWelcomeMessage msg;
  msg.Identifier() = DispatcherId;
  // The stored count is far above the int range and is read as the largest int less one, which
  // leaves room for one increment.
  EXPECT_EQ(kit.Service->Dispatcher().GetShowCount(msg), 2147483646);
  kit.Service->Dispatcher().IncShowCount(msg);
  // 2147483646 + 1 is the largest int and still fits. The next read brings it down again, so
  // further increments cannot overflow.
  EXPECT_EQ(kit.Service->Session().at(DispatcherKey + ".Count"), "2147483647");
  EXPECT_EQ(kit.Service->Dispatcher().GetShowCount(msg), 2147483646);
}

}  // namespace WelcomeDispatcherTests
