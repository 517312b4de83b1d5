// The language page over real language files: which files are listed, which one is selected,
// and what OK and Cancel do with the choice.

#include "tests/ui/dialogs/preferences/PreferencesTestKit.h"
#include "commands/Velmira.Command.ShowWebsite.h"
#include "core/Core.Translation.Writer.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.Language.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace PreferencesTests {

// Lets a test choose which language file counts as running, separately from the one stored in the
// preferences.
class TRunningLocalization : public TStandInLocalization {
public:
  QString LanguageFile() const override { return Running; }
  // A full path, unlike the stored preference, which is a bare file name.
  QString Running;
};

class LanguagePage : public testing::Test {
protected:
  // ASSERT_TRUE needs a void function and leaves only this helper, so a test goes on after a
  // failed open but is marked as failed. The file is closed at the end of the scope, before a page
  // reads it.
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(Kit.Locales.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray Language(const char* language, const char* comment = "") {
    TLanguageFileHeader header;
    header.Language = QString::fromUtf8(language);
    header.Author = QStringLiteral("Anna");
    header.Comment = QString::fromUtf8(comment);
    header.Created = QDate(2025, 1, 31);
    header.Version = {1, 2, 0, 7};
    return WriteLanguageFile(1031, {{0, QStringLiteral("OK"), QStringLiteral("Gut")}}, false, header);
  }
  // Three files here are fit to be listed and four are not, each of the four for a different
  // reason.
  void SetUp() override {
    Localization->Running = QDir(Kit.Locales.path()).filePath(QStringLiteral("Velmira-en_US.lng"));
    // Replaces the kit's localization, which has to happen before a form is built from Services.
    Kit.Services.Localization = Localization;
    Write(QStringLiteral("Velmira-en_US.lng"), Language("English"));
    Write(QStringLiteral("Velmira-de_DE.lng"), Language("Deutsch", "<a href=\"https://example.org/de\">Web</a>"));
    // Has the same language name as de_DE, so tests must tell the two apart by index or file name.
    Write(QStringLiteral("Velmira-de_AT.lng"), Language("Deutsch"));
    QByteArray wrong = Language("Wrong");
    // Spoils the first byte alone; the rest of the file stays valid.
    wrong[0] = 'X';
    Write(QStringLiteral("Wrong.lng"), wrong);
    Write(QStringLiteral("Empty.lng"), QByteArray());
    Write(QStringLiteral("Short.lng"), Language("Short").left(500));
    // Valid content under another extension, so the name alone must keep it off the list.
    Write(QStringLiteral("notes.txt"), Language("Text"));
    QFile cache(Kit.Services.PluginCachePath);
    // Opening for writing creates the file; it can stay empty because the tests ask only whether
    // it exists.
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
  }
  TLanguagePreferencesFrame& Page(TPreferencesForm& form) { return TKit::Page<TLanguagePreferencesFrame>(form); }

  TKit Kit;
  std::shared_ptr<TRunningLocalization> Localization = std::make_shared<TRunningLocalization>();
};

TEST_F(LanguagePage, ListsTheValidFilesAndSelectsTheStoredOneInAnyCase) {
  Kit.Set(TPreferencesEntry::LanguageFile, "VELMIRA-DE_DE.LNG");
  auto form = Kit.Open();
  auto& page = Page(*form);
  QStringList listed;
  for (int i = 0; i < page.LanguageBox->count(); ++i)
    listed << page.LanguageBox->itemText(i);
  // Sorted by file name: de_AT, de_DE, en_US.
  EXPECT_EQ(listed, QStringList({"Deutsch", "Deutsch", "English"}));
  // Both German files read "Deutsch", so only the index proves that de_DE was chosen and not de_AT
  // at 0.
  EXPECT_EQ(page.LanguageBox->currentIndex(), 1);
  EXPECT_EQ(page.AuthorLabel->text(), QStringLiteral("Anna"));
  EXPECT_EQ(page.VersionLabel->text(), QStringLiteral("1.2.0.7"));
  EXPECT_FALSE(page.CreationLabel->text().isEmpty());
  // Selecting the stored entry while the page loads must not count as a change by the user.
  EXPECT_FALSE(form->IsRestartHintVisible());
  EXPECT_EQ(page.Files().FindFile(QString()), -1);
  // Three files have the indexes 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(page.Files().GetFile(3), std::out_of_range);
  TKit::Close(form, QDialog::Accepted);
  // OK writes the name as it is on disk, not the upper-case spelling that was stored.
  EXPECT_EQ(Kit.Get(TPreferencesEntry::LanguageFile), TVariantValue("Velmira-de_DE.lng"));
}

TEST_F(LanguagePage, TheRunningLanguageKeepsTheCacheAndSendsNothing) {
  // Differs from the running file in case only, which must not pass for a change of language.
  Kit.Set(TPreferencesEntry::LanguageFile, "velmira-en_us.lng");
  auto form = Kit.Open();
  TKit::Close(form, QDialog::Accepted);
  EXPECT_TRUE(QFile::exists(Kit.Services.PluginCachePath));
  // Just the general message goes out; a language change would put an entry message in front of
  // it.
  EXPECT_EQ(Kit.Messenger->Sent(), std::vector<TMessageClass>{MessageClassOf<TPreferencesChangedMessage>()});
}

TEST_F(LanguagePage, AMissingStoredFileSelectsTheDefault) {
  Kit.Set(TPreferencesEntry::LanguageFile, "Gone.lng");
  auto form = Kit.Open();
  EXPECT_EQ(Page(*form).LanguageBox->currentText(), QStringLiteral("English"));
  TKit::Close(form, QDialog::Accepted);
  // OK stores the default that was selected in place of the missing file, though the user picked
  // nothing.
  EXPECT_EQ(Kit.Get(TPreferencesEntry::LanguageFile), TVariantValue("Velmira-en_US.lng"));
}

TEST_F(LanguagePage, AnotherLanguageOnOkDeletesTheCacheAndAnnouncesIt) {
  Kit.Set(TPreferencesEntry::LanguageFile, "Velmira-en_US.lng");
  auto form = Kit.Open();
  // Index 0 is de_AT, which sorts first.
  Page(*form).LanguageBox->setCurrentIndex(0);
  EXPECT_TRUE(form->IsRestartHintVisible());
  // Cancel drops the choice although the hint was already showing: cache, messages and stored name
  // stay as they were.
  TKit::Close(form, QDialog::Rejected);
  EXPECT_TRUE(QFile::exists(Kit.Services.PluginCachePath));
  EXPECT_TRUE(Kit.Messenger->Sent().empty());
  EXPECT_EQ(Kit.Get(TPreferencesEntry::LanguageFile), TVariantValue("Velmira-en_US.lng"));

  form = Kit.Open();
  Page(*form).LanguageBox->setCurrentIndex(0);
  TKit::Close(form, QDialog::Accepted);
  EXPECT_FALSE(QFile::exists(Kit.Services.PluginCachePath));
  EXPECT_EQ(Kit.Get(TPreferencesEntry::LanguageFile), TVariantValue("Velmira-de_AT.lng"));
  // The order counts: the message for the entry comes before the general one.
  EXPECT_EQ(Kit.Messenger->Sent(), (std::vector<TMessageClass>{MessageClassOf<TPreferencesEntryChangedMessage>(),
                                                               MessageClassOf<TPreferencesChangedMessage>()}));
  // Still readable after the form is gone because the flag is static.
  EXPECT_TRUE(TPreferencesForm::RestartNeeded);
}

TEST_F(LanguagePage, CommentLinksOpenOnlyWebPages) {
  Kit.Set(TPreferencesEntry::LanguageFile, "Velmira-de_DE.lng");
  auto form = Kit.Open();
  auto& page = Page(*form);
  // Emitting the label's signal stands for a click on a link. Neither this scheme nor the next may
  // run a command.
  emit page.CommentLabel->linkActivated(QStringLiteral("file:///etc/passwd"));
  emit page.CommentLabel->linkActivated(QStringLiteral("javascript:alert(1)"));
  EXPECT_TRUE(Kit.Commands->Names.isEmpty());
  emit page.CommentLabel->linkActivated(QStringLiteral("https://example.org/de"));
  ASSERT_EQ(Kit.Commands->Names, QStringList{QStringLiteral("ShowWebsite")});
  // The cast gives null for any other parameter type, which the next line catches before the
  // pointer is used.
  const auto* parameter = dynamic_cast<const TShowWebsiteCommandParameter*>(Kit.Commands->Parameters.at(0).get());
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->FCustomUrl, QStringLiteral("https://example.org/de"));
  TKit::Close(form, QDialog::Rejected);
}

TEST_F(LanguagePage, HugeFilesCostOnlyTheirHeader) {
  const QString path = QDir(Kit.Locales.path()).filePath(QStringLiteral("Big.lng"));
  Write(QStringLiteral("Big.lng"), Language("Gross"));
  // 1 GB, sparse: only the header's bytes are ever read.
  ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(1) << 30), 0);
  TLanguageFiles files(Kit.Locales.path());
  // The three valid files from SetUp plus the big one.
  ASSERT_EQ(files.GetCount(), 4);
  EXPECT_EQ(files.GetFile(files.FindFile(QStringLiteral("big.LNG"))).Header.Language, QStringLiteral("Gross"));
}

TEST_F(LanguagePage, NoFilesDisablesThePageAndStoresNothing) {
  // This folder is never created, so the page finds no file to offer.
  Kit.Services.LocalesPath = Kit.Cache.filePath(QStringLiteral("none"));
  Kit.Set(TPreferencesEntry::LanguageFile, "Velmira-de_DE.lng");
  auto form = Kit.Open();
  EXPECT_FALSE(Page(*form).isEnabled());
  TKit::Close(form, QDialog::Accepted);
  // With nothing to choose from, OK must keep the stored name instead of falling back to the
  // default.
  EXPECT_EQ(Kit.Get(TPreferencesEntry::LanguageFile), TVariantValue("Velmira-de_DE.lng"));
  EXPECT_TRUE(QFile::exists(Kit.Services.PluginCachePath));
}

} // namespace PreferencesTests
