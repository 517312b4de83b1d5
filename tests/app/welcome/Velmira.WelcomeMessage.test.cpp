/*
 * Runs the welcome-message service through simulated program starts and checks which message
 * appears, what the session remembers and what goes to the log. A test writes an enciphered
 * messages file, calls Start on the kit and reads the results from the recording window, the
 * service's session or the captured log. Start carries the session into a newly made service, so
 * showing counts build up from one start to the next within a test. Two tests leave the service
 * aside and check the rules for menu commands and web addresses directly.
 */
#include "app/welcome/Velmira.WelcomeMessage.h"

#include "tests/app/services/LogLines.h"
#include "tests/app/welcome/WelcomeMessageTestKit.h"

#include <gtest/gtest.h>

namespace WelcomeServiceTests {

using namespace WelcomeMessageTestKit;

// The session stores this identifier without braces and dashes, so the expected keys below start
// with 11111111222233334444555555555555 followed by ".Count", ".Shown" or ".Hidden".
const QString ServiceId = "{11111111-2222-3333-4444-555555555555}";

TEST(WelcomeMessageService, ShowOnlyOnceIsShownAtTheFirstStartOnly) {
  TWelcomeKit kit;
  kit.WriteStandard(CollectionJson({MessageJson(ServiceId, "ShowOnlyOnce")}));
  const TWelcomeMessageShowResult first = kit.Start();
  EXPECT_TRUE(first.Result);
  EXPECT_EQ(kit.Form->Shown, std::vector<QString>{ServiceId});
  EXPECT_EQ(kit.Service->Session().at("11111111222233334444555555555555.Count"), "1");
  // The time of the showing is kept as text, in whole seconds since the epoch, taken from the
  // kit's clock and not from the system's.
  EXPECT_EQ(kit.Service->Session().at("11111111222233334444555555555555.Shown"),
            QString::number(kit.Now.toSecsSinceEpoch()));
  EXPECT_EQ(kit.Service->Session().count("11111111222233334444555555555555.Hidden"), 0u);
  // The second start gets the count of 1 through the carried session; without it the new service
  // would show the message again.
  EXPECT_FALSE(kit.Start().Result);
  EXPECT_EQ(kit.Form->Shown.size(), 1u);
}

TEST(WelcomeMessageService, HideableAfter3TimesOffersTheBoxFromTheFourthShowing) {
  TWelcomeKit kit;
  kit.WriteStandard(CollectionJson({MessageJson(ServiceId, "HideableAfter3Times")}));
  // The tick is asked for at every start, but the recording window passes it on only when the box
  // is offered, so it first counts at the fourth showing.
  kit.Form->TickDoNotShowAgain = true;
  // Five starts give four showings: the first three without the box, the fourth with it and
  // ticked, and the fifth shows nothing because the message is then hidden.
  for (int start = 0; start < 5; ++start)
    kit.Start();
  EXPECT_EQ(kit.Form->Hideable, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(kit.Service->Session().at("11111111222233334444555555555555.Hidden"), "-1");
}

TEST(WelcomeMessageService, TheFirstEligibleValidMessageWins) {
  TWelcomeKit kit;
  TLogLines log;
  // This message has an OsType filter but no Origin filter, which makes it invalid: it is logged
  // and passed over, and the search goes on.
  const QString noOrigin = R"({"identifier":"{NOORIGIN}","filters":[{"kind":"OsType","value":"Linux"}]})";
  // {A} is valid but is held back by its extra OsType filter, so {B} is the first that fits. {C}
  // would fit as well and must not appear, because one start shows one message.
  kit.WriteStandard(CollectionJson({noOrigin, MessageJson("{A}", "Default", "Everytime", R"(,{"kind":"OsType","value":"Mac"})"),
                                    MessageJson("{B}", "Default"), MessageJson("{C}", "Default"),
                                    MessageJson("{!!}", "Default")}));
  EXPECT_TRUE(kit.Start().Result);
  EXPECT_EQ(kit.Form->Shown, std::vector<QString>{"{B}"});
  EXPECT_TRUE(log.Contains("{TWelcomeMessage} Message \"{NOORIGIN}\" is invalid"));
}

TEST(WelcomeMessageService, OnlyListedMenuCommandsAreHandedBack) {
  TWelcomeKit kit;
  TLogLines log;
  kit.WriteStandard(CollectionJson({MessageJson(ServiceId, "Default")}));
  kit.Form->Command = "TPreferencesCommand";
  EXPECT_EQ(kit.Start().RunCommand, "TPreferencesCommand");
  // A command off the list does not stop the message: the result stays true and only RunCommand
  // comes back empty, with a line in the log.
  kit.Form->Command = "TCloseAppCommand";
  const TWelcomeMessageShowResult refused = kit.Start();
  EXPECT_TRUE(refused.Result);
  EXPECT_EQ(refused.RunCommand, "");
  EXPECT_TRUE(log.Contains("{TWelcomeMessage} Message \"" + ServiceId +
                           "\" asks for the command \"TCloseAppCommand\", which it may not run"));
  for (const char* name : {"TPreferencesCommand", "TCheckForUpdatesCommand", "TAboutCommand", "TNewDocumentCommand",
                           "TOpenDocumentCommand", "TOnlineHelpCommand"})
    EXPECT_TRUE(IsWelcomeMessageCommandAllowed(name)) << name;
  // The names are compared with their case, so a lower-case spelling of a listed command is
  // refused.
  EXPECT_FALSE(IsWelcomeMessageCommandAllowed("tpreferencescommand"));
}

TEST(WelcomeMessageService, OnlyWebAddressesAreAllowed) {
  EXPECT_TRUE(IsWelcomeMessageAddressAllowed("https://example.org/a?b"));
  // The scheme is matched without regard to case.
  EXPECT_TRUE(IsWelcomeMessageAddressAllowed("HTTP://example.org"));
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b", "http://", "/tmp/x", "smb://h/s"})
    EXPECT_FALSE(IsWelcomeMessageAddressAllowed(url)) << url;
}

TEST(WelcomeMessageService, APerUserFileIsReadOnlyWithItsRecordedHash) {
  TWelcomeKit kit;
  TLogLines log;
  kit.WriteStandard(CollectionJson({MessageJson("{STANDARD}", "Default")}));
  // With its hash recorded, the per-user file is taken before the standard one, so {USER} is shown
  // first.
  kit.WriteUser(CollectionJson({MessageJson("{USER}", "Default")}), true);
  kit.Start();
  // The file changes but the recorded hash is still that of the {USER} file, so the two differ and
  // the service falls back to {STANDARD}.
  kit.WriteUser(CollectionJson({MessageJson("{FORGED}", "Default")}), false);
  kit.Start();
  // An empty recorded hash matches no file either, so the third start shows {STANDARD} again.
  kit.Hash->Recorded.clear();
  kit.Start();
  EXPECT_EQ(kit.Form->Shown, (std::vector<QString>{"{USER}", "{STANDARD}", "{STANDARD}"}));
  EXPECT_TRUE(log.Contains("{TWelcomeMessage} Messages file \"" + kit.Files.User +
                           "\" is not the one the program wrote; ignored"));
}

// The key is the preferences' setting, asked at every read: its default reads the files written
// before it was a setting, another key reads only files written with it, and none reads nothing.
TEST(WelcomeMessageService, TheKeyIsThePreferencesSetting) {
  const QString json = CollectionJson({MessageJson(ServiceId, "Default")});
  // Enciphered with a literal key instead of ProgramKey(), so that a changed default setting fails
  // here; with ProgramKey() both sides would change together and the test would still pass.
  const QByteArray existing = EncipherWelcomeMessages(json, "{5C9D2E41-7A3B-4F60-9E18-2B7C4D6A8F03}");
  TWelcomeKit kit;
  TLogLines log;
  TWelcomeKit::WriteBytes(kit.Files.Standard, existing);
  EXPECT_TRUE(kit.Start().Result);
  EXPECT_EQ(kit.Form->Shown.size(), 1u);

  // The file on disk stays as it was. Under the new key it no longer reads as a messages
  // collection, which is reported as damage, and the number of showings stays at 1.
  kit.Preferences->SetValue(TPreferencesEntry::WelcomeMessagesKey, QStringLiteral("{0A1B2C3D}"));
  EXPECT_FALSE(kit.Start().Result);
  EXPECT_EQ(kit.Form->Shown.size(), 1u);
  EXPECT_TRUE(log.Lines().join('\n').contains("Messages file is damaged"));
  TWelcomeKit::WriteBytes(kit.Files.Standard, EncipherWelcomeMessages(json, "{0A1B2C3D}"));
  EXPECT_TRUE(kit.Start().Result);
  EXPECT_EQ(kit.Form->Shown.size(), 2u);

  // The file still matches the previous key, so it is the missing key alone that stops the
  // reading, and the log says so instead of reporting damage.
  kit.Preferences->SetValue(TPreferencesEntry::WelcomeMessagesKey, QString());
  EXPECT_FALSE(kit.Start().Result);
  EXPECT_TRUE(log.Contains("{TWelcomeMessage} Messages file \"" + kit.Files.Standard + "\" is not read: no key is set"));
  EXPECT_EQ(kit.Form->Shown.size(), 2u);
}

TEST(WelcomeMessageService, BadFilesShowNothingAndAreLogged) {
  // Log is a fragment looked for anywhere in the joined log lines, so it need not be a whole line.
  struct TBadFile {
    const char* Name;
    QByteArray Bytes;
    const char* Log;
  };
  const QByteArray valid = EncipherWelcomeMessages(CollectionJson({MessageJson(ServiceId, "Default")}),
                                                   ProgramKey());
  // The oversized entry is the limit plus 2 bytes, which keeps its length even, so it is refused
  // for its size and not by the odd-length check. The last two entries decipher correctly and fail
  // later, as JSON: 10000 nested arrays, and an array where an object is expected.
  const std::vector<TBadFile> files = {
      {"odd length", valid + 'x', "is damaged"},
      {"over 4 MiB", QByteArray(TWelcomeMessage::MessagesFileLimit + 2, 'a'), "is too large"},
      {"wrong key", EncipherWelcomeMessages(CollectionJson({MessageJson(ServiceId, "Default")}), "{other}"),
       "Messages file is damaged"},
      {"deep nesting", EncipherWelcomeMessages(QString(10000, '[') + QString(10000, ']'), ProgramKey()),
       "Messages file is damaged"},
      {"not an object", EncipherWelcomeMessages("[]", ProgramKey()), "Messages file is damaged"},
  };
  for (const TBadFile& bad : files) {
    // A new kit and log for each entry keep the session and log lines of one case out of the next.
    TWelcomeKit kit;
    TLogLines log;
    TWelcomeKit::WriteBytes(kit.Files.Standard, bad.Bytes);
    EXPECT_FALSE(kit.Start().Result) << bad.Name;
    EXPECT_TRUE(kit.Form->Shown.empty()) << bad.Name;
    EXPECT_TRUE(log.Lines().join('\n').contains(bad.Log)) << bad.Name << ": " << log.Lines().join('\n').toStdString();
  }
}

// Three ways of having nothing to show: no file at all, a file of zero bytes, and a readable
// collection without "items".
TEST(WelcomeMessageService, NoFileAnEmptyFileOrNoItemsShowNothing) {
  TWelcomeKit kit;
  EXPECT_FALSE(kit.Start().Result);
  TWelcomeKit::WriteBytes(kit.Files.Standard, {});
  EXPECT_FALSE(kit.Start().Result);
  kit.WriteStandard("{}");
  EXPECT_FALSE(kit.Start().Result);
  EXPECT_TRUE(kit.Form->Shown.empty());
}

TEST(WelcomeMessageService, AHundredThousandMessagesAreGoneThroughInFileOrder) {
  TWelcomeKit kit;
  // The empty objects can't be shown, so the service has to pass all 100000 to reach {LAST}. The
  // second start finds {LAST} used up and goes on to {AFTER}.
  QStringList messages(100000, "{}");
  messages.append(MessageJson("{LAST}", "ShowOnlyOnce"));
  messages.append(MessageJson("{AFTER}", "ShowOnlyOnce"));
  kit.WriteStandard(CollectionJson(messages));
  kit.Start();
  kit.Start();
  EXPECT_EQ(kit.Form->Shown, (std::vector<QString>{"{LAST}", "{AFTER}"}));
}

TEST(WelcomeMessageService, SessionIsCopiedBothWays) {
  TWelcomeKit kit;
  TSessionValues values{{"a.Count", "3"}};
  EXPECT_TRUE(kit.Service->LoadSession(values));
  // Saving merges into the given map: a.Count is overwritten from "0" to the loaded "3", while
  // b.Count, unknown to the service, is left in place.
  TSessionValues out{{"b.Count", "1"}, {"a.Count", "0"}};
  EXPECT_TRUE(kit.Service->SaveSession(out));
  EXPECT_EQ(out, (TSessionValues{{"a.Count", "3"}, {"b.Count", "1"}}));
}

}  // namespace WelcomeServiceTests
