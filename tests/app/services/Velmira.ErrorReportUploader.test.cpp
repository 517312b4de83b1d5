/*
 * Tests the sending of comments, from the address and the base64 text up to the raw HTTP request
 * that a loopback service receives. Refusals, a missing service and blank input must all answer
 * false, and blank input must not reach the service at all. The last test takes the long way: the
 * feedback command reads the address from the preferences, gets its uploader from the factory and
 * posts to the service.
 */
#include "app/services/Velmira.ErrorReportUploader.h"

#include "commands/Velmira.Command.SendFeedback.h"
#include "tests/app/TestApplication.h"
#include "tests/app/services/LogLines.h"
#include "app/services/Velmira.WebClient.h"
#include "tests/support/Velmira.LoopbackReportService.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QHostAddress>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

// The loopback service; the uploader waits for its answer in an event loop, which needs the
// application object.
class TReportServiceStandIn {
public:
  explicit TReportServiceStandIn(QByteArray statusLine = "200 OK") : FService(std::move(statusLine)) {
    // Checked at once, so that a service that could not listen shows up here and not as a puzzling
    // failed upload.
    EXPECT_TRUE(FService.Listening());
  }
  QString Base() const { return FService.Base(); }
  const QList<QByteArray>& Requests() const { return FService.Requests; }

private:
  // Members are initialised in the order of their declaration, so this one has to stay above the
  // service for the application object to exist first.
  QApplication& FApplication = TestApplication();
  TLoopbackReportService FService;
};

// The uploader reaches the loopback service over plain http by the tests' switch alone.
class ErrorReportUploader : public testing::Test {
protected:
  void SetUp() override { TWebClient::SetLoopbackHttpAllowed(true); }
  void TearDown() override { TWebClient::SetLoopbackHttpAllowed(false); }
};

const QString Version = QStringLiteral("1.2.3.45");

// Cuts before the blank line, so the last header loses its CR LF. A check that ends in CR LF
// therefore cannot match a header in last place.
QByteArray HeadOf(const QByteArray& request) { return request.left(request.indexOf("\r\n\r\n")); }

// An http or https base gives an address, with the ID in lower case: ABC-12 becomes abc-12. An
// empty base, another scheme or none at all gives an empty QUrl, which is what the empty expected
// text stands for.
TEST_F(ErrorReportUploader, TheCommentAddressDropsTrailingSlashesAndTakesWebAddressesOnly) {
  const struct {
    const char* Base;
    const char* ID;
    const char* Expected;
  } cases[] = {
      {"https://reports.example/v5/api", "generic", "https://reports.example/v5/api/comment/velmira/1.2.3.45/generic"},
      {"https://reports.example/v5/api//", "ABC-12", "https://reports.example/v5/api/comment/velmira/1.2.3.45/abc-12"},
      {"http://127.0.0.1:8080/v5/api/", "generic", "http://127.0.0.1:8080/v5/api/comment/velmira/1.2.3.45/generic"},
      {"", "generic", ""},
      {"file:///etc/v5/api", "generic", ""},
      {"ftp://reports.example/v5/api", "generic", ""},
      {"reports.example/v5/api", "generic", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TErrorReportUploader(QString::fromLatin1(c.Base), Version).CommentAddress(QString::fromLatin1(c.ID)),
              QUrl(QString::fromLatin1(c.Expected)))
        << c.Base;
}

TEST_F(ErrorReportUploader, EncodesTextAsBase64InLinesOf76) {
  // The word is 7 bytes in UTF-8, which makes 12 base64 characters including two of padding.
  EXPECT_EQ(TErrorReportUploader::EncodeText(QStringLiteral("Grüße")), QByteArray("R3LDvMOfZQ=="));
  EXPECT_EQ(TErrorReportUploader::EncodeText(QString()), QByteArray());
  // 100 bytes encode to 136 characters: one full line of 76, then one of 60. The break stands only
  // between lines, so splitting at LF gives two parts and not a third, empty one.
  const QByteArray lines = TErrorReportUploader::EncodeText(QString(100, QLatin1Char('a')));
  const QList<QByteArray> parts = lines.split('\n');
  ASSERT_EQ(parts.size(), 2);
  EXPECT_EQ(parts[0].size(), 77) << "76 characters and the CR";
  EXPECT_TRUE(parts[0].endsWith('\r'));
  EXPECT_EQ(parts[1], QByteArray(QByteArray(100, 'a').toBase64().mid(76)));
  EXPECT_EQ(QByteArray::fromBase64(QByteArray(lines).replace("\r\n", "")), QByteArray(100, 'a'));
}

TEST_F(ErrorReportUploader, PostsTheTrimmedCommentAsTheTextFieldWithoutCaching) {
  TReportServiceStandIn service;
  TLogLines log;
  // The added slash must not appear doubled in the request line checked below.
  TErrorReportUploader uploader(service.Base() + QStringLiteral("/"), Version);
  EXPECT_TRUE(uploader.AddComment(QStringLiteral("generic"), QStringLiteral("  Lovely brushes.\r\n")));
  ASSERT_EQ(service.Requests().size(), 1);
  const QByteArray request = service.Requests()[0];
  const QByteArray head = HeadOf(request);
  EXPECT_TRUE(head.startsWith("POST /v5/api/comment/velmira/1.2.3.45/generic HTTP/1.1\r\n")) << head.toStdString();
  // Header names ignore case, so most of them are looked up in a lowered copy. The User-Agent line
  // is compared as sent.
  const QByteArray lowerHead = head.toLower();
  EXPECT_TRUE(lowerHead.contains("\r\ncache-control: no-cache\r\n")) << head.toStdString();
  EXPECT_TRUE(lowerHead.contains("\r\npragma: no-cache\r\n")) << head.toStdString();
  EXPECT_TRUE(head.contains("\r\nUser-Agent: Velmira/1.2.3.45\r\n")) << head.toStdString();
  EXPECT_TRUE(lowerHead.contains("multipart/form-data")) << head.toStdString();
  // The 4 skips the CR LF CR LF that ends the head.
  const QByteArray body = request.mid(head.size() + 4);
  EXPECT_TRUE(body.toLower().contains("content-disposition: form-data; name=\"text\"\r\n")) << body.toStdString();
  // The trimmed comment has 15 bytes and so 20 base64 characters, short enough to stay on one
  // line.
  EXPECT_TRUE(body.contains("\r\n\r\n" + QByteArray("Lovely brushes.").toBase64() + "\r\n")) << body.toStdString();
  EXPECT_TRUE(log.Contains(QStringLiteral("{TErrorReportUploader} Comment successfully added"))) << log.Lines().join('\n').toStdString();
}

TEST_F(ErrorReportUploader, ARefusalOrNoServiceAnswersFalseAndIsLogged) {
  {
    TReportServiceStandIn service("500 Internal Server Error");
    TLogLines log;
    EXPECT_FALSE(TErrorReportUploader(service.Base(), Version).AddComment(QStringLiteral("generic"), QStringLiteral("x")));
    // A refused comment is sent once and not tried again.
    EXPECT_EQ(service.Requests().size(), 1);
    EXPECT_TRUE(log.Contains(QStringLiteral("{TErrorReportUploader} Adding comment failed: 500 (Internal Server Error)")))
        << log.Lines().join('\n').toStdString();
  }
  QString closedBase;
  {
    TReportServiceStandIn gone;
    // Taken while the service still lives. After the scope the address leads nowhere, so the
    // request fails without any HTTP status and is logged with other words than a refusal.
    closedBase = gone.Base();
  }
  TLogLines log;
  EXPECT_FALSE(TErrorReportUploader(closedBase, Version).AddComment(QStringLiteral("generic"), QStringLiteral("x")));
  EXPECT_EQ(log.Lines().filter(QStringLiteral("Failed to add comment")).size(), 1) << log.Lines().join('\n').toStdString();
}

TEST_F(ErrorReportUploader, SendsNothingForABlankIDOrCommentOrAnAddressThatIsNoWebAddress) {
  TReportServiceStandIn service;
  TErrorReportUploader uploader(service.Base(), Version);
  // A missing ID, an ID of blanks only and a comment that is empty after trimming are each turned
  // down before a request is made.
  EXPECT_FALSE(uploader.AddComment(QString(), QStringLiteral("x")));
  EXPECT_FALSE(uploader.AddComment(QStringLiteral(" \t"), QStringLiteral("x")));
  EXPECT_FALSE(uploader.AddComment(QStringLiteral("generic"), QStringLiteral(" \r\n ")));
  // The capture starts after the blank cases, so the single line counted below belongs to the file
  // address.
  TLogLines log;
  EXPECT_FALSE(TErrorReportUploader(QStringLiteral("file:///tmp/v5/api"), Version)
                   .AddComment(QStringLiteral("generic"), QStringLiteral("x")));
  EXPECT_EQ(log.Lines().filter(QStringLiteral("Failed to add comment")).size(), 1);
  EXPECT_TRUE(service.Requests().isEmpty());
}

class TUploaderProductInfo : public IProductInfo {
public:
  QString Name() override { return QStringLiteral("Velmira"); }
  int32_t VersionMajor() override { return 1; }
  int32_t VersionMinor() override { return 2; }
  int32_t VersionRelease() override { return 3; }
  // Inside the class the plain name means this method, so :: is needed to reach the constant.
  QString Version() override { return ::Version; }
};

class TUploaderPreferences : public IPreferences {
public:
  explicit TUploaderPreferences(QString address) : FAddress(std::move(address)) {}
  bool LoadFrom(const QString&) override { return false; }
  bool SaveTo(const QString&) override { return false; }
  // Only the service address has a value and every other entry answers with an empty variant, so
  // the request can reach the service only through this setting.
  TVariantValue GetValue(TPreferencesEntry entry) const override {
    return entry == TPreferencesEntry::ReportServiceAddress ? TVariantValue(FAddress) : TVariantValue();
  }
  void SetValue(TPreferencesEntry, const TVariantValue&) override {}

private:
  QString FAddress;
};

// Feedback reaches the service that the preferences name, under the generic report ID.
TEST_F(ErrorReportUploader, FeedbackGoesToTheServiceTheSettingNames) {
  TReportServiceStandIn service;
  // The command and the factory share one product info, so the version in the message text and the
  // one in the address come from the same source.
  const auto productInfo = std::make_shared<TUploaderProductInfo>();
  TSendFeedbackCommand command(std::make_shared<TStandInLocalization>(), std::make_shared<TQuietProgress>(),
                               productInfo, std::make_shared<TUploaderPreferences>(service.Base()),
                               std::make_shared<TErrorReportUploaderFactory>(productInfo));
  EXPECT_TRUE(command.Execute(nullptr, std::make_shared<TSendFeedbackCommandParameter>(TSendFeedbackReason::Feedback,
                                                                                       QStringLiteral(" Thanks! "))));
  ASSERT_EQ(service.Requests().size(), 1);
  EXPECT_TRUE(service.Requests()[0].startsWith("POST /v5/api/comment/velmira/1.2.3.45/generic HTTP/1.1\r\n"));
  // The system name differs between machines, so the expected text asks QSysInfo at run time.
  // Thanks! has lost the blanks it was given with.
  const QString sent = QStringLiteral("Reason: Feedback\r\nVersion: 1.2.3.45\r\nOS: ") + QSysInfo::prettyProductName() +
                       QStringLiteral("\r\n\r\nThanks!");
  // Compares the encoded form, line breaks included, because the raw request holds the text just
  // as EncodeText gives it.
  EXPECT_TRUE(service.Requests()[0].contains(TErrorReportUploader::EncodeText(sent)));
}

} // namespace
