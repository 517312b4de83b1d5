#include "commands/Velmira.Command.ShowWebsite.h"

#include "commands/Velmira.LanguageIdentifiers.h"
#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "tests/support/Velmira.StandIn.ApplicationServices.h"

#include <gtest/gtest.h>

namespace {

// Lets a test choose the language code that the command sees. It starts at -1, which gives
// English.
class TCodedLocalization : public TStandInLocalization {
public:
  int32_t LanguageCode() const override { return Code; }
  std::atomic<int32_t> Code{-1};
};

class ShowWebsite : public TFactoryCommandTest {
protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterShowWebsiteCommand();
      return true;
    }();
    (void)registered;
    // The command made by the factory and the one built in Open share this shell, so both leave
    // their addresses in the same list.
    Container->RegisterInstance(std::shared_ptr<IShell>(Shell));
    TFactoryCommandTest::SetUp();
    // Example patterns: the program itself sets none.
    Preferences->SetValue(TPreferencesEntry::OnlineHelpAddress, QStringLiteral("https://www.velmira.app/%s/help/"));
    // The blanks around this pattern are deliberate: the opened address must come out without
    // them.
    Preferences->SetValue(TPreferencesEntry::SupportAddress, QStringLiteral(" https://www.velmira.app/%s/support/ "));
    Preferences->SetValue(TPreferencesEntry::PrivacyAddress, QStringLiteral("https://www.velmira.app/%s/privacy/"));
    Preferences->SetValue(TPreferencesEntry::BetaPortalAddress, QStringLiteral("https://beta.velmira.app/"));
  }

  // Runs the command directly; the address handed to the shell, empty when none was.
  QString Open(TCommandParameterPtr parameter, TCanExecuteResult* result = nullptr) {
    // Built by hand with Coded, so a test can change the language between two calls without a new
    // container.
    TShowWebsiteCommand command(Coded, Shell, Preferences);
    std::shared_ptr<IDocument> none;
    // The shell keeps earlier addresses. Comparing the size before and after tells a new one from
    // the last of an earlier call, which would otherwise be returned after a refusal.
    const qsizetype before = Shell->Opened().size();
    Run(command, none, parameter, result);
    const QList<QUrl> opened = Shell->Opened();
    return opened.size() > before ? opened.last().toString() : QString();
  }
  static TCommandParameterPtr Site(TShowWebsiteSite site) {
    return std::make_shared<TShowWebsiteCommandParameter>(site);
  }
  static TCommandParameterPtr Custom(const QString& url) { return std::make_shared<TShowWebsiteCommandParameter>(url); }

  std::shared_ptr<TStandInShell> Shell = std::make_shared<TStandInShell>();
  std::shared_ptr<TCodedLocalization> Coded = std::make_shared<TCodedLocalization>();
};

TEST_F(ShowWebsite, GermanLanguagesGiveDeAndEveryOtherEn) {
  // These identifiers share the same low ten bits: 1031 is 1024 + 7 and 5127 is 5 * 1024 + 7.
  for (int32_t id : {1031, 2055, 3079, 4103, 5127}) EXPECT_EQ(WebsiteLanguageCode(id), QStringLiteral("de")) << id;
  // The low bits alone do not decide: 6151 is 6 * 1024 + 7 and still gives "en". So do -1 and 0,
  // which name no language.
  for (int32_t id : {-1, 0, 1033, 2057, 1036, 6151, 1030}) EXPECT_EQ(WebsiteLanguageCode(id), QStringLiteral("en")) << id;
  EXPECT_EQ(LocaleOfLanguageIdentifier(3079).territory(), QLocale::Austria);
  EXPECT_EQ(LocaleOfLanguageIdentifier(1036).language(), QLocale::French);
  // An unknown identifier falls back to the C locale rather than to a guessed language.
  EXPECT_EQ(LocaleOfLanguageIdentifier(99999), QLocale::c());
}

TEST_F(ShowWebsite, TheFiveSitesInTheUsersLanguageAndThePortalWithout) {
  Coded->Code = 1031;
  EXPECT_EQ(Open(Site(TShowWebsiteSite::OnlineHelp)), QStringLiteral("https://www.velmira.app/de/help/"));
  EXPECT_EQ(Open(Site(TShowWebsiteSite::Support)), QStringLiteral("https://www.velmira.app/de/support/"));
  EXPECT_EQ(Open(Site(TShowWebsiteSite::Privacy)), QStringLiteral("https://www.velmira.app/de/privacy/"));
  EXPECT_EQ(Open(Site(TShowWebsiteSite::BetaPortal)), QStringLiteral("https://beta.velmira.app/"));
  // A custom address has its placeholder filled too, just like a pattern from the preferences.
  EXPECT_EQ(Open(Custom(QStringLiteral("https://example.org/%s/x"))), QStringLiteral("https://example.org/de/x"));
  Coded->Code = 1033;
  EXPECT_EQ(Open(Site(TShowWebsiteSite::OnlineHelp)), QStringLiteral("https://www.velmira.app/en/help/"));
  // Pins the numeric value, so reordering the enumeration cannot go unnoticed.
  EXPECT_EQ(uint8_t(TShowWebsiteSite::BetaPortal), 4);
}

// A page whose address is not set is not offered and opens nothing; a link's own address still
// opens.
TEST_F(ShowWebsite, APageWithoutAnAddressOpensNothing) {
  // Three ways to have no address: empty text, only blanks, and a value that is not text at all.
  for (const TVariantValue& unset : {TVariantValue(QString()), TVariantValue("  "), TVariantValue(3)}) {
    for (TShowWebsiteSite site : {TShowWebsiteSite::OnlineHelp, TShowWebsiteSite::Support, TShowWebsiteSite::Privacy,
                                  TShowWebsiteSite::BetaPortal}) {
      Preferences->SetValue(ShowWebsiteAddressEntry(site), unset);
      EXPECT_TRUE(ShowWebsiteAddressFormat(*Preferences, site).isEmpty());
      // Starts as Ok so that NotSupported can come only from this run.
      TCanExecuteResult result = TCanExecuteResult::Ok;
      EXPECT_TRUE(Open(Site(site), &result).isEmpty()) << int(site);
      EXPECT_EQ(result, TCanExecuteResult::NotSupported) << int(site);
    }
  }
  EXPECT_TRUE(Shell->Opened().isEmpty());
  EXPECT_EQ(Open(Custom(QStringLiteral("https://example.org/x"))), QStringLiteral("https://example.org/x"));
}

TEST_F(ShowWebsite, CustomAddressesAreTextNotFormats) {
  struct TCase {
    QString Custom;
    QString Opened;
  };
  // Only %s is replaced, and each time it occurs. Other percent signs are plain text, which the
  // URL then encodes: %n becomes %25n, and %1 becomes %251 instead of taking an argument. QUrl
  // also puts the scheme and host in lower case.
  const TCase cases[] = {
      {QStringLiteral("http://example.org/page"), QStringLiteral("http://example.org/page")},
      {QStringLiteral("HTTPS://Example.org/a?q=%s"), QStringLiteral("https://example.org/a?q=en")},
      {QStringLiteral("https://example.org/%s%s"), QStringLiteral("https://example.org/enen")},
      {QStringLiteral("https://example.org/%n%d%x"), QStringLiteral("https://example.org/%25n%25d%25x")},
      {QStringLiteral("https://example.org/%1/%s"), QStringLiteral("https://example.org/%251/en")},
  };
  for (const TCase& c : cases) EXPECT_EQ(Open(Custom(c.Custom)), c.Opened) << c.Custom.toStdString();
}

TEST_F(ShowWebsite, AnythingButAWebAddressIsRefused) {
  // Besides other schemes, the list has an address without a host, a bare path, an empty text and
  // one that puts the placeholder where the scheme belongs. Filling in the language must not make
  // that last one acceptable.
  const QString refused[] = {
      QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"), QStringLiteral("%s:alert(1)"),
      QStringLiteral("ftp://example.org/"), QStringLiteral("mailto:a@example.org"), QStringLiteral("http:///path"),
      QStringLiteral("/usr/bin/xterm"), QStringLiteral(""), QStringLiteral("velmira://open"),
      QStringLiteral("data:text/html,<b>x</b>"),
  };
  for (const QString& url : refused) {
    TCanExecuteResult result = TCanExecuteResult::Ok;
    EXPECT_TRUE(Open(Custom(url), &result).isEmpty()) << url.toStdString();
    // A bad custom address is an invalid parameter, whereas a site without an address is answered
    // with NotSupported.
    EXPECT_EQ(result, TCanExecuteResult::InvalidParameter) << url.toStdString();
  }
  EXPECT_TRUE(Shell->Opened().isEmpty());
  TCanExecuteResult result = TCanExecuteResult::Ok;
  Open(std::make_shared<TCountedParameter>(), &result);
  EXPECT_EQ(result, TCanExecuteResult::InvalidParameter);
}

TEST_F(ShowWebsite, ThroughTheFactoryTheShellOpensOnTheMainThreadWithoutADocument) {
  Execute(nullptr, TCommandName::ShowWebsite, Site(TShowWebsiteSite::Support));
  ASSERT_EQ(Shell->Opened().size(), 1);
  EXPECT_EQ(Shell->Opened()[0].toString(), QStringLiteral("https://www.velmira.app/en/support/"));
  EXPECT_FALSE(Shell->OffMainThread);
  EXPECT_TRUE(Dialogs->Boxes().empty());
  Execute(nullptr, TCommandName::ShowWebsite, Custom(QStringLiteral("javascript:alert(1)")));
  // The size is still 1 from the first run, so the refused address never reached the shell.
  EXPECT_EQ(Shell->Opened().size(), 1);
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because one or more parameters are not valid."));
}

}  // namespace
