#include "ui/dialogs/UpdateAvailableFormUnit.h"

#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/controls/OVT.FMX.HtmlPanel.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace UpdateAvailableFormTests {

class TLanguage : public TStandInLocalization {
public:
  explicit TLanguage(int32_t code) : FCode(code) {}
  int32_t LanguageCode() const override { return FCode; }
  int32_t FCode;
};

TEST(UpdateAvailableForm, ShowsTheNotesOfTheUsersLanguage) {
  TUpdateAvailableForm form(std::make_shared<TLanguage>(1031));
  // The marker matches in either case. The paired [b] becomes a real tag, the entity becomes its
  // letter and the closing line break is dropped.
  form.SetChangelog(QStringLiteral("--content:EN\r\nFEATURE: New brush\r\n--content:de\r\n[b]Neu[/b]: &Uuml;bersicht\r\n"));
  form.Arrange();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Update Available"));
  EXPECT_EQ(form.Label1->text(), QStringLiteral("A new version of Velmira is available!"));
  EXPECT_EQ(form.ReleaseNotesViewer->Text(), QStringLiteral("<b>Neu</b>: \u00DCbersicht"));
  EXPECT_FALSE(form.ReleaseNotesViewer->isHidden());
  // 330 - 300 leaves 30 for the button row, the same as 124 - 94 without notes.
  EXPECT_EQ(form.height(), 330);
  EXPECT_EQ(form.InstallBtn->geometry(), QRect(472, 300, 120, 22));
}

TEST(UpdateAvailableForm, WithoutNotesInTheLanguageOrEnglishTheWindowShrinks) {
  // Empty text and text with only a foreign section must end the same way.
  for (const QString& changelog : {QString(), QStringLiteral("--content:fr\nNouveau")}) {
    TUpdateAvailableForm form(std::make_shared<TLanguage>(1033));
    form.SetChangelog(changelog);
    form.Arrange();
    EXPECT_TRUE(form.ReleaseNotesViewer->isHidden());
    EXPECT_TRUE(form.Label3->isHidden());
    EXPECT_EQ(form.height(), 124);
    EXPECT_EQ(form.LaterBtn->y(), 94);
    EXPECT_EQ(form.InstallBtn->y(), 94);
  }
}

TEST(UpdateAvailableForm, TheServicesAngleBracketsNeverBecomeTagsAndUnpairedTagsGo) {
  TUpdateAvailableForm form;
  form.SetChangelog(QStringLiteral("--content:en\n<script>x</script> [b]open"));
  EXPECT_EQ(form.ReleaseNotesViewer->Text(), QStringLiteral("&lt;script&gt;x&lt;/script&gt; open"));
  // The reader sees the service's text as it was sent.
  EXPECT_EQ(form.ReleaseNotesViewer->Content()->Label()->PlainText(), QStringLiteral("<script>x</script> open"));
}

TEST(UpdateAvailableForm, TheAccessAnswersWhetherTheUserChoseToInstall) {
  for (const bool install : {true, false}) {
    QString shown;
    // The callback takes the place of the modal run. The viewer's text is copied out here, while
    // the form is at hand.
    TUpdateAvailableFormAccess access(nullptr, [&](TUpdateAvailableForm& form) {
      shown = form.ReleaseNotesViewer->Text();
      (install ? form.InstallBtn : form.LaterBtn)->click();
      return form.result();
    });
    EXPECT_EQ(access.Show(QStringLiteral("--content:en\nFEATURE: New brush")), install);
    // The "FEATURE:" prefix is replaced by a check mark.
    EXPECT_EQ(shown, QStringLiteral("\u2714 New brush"));
  }
}

} // namespace UpdateAvailableFormTests
