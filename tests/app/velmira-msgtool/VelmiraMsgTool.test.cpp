/*
 * Runs the message tool as a separate process and compares its exit codes, output and files with
 * what the program's own cipher and preferences give. Each test writes its input to a temporary
 * folder, calls the tool through RunMsgTool and reads the result back. The checks expect 0 for
 * success, 1 for content or a key that is refused and 2 for an unknown command.
 */
#include "app/services/Velmira.WelcomeMessage.Session.h"
#include "app/settings/Velmira.Preferences.h"
#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"
#include "tests/Velmira.TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MsgToolTests {

// Result of one run; output and errors are kept apart because deciphered text is compared byte for
// byte.
struct TRun {
  int ExitCode = -1;
  QByteArray Out;
  QByteArray Err;
};

// The tool runs in a home of its own, so that no preferences of the user's are read.
TRun RunMsgTool(const QStringList& args) {
  QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Only the data folder is redirected, the rest of the environment is inherited. The folder is
  // new and empty for each run, so without --preferences the tool works with default settings.
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
  QProcess tool;
  tool.setProcessEnvironment(environment);
  tool.start(QStringLiteral(VELMIRA_MSGTOOL), args);
  tool.waitForFinished(60000);
  return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

void WriteMsgToolFile(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that cannot be opened reads as empty, so compare the result with content that is not
// empty.
QByteArray ReadMsgToolFile(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program's own cipher and the tool agree on the known vector's text.
TEST(VelmiraMsgTool, EnciphersAsTheProgramDecipersAndBack) {
  QTemporaryDir dir;
  const QByteArray json = R"({"items":[{"identifier":"{A1}","filters":[{"kind":"Origin","value":"Startup"}]}]})";
  WriteMsgToolFile(dir.filePath("m.json"), json);
  ASSERT_EQ(RunMsgTool({"encipher", dir.filePath("m.json"), dir.filePath("Messages.dat")}).ExitCode, 0);
  const QByteArray sealed = ReadMsgToolFile(dir.filePath("Messages.dat"));
  // A default TPreferences yields the same key as the tool here, because the tool finds no saved
  // preferences in its empty home.
  EXPECT_EQ(sealed, EncipherWelcomeMessages(QString::fromUtf8(json), WelcomeMessagesKey(TPreferences())));
  EXPECT_EQ(RunMsgTool({"validate", dir.filePath("Messages.dat")}).ExitCode, 0);
  // With "-" as target the plain text goes to standard output instead of a file.
  const TRun plain = RunMsgTool({"decipher", dir.filePath("Messages.dat"), "-"});
  EXPECT_EQ(plain.ExitCode, 0);
  EXPECT_EQ(plain.Out, json);
}

TEST(VelmiraMsgTool, KnownVector) {
  QTemporaryDir dir;
  WriteMsgToolFile(dir.filePath("v.json"), R"({"items":[]})");
  // Nothing to show: the tool refuses to write it, but a deciphered vector reads back.
  EXPECT_EQ(RunMsgTool({"encipher", dir.filePath("v.json"), dir.filePath("v.dat")}).ExitCode, 1);
  // 24 bytes for the 12 characters of the text, two bytes for each UTF-16 unit.
  WriteMsgToolFile(dir.filePath("v.dat"), QByteArray::fromHex("7f5c2b9dfc0ca0dbc893918cb6bd3edd296b4cc637a9e501"));
  EXPECT_EQ(RunMsgTool({"decipher", dir.filePath("v.dat"), "-"}).Out, R"({"items":[]})");
}

// The tool takes the key as the program does, from the preferences' WelcomeMessagesKey.
TEST(VelmiraMsgTool, TakesTheKeyFromThePreferences) {
  QTemporaryDir dir;
  const QByteArray json = R"({"items":[{"identifier":"{P1}","filters":[{"kind":"Origin","value":"Startup"}]}]})";
  WriteMsgToolFile(dir.filePath("m.json"), json);
  TPreferences preferences;
  preferences.SetValue(TPreferencesEntry::WelcomeMessagesKey, QStringLiteral("{F00D}"));
  ASSERT_TRUE(preferences.SaveTo(dir.filePath("Preferences.xml")));
  const QString options = "--preferences=" + dir.filePath("Preferences.xml");
  ASSERT_EQ(RunMsgTool({options, "encipher", dir.filePath("m.json"), dir.filePath("m.dat")}).ExitCode, 0);
  // The key is given literally here, so the check does not depend on WelcomeMessagesKey reading
  // the preferences correctly.
  EXPECT_EQ(ReadMsgToolFile(dir.filePath("m.dat")), EncipherWelcomeMessages(QString::fromUtf8(json), "{F00D}"));
  EXPECT_EQ(RunMsgTool({options, "validate", dir.filePath("m.dat")}).ExitCode, 0);
  // The same file without the option is read with the default key and no longer validates, which
  // shows that the key really came from Preferences.xml.
  EXPECT_EQ(RunMsgTool({"validate", dir.filePath("m.dat")}).ExitCode, 1);

  // Saves over the same Preferences.xml. The sealed file is unchanged and validated a moment ago,
  // so the failure below comes from the key alone, and the error text has to say so.
  preferences.SetValue(TPreferencesEntry::WelcomeMessagesKey, QString());
  ASSERT_TRUE(preferences.SaveTo(dir.filePath("Preferences.xml")));
  const TRun none = RunMsgTool({options, "validate", dir.filePath("m.dat")});
  EXPECT_EQ(none.ExitCode, 1);
  EXPECT_TRUE(none.Err.contains("No key is set")) << none.Err.constData();
}

TEST(VelmiraMsgTool, ValidationNamesEachProblem) {
  QTemporaryDir dir;
  // Two faulty messages: the first has a show mode that does not exist, the second lacks an Origin
  // filter and has an identifier without letters or digits. One run has to report all three
  // problems instead of stopping at the first.
  WriteMsgToolFile(dir.filePath("bad.json"),
                   R"({"items":[{"identifier":"{B}","showOptions":{"showMode":"Often"},"filters":[{"kind":"Origin"}]},)"
                   R"({"identifier":"--"}]})");
  const TRun run = RunMsgTool({"encipher", dir.filePath("bad.json"), dir.filePath("bad.dat")});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains("Message \"{B}\" names an unknown value")) << run.Err.constData();
  EXPECT_TRUE(run.Err.contains("Message \"--\" has no Origin filter"));
  EXPECT_TRUE(run.Err.contains("Message \"--\" has no letters or digits in its identifier"));
  // A refused input leaves no output file behind.
  EXPECT_FALSE(QFile::exists(dir.filePath("bad.dat")));

  // Three bytes are not a whole number of 16-bit units.
  WriteMsgToolFile(dir.filePath("odd.dat"), "abc");
  EXPECT_EQ(RunMsgTool({"validate", dir.filePath("odd.dat")}).ExitCode, 1);
  // Sealed with a key other than the default: the file is refused without --key and accepted with
  // it, so the file itself is sound.
  WriteMsgToolFile(dir.filePath("key.dat"), EncipherWelcomeMessages(R"({"items":[{"identifier":"{K1}","filters":[{"kind":"Origin"}]}]})", "{k}"));
  EXPECT_EQ(RunMsgTool({"validate", dir.filePath("key.dat")}).ExitCode, 1);
  EXPECT_EQ(RunMsgTool({"validate", "--key", "{k}", dir.filePath("key.dat")}).ExitCode, 0);
  // A wrong command gets a code of its own, so that scripts can tell it from a refused file.
  EXPECT_EQ(RunMsgTool({"frobnicate", dir.filePath("key.dat")}).ExitCode, 2);
}

}  // namespace MsgToolTests
