/*
 * Tests the error window as a user meets it: the layout for each kind of report, the choice to
 * send or not, and the requests that sending makes. The fixture holds a loopback HTTP server and a
 * factory that counts the uploaders it makes; Sending() hands both to the form, and Run() plays
 * the user inside the modal loop. Afterwards the tests look at the dialog result, the factory's
 * count and the requests the server recorded. A count of zero shows that closing the window or a
 * plain OK did not even begin an upload.
 */
#include "ui/dialogs/ErrorFormUnit.h"

#include "app/services/Velmira.ErrorReportUploader.h"
#include "app/services/Velmira.WebClient.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"

#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace ErrorFormTests {

const QString ID = QStringLiteral("ABCDEF0123456789ABCDEF0123456789");
const QByteArray ReportPath = "/v5/api/report/velmira/1.2.3.4/abcdef0123456789abcdef0123456789";
const QByteArray CommentPath = "/v5/api/comment/velmira/1.2.3.4/abcdef0123456789abcdef0123456789";

// Uploaders to the loopback service, counting how many were made.
class TLoopbackUploaders : public IErrorReportUploaderFactory {
public:
  int Made = 0;
  std::unique_ptr<IErrorReportUploader> Create(const QString& apiEndpoint) override {
    // Counted before anything is sent, so an upload that fails still counts as an attempt.
    ++Made;
    return std::make_unique<TErrorReportUploader>(apiEndpoint, QStringLiteral("1.2.3.4"), 5000);
  }
};

class ErrorWindow : public testing::Test {
protected:
  void SetUp() override {
    // The switch is static and outlives the fixture, so TearDown has to turn it off again for the
    // tests that follow.
    TWebClient::SetLoopbackHttpAllowed(true);
    // Only the GET gets a route. After the answer "upload" the uploader posts the report to the
    // same path, so sending without a comment takes two requests: a GET and a POST.
    Server.Route("GET", ReportPath, LoopbackHttp::TRoute::Status("200 OK", "upload"));
  }
  void TearDown() override { TWebClient::SetLoopbackHttpAllowed(false); }
  TErrorFormSending Sending() { return {Uploaders, Server.Base(), nullptr}; }
  static TErrorReportData Full() {
    TErrorReportData report = TErrorReportData::Create(ID, QStringLiteral("It broke"));
    report.SystemInfo->append(QStringLiteral("Error Report ID:        ") + ID);
    report.StackTrace->append(QStringLiteral("velmira [velmira+0x00000010] Run"));
    return report;
  }
  // Runs the window modally and lets act play the user inside its loop.
  static int Run(TErrorForm& form, const std::function<void()>& act) {
    // act runs in the first turn of the loop inside exec(). It has to close the form itself, or
    // exec() would not return.
    QTimer::singleShot(0, &form, act);
    return form.exec();
  }
  // Keeps the order of arrival, so a test can check which POST came first; the GET requests are
  // left out.
  QList<QByteArray> Posted() const {
    QList<QByteArray> paths;
    for (const LoopbackHttp::TRequest& request : Server.Requests())
      if (request.Method == "POST")
        paths << request.Path;
    return paths;
  }

  LoopbackHttp::TServer Server;
  std::shared_ptr<TLoopbackUploaders> Uploaders = std::make_shared<TLoopbackUploaders>();
};

TEST_F(ErrorWindow, AFullReportStacksItsPartsAndOffersToSendIt) {
  TErrorForm form(nullptr, Sending());
  form.SetErrorReport(Full());
  form.SetErrorMsg(QStringLiteral("It broke"));
  int height = 0;
  Run(form, [&] {
    // Read while the window is open, when its height has been fitted to the parts it shows.
    height = form.height();
    form.reject();
  });
  const auto top = [&](const char* name) { return form.findChild<QWidget*>(QString::fromLatin1(name))->y(); };
  // The tops add up downwards: 68, then 68 + 58 = 126, 126 + 58 = 184 and 184 + 128 = 312. Both
  // buttons sit at 490, and the window ends 30 below that, at 520.
  EXPECT_EQ(top("ReportLayout"), 68);
  EXPECT_EQ(top("DetailsLayout"), 126);
  EXPECT_EQ(top("CommentsLayout"), 184);
  EXPECT_EQ(top("DataLayout"), 312);
  EXPECT_EQ(form.OkButton()->y(), 490);
  EXPECT_EQ(form.CancelButton()->y(), 490);
  EXPECT_EQ(height, 520);
  EXPECT_EQ(form.OkButton()->text(), QStringLiteral("Send Error Report"));
  EXPECT_TRUE(form.IsSendButton());
  EXPECT_FALSE(form.CancelButton()->isHidden());
  EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("Do not send"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one. Both flags must be off on both buttons, so that no key press meant for the text sends or
  // drops the report.
  EXPECT_FALSE(form.OkButton()->isDefault() || form.OkButton()->autoDefault());
  EXPECT_FALSE(form.CancelButton()->isDefault() || form.CancelButton()->autoDefault());
  EXPECT_EQ(Uploaders->Made, 0) << "closing sends nothing";
}

TEST_F(ErrorWindow, ABareReportShowsTheMessageAndCommentBoxAndItsOkSendsNothing) {
  TErrorForm form(nullptr, Sending());
  form.SetErrorReport(TErrorReportData::Create(QStringLiteral("It broke")));
  int height = 0;
  const int result = Run(form, [&] {
    height = form.height();
    form.OkButton()->click();
  });
  // The result is Accepted here too, so it does not tell a caller whether a report was sent; the
  // count and the server's empty list do.
  EXPECT_EQ(result, QDialog::Accepted);
  // Without the report part the others move up by its 58: details from 126 to 68, comments from
  // 184 to 126. No room is kept for the data part, so the button comes at 274, and 274 + 30 gives
  // the height of 304.
  EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("DetailsLayout"))->y(), 68);
  EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("CommentsLayout"))->y(), 126);
  EXPECT_EQ(form.OkButton()->y(), 274);
  EXPECT_EQ(height, 304);
  EXPECT_EQ(form.OkButton()->text(), QStringLiteral("OK"));
  EXPECT_TRUE(form.CancelButton()->isHidden());
  EXPECT_EQ(Uploaders->Made, 0);
  EXPECT_TRUE(Server.Requests().isEmpty());
}

TEST_F(ErrorWindow, WithoutAServiceTheReportIsShownButNothingOffersToSend) {
  // Two ways to have no service: a factory without an address, then an address without a factory.
  // Either one missing is enough to take away the offer to send and the comment box.
  for (const QString& address : {QString(), QStringLiteral("http://reports.example/v5/api")}) {
    TErrorFormSending sending{Uploaders, address, nullptr};
    // The access hands on only an allowed address; the window trusts what it gets but no more.
    if (!address.isEmpty())
      sending.Uploaders = nullptr;
    TErrorForm form(nullptr, sending);
    form.SetErrorReport(Full());
    EXPECT_TRUE(form.IsReportShown());
    EXPECT_FALSE(form.IsSendButton());
    EXPECT_EQ(form.OkButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(form.CancelButton()->isHidden());
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("CommentsLayout"))->isHidden());
    EXPECT_EQ(Run(form, [&] { form.OkButton()->click(); }), QDialog::Accepted);
  }
  EXPECT_EQ(Uploaders->Made, 0);
}

TEST_F(ErrorWindow, EnterWritesInTheCommentEscapeSendsNothingAndOnlyTheClickSends) {
  {
    TErrorForm form(nullptr, Sending());
    form.SetErrorReport(Full());
    bool focused = false, openAfterEnter = false;
    const int result = Run(form, [&] {
      // focusWidget() of the form names the child that would get the keys, even if the test's
      // window is not the active one on the desktop.
      focused = form.focusWidget() == form.CommentsEdit();
      QTest::keyClicks(form.CommentsEdit(), QStringLiteral("first"));
      QTest::keyClick(form.CommentsEdit(), Qt::Key_Return);
      // Enter must end up as a line break in the text and leave the window open; the text checked
      // below ends with that break.
      openAfterEnter = form.isVisible();
      QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_TRUE(focused);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(form.CommentsEdit()->toPlainText(), QStringLiteral("first\n"));
    EXPECT_EQ(result, QDialog::Rejected);
  }
  // Escape drops the report even though a comment had been typed.
  EXPECT_EQ(Uploaders->Made, 0);
  TErrorForm form(nullptr, Sending());
  form.SetErrorReport(Full());
  const int result = Run(form, [&] {
    // The spaces at both ends are there to be cut off; the decoded text below has none.
    form.CommentsEdit()->setPlainText(QStringLiteral("  It happened while painting.  "));
    form.OkButton()->click();
  });
  EXPECT_EQ(result, QDialog::Accepted);
  // The comment is a request of its own and follows the report it belongs to.
  EXPECT_EQ(Posted(), (QList<QByteArray>{ReportPath, CommentPath}));
  const QList<LoopbackHttp::TRequest> requests = Server.Requests();
  // The comment travels as Base64 in the first part of the last request. value(0) yields an empty
  // part if there is none, so the check fails instead of reading past the list.
  EXPECT_EQ(QByteArray::fromBase64(requests.last().Parts.value(0).Body), QByteArray("It happened while painting."));
}

TEST_F(ErrorWindow, TheScreenshotGoesOnlyWhenTheUserTickedItsBox) {
  QTemporaryDir folder;
  TErrorReportData report = Full();
  report.Screenshot = folder.filePath(QStringLiteral("shot.jpg"));
  QImage shot(64, 48, QImage::Format_RGB32);
  shot.fill(Qt::darkCyan);
  ASSERT_TRUE(shot.save(report.Screenshot, "JPG"));
  for (const bool tick : {false, true}) {
    // The server keeps the requests of both rounds, so this marks where the current round begins.
    const qsizetype before = Server.Requests().size();
    TErrorForm form(nullptr, Sending());
    form.SetErrorReport(report);
    // Both start with the value that fails the checks, so a callback that never ran would be
    // noticed.
    bool shown = false, ticked = true;
    Run(form, [&] {
      shown = form.ScreenshotBox()->isVisible() && !form.ScreenshotBox()->icon().isNull();
      ticked = form.ScreenshotBox()->isChecked();
      form.ScreenshotBox()->setChecked(tick);
      form.OkButton()->click();
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ticked) << "off until the user ticks it";
    const QList<LoopbackHttp::TRequest> requests = Server.Requests().mid(before);
    // No comment is written, so only the GET and the POST of the report are expected. The test
    // stops here on another number, as the next lines index into the list.
    ASSERT_EQ(requests.size(), 2);
    ASSERT_EQ(requests[1].Parts.size(), 2);
    // The byte at offset 13 holds the number of blocks: 1 without the screenshot, 2 with it. The
    // request has two parts either way, so the picture travels inside this file and not as a part
    // of its own.
    EXPECT_EQ(int(uint8_t(requests[1].Parts[0].Body[13])), tick ? 2 : 1) << "blocks in the file";
  }
}

TEST_F(ErrorWindow, AFailedUploadClosesTheWindowAsASentOneDoes) {
  QString closed;
  {
    // The server lives just long enough to give its address. After this scope nothing listens
    // there, so the upload cannot connect.
    LoopbackHttp::TServer gone;
    closed = gone.Base();
  }
  TErrorForm form(nullptr, {Uploaders, closed, nullptr});
  form.SetErrorReport(Full());
  EXPECT_EQ(Run(form, [&] { form.OkButton()->click(); }), QDialog::Accepted);
  // One uploader was made, so the upload was really tried and its failure did not keep the window
  // open.
  EXPECT_EQ(Uploaders->Made, 1);
}

} // namespace ErrorFormTests
