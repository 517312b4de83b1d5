#include "app/settings/Velmira.Preferences.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/updates/Velmira.UpdatePublicKey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using E = TPreferencesEntry;

const QByteArray Bom = "\xEF\xBB\xBF";

QByteArray Header() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- Velmira " +
         QByteArray::number(GetVersionMajor()) + "." + QByteArray::number(GetVersionMinor()) +
         " Preferences -->\r\n<Velmira-Preferences>\r\n";
}

// A preferences file of the given body lines, as the program writes it.
QByteArray FileOf(const QByteArray& body) { return Bom + Header() + body + "</Velmira-Preferences>\r\n"; }

class PreferencesFile : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString name = dir.filePath(QStringLiteral("Preferences.xml"));
  TPreferences preferences;

  void Write(const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Saved() {
    EXPECT_TRUE(preferences.SaveTo(name));
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Saves, then loads the file into fresh preferences.
  TPreferences Reloaded() {
    EXPECT_TRUE(preferences.SaveTo(name));
    TPreferences loaded;
    EXPECT_TRUE(loaded.LoadFrom(name));
    return loaded;
  }
};
}  // namespace

void PrintTo(const TVariantValue& value, std::ostream* out) {
  switch (value.Kind()) {
    case TVariantValue::TKind::Text: *out << "text \"" << value.AsText().toStdString() << '"'; break;
    case TVariantValue::TKind::Boolean: *out << "Boolean " << value.AsBoolean(); break;
    case TVariantValue::TKind::Integer: *out << "integer " << value.AsInteger(); break;
    case TVariantValue::TKind::Empty: *out << "empty"; break;
  }
}

TEST(TPreferences, StartsWithTheBuiltInDefaults) {
  TPreferences preferences;
  EXPECT_EQ(preferences.GetValue(E::TempDir), TVariantValue(GetTempPath()));
  EXPECT_EQ(preferences.GetValue(E::MaxMemoryPercent), TVariantValue(75));
  EXPECT_EQ(preferences.GetValue(E::Style), TVariantValue("Light"));
  EXPECT_EQ(preferences.GetValue(E::Logging), TVariantValue(false));
  EXPECT_EQ(preferences.GetValue(E::GridColor), TVariantValue("4A84FF"));
  EXPECT_EQ(preferences.GetValue(E::LanguageFile), TVariantValue(QString()));
  EXPECT_EQ(preferences.GetValue(E::PenTablet), TVariantValue("AutoDetect"));
  EXPECT_EQ(preferences.Entry(E::PenTablet).FGroup, TPreferencesGroup::Painting);
  EXPECT_EQ(PreferencesEntryName(E::PenTablet), QStringLiteral("PenTablet"));
  EXPECT_EQ(preferences.Entry(E::ReportServiceAddress).FGroup, TPreferencesGroup::General);
  EXPECT_EQ(PreferencesEntryName(E::ReportServiceAddress), QStringLiteral("ReportServiceAddress"));
  EXPECT_EQ(PreferencesEntryName(E::VMDCompatability), QStringLiteral("VMDCompatability"));
  for (int32_t key = 0; key < PreferencesEntryCount; ++key)
    EXPECT_FALSE(preferences.Entry(E(key)).Modified()) << key;
}

// No address of the maker's services is built in: nobody who builds or runs the program controls
// those hosts. Each is an empty text, appended after the keys the files knew before.
TEST(TPreferences, TheServiceAddressesAreEmptyByDefault) {
  struct TCase {
    E Entry;
    const char* Name;
    TPreferencesGroup Group;
  };
  const TCase cases[] = {
      {E::ReportServiceAddress, "ReportServiceAddress", TPreferencesGroup::General},
      {E::UpdateServiceAddress, "UpdateServiceAddress", TPreferencesGroup::ProductUpdate},
      {E::WelcomeServiceAddress, "WelcomeServiceAddress", TPreferencesGroup::General},
      {E::OnlineHelpAddress, "OnlineHelpAddress", TPreferencesGroup::General},
      {E::SupportAddress, "SupportAddress", TPreferencesGroup::General},
      {E::PrivacyAddress, "PrivacyAddress", TPreferencesGroup::General},
      {E::BetaPortalAddress, "BetaPortalAddress", TPreferencesGroup::General},
      {E::MakerAddress, "MakerAddress", TPreferencesGroup::General},
  };
  TPreferences preferences;
  for (const TCase& c : cases) {
    EXPECT_EQ(preferences.GetValue(c.Entry), TVariantValue(QString())) << c.Name;
    EXPECT_EQ(preferences.Entry(c.Entry).FGroup, c.Group) << c.Name;
    EXPECT_EQ(PreferencesEntryName(c.Entry), QString::fromLatin1(c.Name));
  }
  EXPECT_EQ(int(E::ReportServiceAddress), 72);
  EXPECT_EQ(int(E::BetaPortalAddress), 78);
  EXPECT_EQ(int(E::MakerAddress), 79);
}

// The update index's key defaults to the build's; the daily check waits for the user's yes.
TEST(TPreferences, TheUpdateKeyIsTheBuildsAndTheDailyCheckWaitsForConsent) {
  TPreferences preferences;
  EXPECT_EQ(preferences.GetValue(E::UpdatePublicKey), TVariantValue(QStringLiteral(VELMIRA_UPDATE_PUBLIC_KEY)));
  EXPECT_EQ(preferences.GetValue(E::UpdateConsent), TVariantValue(false));
  for (const E entry : {E::UpdatePublicKey, E::UpdateConsent})
    EXPECT_EQ(preferences.Entry(entry).FGroup, TPreferencesGroup::ProductUpdate);
  EXPECT_EQ(PreferencesEntryName(E::UpdatePublicKey), QStringLiteral("UpdatePublicKey"));
  EXPECT_EQ(PreferencesEntryName(E::UpdateConsent), QStringLiteral("UpdateConsent"));
  EXPECT_EQ(int(E::UpdateConsent), 81);
}

// The welcome messages' key is a setting; its default is the key the shipped message files
// were always enciphered with, and a key the user wrote into the file is read.
TEST_F(PreferencesFile, TheWelcomeMessagesKeyDefaultsToTheShippedFilesKey) {
  EXPECT_EQ(preferences.GetValue(E::WelcomeMessagesKey),
            TVariantValue(QStringLiteral("{5C9D2E41-7A3B-4F60-9E18-2B7C4D6A8F03}")));
  EXPECT_EQ(preferences.Entry(E::WelcomeMessagesKey).FGroup, TPreferencesGroup::General);
  EXPECT_EQ(PreferencesEntryName(E::WelcomeMessagesKey), QStringLiteral("WelcomeMessagesKey"));
  EXPECT_EQ(int(E::WelcomeMessagesKey), 82);
  EXPECT_EQ(PreferencesEntryCount, 83);
  EXPECT_FALSE(Saved().contains("WelcomeMessagesKey"));
  Write(FileOf("\t<General\r\n\t\tWelcomeMessagesKey=\"{0A1B}\">\r\n\t</General>\r\n"));
  TPreferences loaded;
  ASSERT_TRUE(loaded.LoadFrom(name));
  EXPECT_EQ(loaded.GetValue(E::WelcomeMessagesKey), TVariantValue(QStringLiteral("{0A1B}")));
}

// The program never writes a service address of its own; one the user wrote into the file is
// read, kept and written back as it is.
TEST_F(PreferencesFile, AServiceAddressIsWrittenOnlyWhenTheUserSetOne) {
  const QByteArray saved = Saved();
  EXPECT_EQ(saved, FileOf(""));
  EXPECT_FALSE(saved.contains("Address"));
  EXPECT_EQ(Reloaded().GetValue(E::ReportServiceAddress), TVariantValue(QString()));
  const QByteArray userFile = FileOf("\t<General\r\n\t\tReportServiceAddress=\"https://www.velmira.app/v5/api\">\r\n"
                                     "\t</General>\r\n");
  Write(userFile);
  ASSERT_TRUE(preferences.LoadFrom(name));
  EXPECT_EQ(preferences.GetValue(E::ReportServiceAddress), TVariantValue("https://www.velmira.app/v5/api"));
  EXPECT_EQ(Saved(), userFile);
}

TEST_F(PreferencesFile, AllDefaultsWriteTheHeaderAndRootOnly) {
  EXPECT_EQ(Saved(), FileOf(""));
}

TEST_F(PreferencesFile, ChangedValuesWriteTheirGroupsByteForByte) {
  preferences.SetValue(E::Logging, true);
  preferences.SetValue(E::GridColor, "112233");
  EXPECT_EQ(Saved(), FileOf("\t<General\r\n\t\tLogging=\"1\">\r\n\t</General>\r\n"
                            "\t<GuidesGrid\r\n\t\tGridColor=\"112233\">\r\n\t</GuidesGrid>\r\n"));
}

TEST_F(PreferencesFile, GroupsStandInTheOrderOfTheirFirstWrittenKey) {
  preferences.SetValue(E::GridSize, 20);          // GuidesGrid, key 25
  preferences.SetValue(E::PenPressureMax, 90);    // Painting, key 70
  preferences.SetValue(E::Style, "Dark");         // UserInterface, key 2
  preferences.SetValue(E::MaxMemoryPercent, 50);  // Performance, key 1
  preferences.SetValue(E::BrushFps, 60);          // Performance, key 46
  EXPECT_EQ(Saved(), FileOf("\t<Performance\r\n\t\tMaxMemoryPercent=\"50\"\r\n\t\tBrushFps=\"60\">\r\n"
                            "\t</Performance>\r\n"
                            "\t<UserInterface\r\n\t\tStyle=\"Dark\">\r\n\t</UserInterface>\r\n"
                            "\t<GuidesGrid\r\n\t\tGridSize=\"20\">\r\n\t</GuidesGrid>\r\n"
                            "\t<Painting\r\n\t\tPenPressureMax=\"90\">\r\n\t</Painting>\r\n"));
}

TEST_F(PreferencesFile, ValueSetBackToItsDefaultLosesItsLine) {
  preferences.SetValue(E::Logging, true);
  preferences.SetValue(E::Logging, false);
  EXPECT_EQ(Saved(), FileOf(""));
}

TEST_F(PreferencesFile, ItemsAreReadByTheKindOfTheirEntry) {
  struct TCase {
    const char* line;
    E entry;
    TVariantValue expected;
  };
  const TCase cases[] = {
      {"<General Logging=\"0\">", E::Logging, false},
      {"<General Logging=\"False\">", E::Logging, true},
      {"<General Logging=\"\">", E::Logging, true},
      {"<General ExtendedErrorReporting=\"yes\">", E::ExtendedErrorReporting, true},
      {"<FileHandling MRUCount=\"abc\">", E::MRUCount, 20},
      {"<FileHandling MRUCount=\"4294967297\">", E::MRUCount, 1},
      {"<FileHandling MRUCount=\"-7\">", E::MRUCount, -7},
      {"<FileHandling MRUCount=\"$10\">", E::MRUCount, 20},
      {"<FileHandling MRUCount=\"99999999999999999999\">", E::MRUCount, 20},
      {"<general logging=\"1\">", E::Logging, true},
      {"<GENERAL LOGGING=\"1\">", E::Logging, true},
      {"<UserInterface Style=\"Dark\">", E::Style, "Dark"},
      {"<Painting Style=\"Dark\">", E::Style, "Light"},
      {"<UserInterface Unknown=\"Dark\">", E::Style, "Light"},
  };
  for (const TCase& c : cases) {
    QByteArray body = c.line;
    body.replace(" ", "\r\n\t\t").replace("<", "\t<");
    const QByteArray element = body.mid(2, body.indexOf('\r') - 2);
    Write(FileOf(body + "\r\n\t</" + element + ">\r\n"));
    TPreferences loaded;
    EXPECT_TRUE(loaded.LoadFrom(name)) << c.line;
    EXPECT_EQ(loaded.GetValue(c.entry), c.expected) << c.line;
  }
}

TEST_F(PreferencesFile, HeaderOnlyFileLeavesTheDefaults) {
  Write(FileOf(""));
  EXPECT_TRUE(preferences.LoadFrom(name));
  EXPECT_EQ(Saved(), FileOf(""));
}

TEST_F(PreferencesFile, MissingFileAnswersFalseAndKeepsTheValues) {
  preferences.SetValue(E::GridSize, 30);
  EXPECT_FALSE(preferences.LoadFrom(dir.filePath(QStringLiteral("none.xml"))));
  EXPECT_EQ(preferences.GetValue(E::GridSize), TVariantValue(30));
}

TEST_F(PreferencesFile, MarkupCharactersRoundTrip) {
  const QString text = QStringLiteral("a\"b & <c> 'd' &amp; e\r\nf\tg");
  preferences.SetValue(E::DefaultOpenDir, text);
  const QByteArray saved = Saved();
  EXPECT_TRUE(saved.contains("DefaultOpenDir=\"a&quot;b &amp; &lt;c&gt; &apos;d&apos; &amp;amp; e&#13;&#10;f"));
  EXPECT_EQ(Reloaded().GetValue(E::DefaultOpenDir), TVariantValue(text));
}

TEST_F(PreferencesFile, TextGivenToAnIntegerKeyIsSavedAndReadBackByTheDefaultsKind) {
  preferences.SetValue(E::GridSize, "big");
  EXPECT_TRUE(preferences.Entry(E::GridSize).Modified());
  EXPECT_TRUE(Saved().contains("GridSize=\"big\""));
  EXPECT_EQ(Reloaded().GetValue(E::GridSize), TVariantValue(12));
}

TEST(TPreferences, ValuesOfAnotherKindCountAsModified) {
  TPreferencesValue value(TPreferencesGroup::General, 1);
  value.FValue = true;
  EXPECT_TRUE(value.Modified());
  value.FValue = "1";
  EXPECT_TRUE(value.Modified());
  value.FValue = 1;
  EXPECT_FALSE(value.Modified());
  TPreferencesValue text(TPreferencesGroup::General, "Light");
  text.FValue = "light";
  EXPECT_TRUE(text.Modified());
}

TEST(TPreferences, EmptyValueIsRefusedAndTheOldValueKept) {
  TPreferences preferences;
  preferences.SetValue(E::GridSize, 30);
  try {
    preferences.SetValue(E::GridSize, TVariantValue());
    FAIL() << "no error";
  } catch (const EUnsupportedValueError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Unsupported value type"));
  }
  EXPECT_EQ(preferences.GetValue(E::GridSize), TVariantValue(30));
}

TEST_F(PreferencesFile, NumbersThatWouldStopTheProgramAreAnsweredClampedAndStoredAsRead) {
  struct TCase {
    E entry;
    int32_t stored, answered;
  };
  const TCase cases[] = {
      {E::MaxMemoryPercent, 0, 10},  {E::MaxMemoryPercent, 100, 90}, {E::HistoryCount, 0, 1},
      {E::HistoryCount, 1000, 100},  {E::BrushFps, 0, 10},           {E::MoveFps, -5, 10},
      {E::TransformationFps, 500, 120}, {E::GridSize, 0, 1},         {E::GridSize, 251, 250},
      {E::PenPressurePower, 0, 10},  {E::PenPressurePower, 900, 500}, {E::PenPressureMin, 90, 40},
      {E::PenPressureMin, -1, 0},    {E::PenPressureMax, 10, 60},    {E::PenPressureMax, 101, 100},
      {E::GridSize, 7, 7},           {E::MRUCount, 0, 0},
  };
  for (const TCase& c : cases) {
    TPreferences stored;
    stored.SetValue(c.entry, c.stored);
    EXPECT_EQ(stored.GetValue(c.entry), TVariantValue(c.answered)) << PreferencesEntryName(c.entry).toStdString();
    EXPECT_EQ(stored.Entry(c.entry).FValue, TVariantValue(c.stored));
    ASSERT_TRUE(stored.SaveTo(name));
    TPreferences loaded;
    ASSERT_TRUE(loaded.LoadFrom(name));
    EXPECT_EQ(loaded.Entry(c.entry).FValue, TVariantValue(c.stored));
  }
}

TEST_F(PreferencesFile, BrokenFilesAreReadAsFarAsTheyGoWithoutHarm) {
  struct TCase {
    const char* what;
    QByteArray bytes;
    bool logging;
  };
  const QByteArray logging = "\t<General\r\n\t\tLogging=\"1\">\r\n\t</General>\r\n";
  QByteArray junk(4096, '\0');
  for (int i = 0; i < junk.size(); ++i)
    junk[i] = char((i * 7919) & 0xFF);
  QByteArray crOnly = FileOf(logging);
  crOnly.replace("\r\n", "\r");
  const QByteArray longLine = FileOf("\t<General\r\n\t\tLogging=\"1\"" + QByteArray(10 * 1024 * 1024, 'x') +
                                     ">\r\n\t</General>\r\n");
  const TCase cases[] = {
      {"no bytes", "", false},
      {"a byte-order mark only", Bom, false},
      {"a UTF-16 byte-order mark", "\xFF\xFE", false},
      {"UTF-16 text", "\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(QString::fromUtf8(FileOf(logging).mid(3)).utf16()),
                                              (FileOf(logging).size() - 3) * 2), true},
      {"no root line", Bom + "<?xml?>\r\n" + logging, false},
      {"binary junk", junk, false},
      {"a 10 MB line", longLine, true},
      {"CR-only line ends", crOnly, true},
      {"an unclosed quote", FileOf("\t<General\r\n\t\tLogging=\"0>\r\n\t\tOverscroll=\"0\">\r\n\t</General>\r\n"), false},
      {"repeated names", FileOf("\t<General\r\n\t\tLogging=\"1\"\r\n\t\tLogging=\"0\">\r\n\t</General>\r\n"), true},
  };
  for (const TCase& c : cases) {
    Write(c.bytes);
    TPreferences loaded;
    loaded.LoadFrom(name);
    EXPECT_EQ(loaded.GetValue(E::Logging), TVariantValue(c.logging)) << c.what;
    EXPECT_EQ(loaded.GetValue(E::GridSize), TVariantValue(12)) << c.what;
  }
}

TEST_F(PreferencesFile, FailedSaveAnswersFalseAndLeavesNoFile) {
  const QString inMissingFolder = dir.filePath(QStringLiteral("missing/Preferences.xml"));
  preferences.SetValue(E::Logging, true);
  EXPECT_FALSE(preferences.SaveTo(inMissingFolder));
  EXPECT_FALSE(QFile::exists(inMissingFolder));
}

// A name of the longest length a folder takes leaves no room for the temporary file's suffix.
TEST_F(PreferencesFile, FailedSaveLeavesTheOldFileWhole) {
  name = dir.filePath(QString(255, u'p'));
  Write(FileOf(""));
  preferences.SetValue(E::Logging, true);
  EXPECT_FALSE(preferences.SaveTo(name));
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), FileOf(""));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(TPreferencesColors, TextAndColourConvertBothWays) {
  EXPECT_EQ(FromColorRGB8(TColorRGB8{0x7F, 0xFF, 0x00}), TVariantValue("00FF7F"));
  EXPECT_EQ(FromColorRGB8(TColorRGB8{0xab, 0x0c, 0xde}), TVariantValue("DE0CAB"));
  EXPECT_EQ(AsColorRGB8("00FF7F"), (TColorRGB8{0x7F, 0xFF, 0x00}));
  EXPECT_EQ(AsColorRGB8("de0cab"), (TColorRGB8{0xAB, 0x0C, 0xDE}));
}

TEST(TPreferencesColors, BadColourTextsRaiseOrGiveTheDefault) {
  const TColorRGB8 fallback{1, 2, 3};
  struct TCase {
    TVariantValue value;
    const char* message;
  };
  const TCase cases[] = {
      {"0FF7F", "'0FF7F' is not a valid TColorRGB8 value"},
      {"00FF7F0", "'00FF7F0' is not a valid TColorRGB8 value"},
      {"GG0000", "'GG0000' is not a valid TColorRGB8 value"},
      {"+10000", "'+10000' is not a valid TColorRGB8 value"},
      {" 0FF7F", "' 0FF7F' is not a valid TColorRGB8 value"},
      {"", "'' is not a valid TColorRGB8 value"},
      {12, "'12' is not a valid TColorRGB8 value"},
  };
  for (const TCase& c : cases) {
    try {
      AsColorRGB8(c.value);
      ADD_FAILURE() << c.message;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(AsColorRGB8Def(c.value, fallback), fallback) << c.message;
  }
}
