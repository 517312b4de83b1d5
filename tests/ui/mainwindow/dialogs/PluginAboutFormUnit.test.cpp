#include "ui/mainwindow/dialogs/PluginAboutFormUnit.h"

#include "commands/Velmira.Command.ShowWebsite.h"
#include "core/Core.MainThread.h"
#include "tests/ui/dialogs/preferences/PreferencesTestKit.h"
#include "ui/mainwindow/PluginAboutFormUnit.Export.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace PluginAboutFormTests {

using PreferencesTests::TRecordingCommands;

const QString NoticeOf2026 = QStringLiteral("Copyright \u00A9 2026 The Velmira developers.\r\nAll rights reserved.");

TEST(PluginAboutForm, ShowsThePluginsTextsBelowTheBanner) {
  // No commands are passed, which will do as long as no link is followed.
  TPluginAboutForm form(nullptr, 2026);
  EXPECT_EQ(form.size(), QSize(360, 160));
  EXPECT_EQ(form.BannerBackground->geometry(), QRect(0, 0, 360, 48));
  EXPECT_EQ(form.LogoImage->geometry(), QRect(16, 8, 32, 32));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  form.SetTitle(QStringLiteral("Sharpen Plus"));
  EXPECT_EQ(form.TitleLabel->text(), QStringLiteral("Sharpen Plus"));
  EXPECT_TRUE(form.TitleLabel->font().bold());
  // The texts keep 8 pixels free on each side: 360 - 16 = 344.
  EXPECT_EQ(form.TitleLabel->geometry(), QRect(8, 56, 344, 22));
  EXPECT_EQ(form.CopyrightLabel->geometry(), QRect(8, 86, 344, 22));
  EXPECT_EQ(form.CommentLabel->geometry(), QRect(8, 118, 344, 34));
  const struct {
    const char* Given;
    QString Shown;
  } copyrights[] = {{"about_default_copyright", NoticeOf2026},
                    {"ABOUT_DEFAULT_COPYRIGHT", NoticeOf2026},
                    {"(c) 2020 Example Filters", QStringLiteral("(c) 2020 Example Filters")},
                    {"", QString()},
                    {"ABOUT_DEFAULT_COPYRIGHT ", QStringLiteral("ABOUT_DEFAULT_COPYRIGHT ")}};
  for (const auto& copyright : copyrights) {
    form.SetCopyright(QString::fromUtf8(copyright.Given));
    EXPECT_EQ(form.CopyrightLabel->text(), copyright.Shown) << copyright.Given;
  }
}

// A web link opens the page and leaves the window open; any other address is refused.
TEST(PluginAboutForm, AWebLinkInTheCommentRunsShowWebsite) {
  auto commands = std::make_shared<TRecordingCommands>();
  TPluginAboutForm form(commands, 2026);
  form.SetComment(QStringLiteral("See <a href=\"https://example.org/filters\">our site</a>."));
  form.show();
  // Sends the label's signal directly, so this part does not depend on where the link is drawn.
  emit form.CommentLabel->linkActivated(QStringLiteral("https://example.org/filters"));
  // Lets the event loop run, so a close that was only queued would show in the check below.
  QTest::qWait(20);
  EXPECT_TRUE(form.isVisible());
  // Ends the test on a mismatch, as the next step takes the first recorded parameter.
  ASSERT_EQ(commands->Names, QStringList{QStringLiteral("ShowWebsite")});
  const auto* parameter = dynamic_cast<const TShowWebsiteCommandParameter*>(commands->Parameters.at(0).get());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->FCustomUrl, QStringLiteral("https://example.org/filters"));
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x"})
    emit form.CommentLabel->linkActivated(QString::fromLatin1(refused));
  // Read at once, but a refused address that came through late would still raise the count of 2
  // expected at the end.
  EXPECT_EQ(commands->Names.size(), 1);
  // A real click on the link, which stands centred at the top of the comment.
  form.SetComment(QStringLiteral("<a href=\"https://example.org/wide\">WWWWWWWWWWWWWWWWWWWW</a>"));
  // Twenty wide letters make the link broad enough for the middle of the label to fall on it.
  QTest::mouseClick(form.CommentLabel, Qt::LeftButton, {}, QPoint(form.CommentLabel->width() / 2, 6));
  QTest::qWait(20);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(commands->Names.size(), 2);
}

// Runs the window with the click posted; a window the click left open is rejected in the end.
int RunWithClick(TPluginAboutForm& form, QWidget* on, QPoint at) {
  // Queued before exec, which blocks, and delivered inside its loop. A close by the click gives
  // Accepted and the later timer gives Rejected, so a click that did nothing fails the comparison
  // and does not hang the test.
  QTimer::singleShot(0, &form, [on, at] { QTest::mouseClick(on, Qt::LeftButton, {}, at); });
  QTimer::singleShot(2000, &form, [&form] { form.reject(); });
  return form.exec();
}

TEST(PluginAboutForm, AClickOnTheWindowOrOnTheCommentBesideALinkCloses) {
  TPluginAboutForm form(nullptr, 2026);
  form.SetComment(QStringLiteral("<a href=\"https://example.org\">x</a>"));
  // The point (4, 150) lies left of the labels, which start at 8, so the window itself gets the
  // click.
  EXPECT_EQ(RunWithClick(form, &form, QPoint(4, 150)), QDialog::Accepted);
  EXPECT_EQ(RunWithClick(form, form.TitleLabel, QPoint(5, 5)), QDialog::Accepted);
  // The link is a single centred letter near x 172 of the 344 wide label, so x 330 is well beside
  // it.
  EXPECT_EQ(RunWithClick(form, form.CommentLabel, QPoint(330, 30)), QDialog::Accepted);
}

// The access fills a window of its own per call, in the order title, copyright, comment, on
// the main thread also when a worker asks.
TEST(PluginAboutFormAccess, FillsAndRunsAWindowOnTheMainThread) {
  int made = 0;
  QStringList seen;
  std::thread::id ranOn;
  // The runner does not open the window; it notes the thread and the texts as they stand when the
  // form is handed over. The cast holds because the maker beside it makes no other type.
  TPluginAboutFormAccess access([&] { ++made; return std::make_unique<TPluginAboutForm>(nullptr, 2026); },
                                [&](QDialog& dialog) {
                                  auto& form = static_cast<TPluginAboutForm&>(dialog);
                                  ranOn = std::this_thread::get_id();
                                  seen = {form.TitleLabel->text(), form.CopyrightLabel->text(), form.CommentLabel->text()};
                                  return int(QDialog::Accepted);
                                });
  access.Show(QStringLiteral("Blur"), QStringLiteral("About_Default_Copyright"), QStringLiteral("<b>Fast</b>"));
  EXPECT_EQ(seen, (QStringList{QStringLiteral("Blur"), NoticeOf2026, QStringLiteral("<b>Fast</b>")}));
  // Written by the worker and read by the main thread, hence atomic.
  std::atomic<bool> done{false};
  std::thread worker([&] {
    access.Show(QStringLiteral("Noise"), QStringLiteral("(c) Me"), QString());
    done = true;
    // Comes after the flag is set: a wake before it could find the condition still false and leave
    // the main thread waiting.
    TMainThread::WakeServing();
  });
  // The main thread has to serve here before it joins. Joining at once would block it while the
  // worker's Show waits for it to run the window.
  TMainThread::ServeUntil([&] { return done.load(); });
  worker.join();
  EXPECT_EQ(made, 2);
  // Holds the thread of the latest run, the one the worker asked for.
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(seen, (QStringList{QStringLiteral("Noise"), QStringLiteral("(c) Me"), QString()}));
}

}  // namespace PluginAboutFormTests
