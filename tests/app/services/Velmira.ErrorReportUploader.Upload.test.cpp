/*
 * Runs the uploader against a loopback HTTP server and checks what reaches the server, what the
 * caller gets back and what is logged. Sending a report takes two steps: a GET asks whether the
 * service wants it, and only a yes leads to the POST with the report file and the message. The
 * fixture permits plain HTTP around each test and checks afterwards that no temporary report file
 * remains. Further tests cover comments, the masking of personal names and the shortening of
 * logged answers.
 */
#include "app/services/Velmira.ErrorReportUploader.h"

#include "app/services/Velmira.WebClient.h"
#include "commands/Velmira.Command.SendFeedback.h"
#include "tests/app/TestApplication.h"
#include "tests/app/services/LogLines.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ReportUploadTests {

using LoopbackHttp::TRoute;

const QString Version = QStringLiteral("1.2.3.45");
const QString ReportID = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
// The ID stands here in lower case while ReportID is in upper case, so every match on this path
// also shows that the uploader lowers it.
const QByteArray ReportPath = "/v5/api/report/velmira/1.2.3.45/0123456789abcdef0123456789abcdef";

QStringList ReportFilesLeft() {
  return QDir::temp().entryList({QStringLiteral("velmira-report-*")}, QDir::Files);
}

class ReportUpload : public testing::Test {
protected:
  void SetUp() override {
    // The application object has to exist before an upload, which waits for its answer in an event
    // loop.
    TestApplication();
    TWebClient::SetLoopbackHttpAllowed(true);
    // Files from earlier runs may already lie in the temporary folder, so TearDown compares with
    // this list and does not expect an empty one.
    FilesBefore = ReportFilesLeft();
  }
  void TearDown() override {
    // The switch is static and would otherwise stay on for later tests in the same process.
    TWebClient::SetLoopbackHttpAllowed(false);
    EXPECT_EQ(ReportFilesLeft(), FilesBefore) << "a report file was left behind";
  }
  static TErrorReportData Report(const QString& msg = QStringLiteral("Access violation")) {
    TErrorReportData report = TErrorReportData::Create(ReportID, msg);
    report.SystemInfo->append(QStringLiteral("Velmira 1.2.3.45"));
    report.StackTrace->append(QStringLiteral("[main]"));
    return report;
  }
  // Sets the personal names before sending, so every report in these tests goes through masking. A
  // test passes a time limit only where the server's answer might never complete.
  bool Upload(const QString& base, const TErrorReportData& report, int totalTimeoutMs = 0) {
    TErrorReportUploader uploader(base, Version, totalTimeoutMs);
    uploader.SetPersonalNames(QStringLiteral("ada"), QStringLiteral("/home/ada"));
    return uploader.NewReport(report);
  }
  QStringList FilesBefore;
};

TEST_F(ReportUpload, AsksFirstThenPostsTheFileAndTheMessageInThatOrder) {
  // A base with and without a trailing slash must lead to the same request path.
  for (const QString& tail : {QString(), QStringLiteral("/")}) {
    LoopbackHttp::TServer server;
    // The yes is found within a longer answer and in any letter case. The route names no method,
    // so it answers both the GET and the POST.
    server.Route(ReportPath, TRoute::Status("200 OK", "Please UPLOAD"));
    TLogLines log;
    EXPECT_TRUE(Upload(server.Base() + tail, Report(QStringLiteral("Failed to open /home/ada/paint.vmd"))))
        << log.Lines().join('\n').toStdString();
    const QList<LoopbackHttp::TRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].Method, QByteArray("GET"));
    EXPECT_EQ(requests[0].Path, ReportPath);
    EXPECT_EQ(requests[0].Header("User-Agent"), QByteArray("Velmira/1.2.3.45"));
    EXPECT_EQ(requests[0].Header("Cache-Control"), QByteArray("no-cache"));
    EXPECT_EQ(requests[0].Header("Pragma"), QByteArray("no-cache"));
    EXPECT_EQ(requests[1].Method, QByteArray("POST"));
    EXPECT_EQ(requests[1].Path, ReportPath);
    ASSERT_EQ(requests[1].Parts.size(), 2);
    EXPECT_EQ(requests[1].Parts[0].Name, QByteArray("ErrorReport"));
    EXPECT_EQ(requests[1].Parts[0].ContentType, QByteArray("application/vmerr"));
    EXPECT_TRUE(requests[1].Parts[0].FileName.startsWith("velmira-report-"));
    // The length is given because the literal holds a NUL, at which the plain constructor would
    // stop.
    EXPECT_TRUE(requests[1].Parts[0].Body.startsWith(QByteArray("VER\x01\x00", 5)));
    EXPECT_EQ(requests[1].Parts[1].Name, QByteArray("error"));
    // The message travels as base64, and the home folder in it has become ~ before encoding.
    EXPECT_EQ(QByteArray::fromBase64(requests[1].Parts[1].Body), QByteArray("Failed to open ~/paint.vmd"));
    EXPECT_TRUE(log.Contains(QStringLiteral("{TErrorReportUploader} Report successfully uploaded")));
    EXPECT_TRUE(log.Contains(QStringLiteral("{TErrorReportUploader} Report Url: ") + server.Base() +
                             QStringLiteral("/report/velmira/1.2.3.45/0123456789abcdef0123456789abcdef")));
  }
}

TEST_F(ReportUpload, OnlyAYesFromTheServiceLetsTheUploadGoOn) {
  const struct {
    TRoute Get;
    TRoute Post;
    bool Result;
    // One request means that the uploader stopped after the question, two that it went on to post.
    // The 404 case carries the word upload in its body and still stops at one, so the status
    // counts as well as the text.
    int Requests;
    const char* Logged;
  } cases[] = {
      {TRoute::Status("200 OK", "upload"), TRoute::Status("200 OK"), true, 2, "Report successfully uploaded"},
      {TRoute::Status("200 OK", "no thanks"), TRoute::Status("200 OK"), false, 1, "Server response: no thanks"},
      {TRoute::Status("404 Not Found", "upload"), TRoute::Status("200 OK"), false, 1,
       "Unexpected server response: 404 (Not Found)"},
      {TRoute::Status("200 OK", "upload"), TRoute::Status("500 Internal Server Error"), false, 2,
       "Report upload failed: 500 (Internal Server Error)"},
  };
  for (const auto& c : cases) {
    LoopbackHttp::TServer server;
    server.Route("GET", ReportPath, c.Get);
    server.Route("POST", ReportPath, c.Post);
    TLogLines log;
    const bool result = Upload(server.Base(), Report());
    EXPECT_EQ(result, c.Result) << c.Logged;
    EXPECT_EQ(server.Requests().size(), c.Requests) << c.Logged;
    EXPECT_TRUE(log.Contains(QStringLiteral("{TErrorReportUploader} ") + QString::fromLatin1(c.Logged)))
        << log.Lines().join('\n').toStdString();
  }
}

TEST_F(ReportUpload, FollowsARedirectAndFailsCleanlyWithoutAService) {
  LoopbackHttp::TServer server;
  // The old path only redirects, so the upload can succeed only if the client follows it to
  // ReportPath.
  server.Route("/old/api/report/velmira/1.2.3.45/0123456789abcdef0123456789abcdef",
               TRoute::Redirect(server.Base().toLatin1() + "/report/velmira/1.2.3.45/0123456789abcdef0123456789abcdef"));
  server.Route(ReportPath, TRoute::Status("200 OK", "upload"));
  EXPECT_TRUE(Upload(server.Base(QStringLiteral("/old/api")), Report()));
  QString closed;
  {
    // The server ends with this scope, which leaves an address where nobody listens any more.
    LoopbackHttp::TServer gone;
    closed = gone.Base();
  }
  TLogLines log;
  EXPECT_FALSE(Upload(closed, Report()));
  EXPECT_EQ(log.Lines().filter(QStringLiteral("Failed to upload report")).size(), 1) << log.Lines().join('\n').toStdString();
}

TEST_F(ReportUpload, ABrokenAnswerToTheQuestionUploadsNothing) {
  // In order: a chunk size that is no hex number, an answer without a status line, a yes followed
  // by a NUL, a huge body, a dropped connection and a redirect to a file address. The first three
  // contain the word upload, so a lenient reader would take them for a yes.
  const TRoute answers[] = {
      TRoute::Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nupload\r\n0\r\n\r\n"),
      TRoute::Raw("upload upload upload\r\n\r\n"),
      TRoute::Status("200 OK", QByteArray("upload\0", 7)),
      TRoute::Oversize(100'000'000),
      TRoute::Reset(),
      TRoute::Redirect("file:///etc/passwd"),
  };
  for (const TRoute& answer : answers) {
    LoopbackHttp::TServer server;
    server.Route("GET", ReportPath, answer);
    EXPECT_FALSE(Upload(server.Base(), Report(), 3000));
    // Qt may ask again after a broken answer; it never posts.
    for (const LoopbackHttp::TRequest& request : server.Requests())
      EXPECT_EQ(request.Method, QByteArray("GET"));
  }
}

TEST_F(ReportUpload, FeedbackGoesAsOneTextPartAndARefusalAnswersFalse) {
  const QString message =
      TSendFeedbackCommand::Message(TSendFeedbackReason::Problem, QStringLiteral("V"), QStringLiteral("O"),
                                    QStringLiteral("  Content \r\n"));
  LoopbackHttp::TServer server;
  const QByteArray path = "/v5/api/comment/velmira/1.2.3.45/generic";
  TErrorReportUploader uploader(server.Base(), Version);
  // No route is set yet, so the server's default answer has to count as success. The blanks and
  // line end around Content are gone in the text that arrives.
  EXPECT_TRUE(uploader.AddComment(QStringLiteral("generic"), message));
  ASSERT_EQ(server.Requests().size(), 1);
  EXPECT_EQ(server.Requests()[0].Path, path);
  ASSERT_EQ(server.Requests()[0].Parts.size(), 1);
  EXPECT_EQ(server.Requests()[0].Parts[0].Name, QByteArray("text"));
  EXPECT_EQ(QByteArray::fromBase64(server.Requests()[0].Parts[0].Body),
            QByteArray("Reason: Problem\r\nVersion: V\r\nOS: O\r\n\r\nContent"));
  // The longest text the dialog takes goes whole.
  const QString longest(32768, u'w');
  EXPECT_TRUE(uploader.AddComment(QStringLiteral("generic"), longest));
  // The encoded text arrives broken into lines. By default fromBase64 skips characters outside its
  // alphabet, so the line ends need no removal here.
  EXPECT_EQ(QByteArray::fromBase64(server.Requests().last().Parts.value(0).Body), longest.toUtf8());
  // From here on the same path refuses, and the same uploader has to report it.
  server.Route(path, TRoute::Status("500 Internal Server Error"));
  TLogLines log;
  EXPECT_FALSE(uploader.AddComment(QStringLiteral("generic"), message));
  EXPECT_TRUE(log.Contains(QStringLiteral("{TErrorReportUploader} Adding comment failed: 500 (Internal Server Error)")));
}

TEST_F(ReportUpload, MasksTheLoginNameAndHomeFolderInTheReportAndComments) {
  // The name is replaced only as a whole word: adam stays, while the dot in ada.vmd ends the word.
  // The home folder has to be replaced before the name, otherwise /home/ada/x would turn into
  // /home/<user>/x and no longer match. Its trailing slash makes no difference to the result.
  EXPECT_EQ(TErrorReportUploader::MaskPersonal(QStringLiteral("User: ada, /home/ada/x, adam, ada.vmd"),
                                               QStringLiteral("ada"), QStringLiteral("/home/ada/")),
            QStringLiteral("User: <user>, ~/x, adam, <user>.vmd"));
  // An empty name and a root home folder mask nothing. Otherwise the slash at the start of any
  // path would count as the home folder.
  EXPECT_EQ(TErrorReportUploader::MaskPersonal(QStringLiteral("/x"), QString(), QStringLiteral("/")), QStringLiteral("/x"));
  LoopbackHttp::TServer server;
  TErrorReportUploader uploader(server.Base(), Version);
  uploader.SetPersonalNames(QStringLiteral("ada"), QStringLiteral("/home/ada"));
  EXPECT_TRUE(uploader.AddComment(ReportID, QStringLiteral(" I am ada, see /home/ada/a.vmd ")));
  ASSERT_EQ(server.Requests().size(), 1);
  ASSERT_EQ(server.Requests()[0].Parts.size(), 1);
  EXPECT_EQ(QByteArray::fromBase64(server.Requests()[0].Parts[0].Body), QByteArray("I am <user>, see ~/a.vmd"));
}

TEST_F(ReportUpload, LogsAtMostOneKibibyteOfAnAnswerEscaped) {
  // Control characters become \x and two hex digits, so an answer cannot start a new log line or
  // send terminal codes. The backslash is doubled to keep such an escape apart from the same text
  // in the answer.
  EXPECT_EQ(TErrorReportUploader::LoggedAnswer(QStringLiteral("a\r\n\x1b[31m\\")), QStringLiteral("a\\x0d\\x0a\\x1b[31m\\\\"));
  // The cut comes after 1024 characters and the dots are added to that, so 5000 characters leave
  // 1027.
  EXPECT_EQ(TErrorReportUploader::LoggedAnswer(QString(5000, u'x')), QString(1024, u'x') + QStringLiteral("..."));
}

TEST_F(ReportUpload, AScreenshotGoneAfterTheReportWasMadeLeavesItsBlockOut) {
  QTemporaryDir folder;
  TErrorReportData report = Report();
  report.Screenshot = folder.filePath(QStringLiteral("shot.jpg"));
  QFile shot(report.Screenshot);
  ASSERT_TRUE(shot.open(QIODevice::WriteOnly));
  shot.write(QByteArray(100, 'j'));
  shot.close();
  EXPECT_TRUE(report.HasContent(TErrorReportDataContent::Screenshot));
  // The file vanishes between making the report and sending it, so the uploader meets a path that
  // named a real screenshot a moment ago.
  QFile::remove(report.Screenshot);
  LoopbackHttp::TServer server;
  server.Route(ReportPath, TRoute::Status("200 OK", "upload"));
  EXPECT_TRUE(Upload(server.Base(), report));
  ASSERT_EQ(server.Requests().size(), 2);
  ASSERT_EQ(server.Requests()[1].Parts.size(), 2);
  // Byte 13 of the report file is its block count: only the text block is left, and the upload
  // still succeeds.
  EXPECT_EQ(server.Requests()[1].Parts[0].Body[13], '\x01');
}

} // namespace ReportUploadTests
