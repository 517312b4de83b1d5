/*
 * Runs TWebClient against servers on the loopback address that misbehave on purpose, and checks
 * that a bad answer ends in EVelmiraError instead of a hang or a damaged body. Each test sets up a
 * server, builds a client with short timeouts and sends requests from the same thread. Plain http
 * to the loopback address, the test authorities and the loopback guard are process-wide settings,
 * so the fixture or the test itself puts them back afterwards. The TLS test brings its own small
 * https service.
 */
#include "app/services/Velmira.WebClient.h"

#include "core/base/Core.Exception.h"
#include "tests/Velmira.TestPaths.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <gtest/gtest.h>

#include <functional>

namespace WebClientAnswersTests {

using LoopbackHttp::TRoute;

class WebClientAnswers : public testing::Test {
protected:
  void SetUp() override {
    TestApplication();
    TWebClient::SetLoopbackHttpAllowed(true);
  }
  // Both settings are static and outlive the test; an authority left behind would make a later
  // certificate check pass wrongly.
  void TearDown() override {
    TWebClient::SetLoopbackHttpAllowed(false);
    TWebClient::SetTestCertificateAuthorities({});
  }
};

TEST_F(WebClientAnswers, BadAnswersRaiseWithinTheirTimeouts) {
  LoopbackHttp::TServer server;
  // The chain runs /hop2 to /hop7, which is five redirects. The "six redirects" case enters it
  // through /bad, one hop more, and has to fail; the request further down that starts at /hop2 has
  // to arrive.
  for (int i = 2; i <= 6; ++i)
    server.Route("/hop" + QByteArray::number(i), TRoute::Redirect(server.Base(QStringLiteral("/hop%1").arg(i + 1)).toLatin1()));
  server.Route("/hop7", TRoute::Status("200 OK", "arrived"));
  const struct {
    const char* Name;
    TRoute Route;
  } cases[] = {
      {"100 MB", TRoute::Oversize(100'000'000)},
      {"NUL bytes", TRoute::Status("200 OK", QByteArray("up\0load", 7))},
      {"six redirects", TRoute::Redirect(server.Base(QStringLiteral("/hop2")).toLatin1())},
      {"to file", TRoute::Redirect("file:///etc/passwd")},
      {"to plain http elsewhere", TRoute::Redirect("http://10.0.0.1/v5/api")},
      {"garbage", TRoute::Raw("garbage\r\n\r\nmore garbage")},
      {"one byte a second", TRoute::Slow()},
      {"silence", TRoute::Stall()},
      {"reset", TRoute::Reset()},
  };
  // 400 ms is the longest silence allowed and 1500 ms the limit for a whole request, so a server
  // that keeps sending a little is stopped as well.
  TWebClient client(QStringLiteral("1.0"), 400, 1500);
  for (const auto& c : cases) {
    // The test relies on the newest route for a path replacing the earlier one, so the address
    // stays the same while the answer changes.
    server.Route("/bad", c.Route);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(client.Get(QUrl(server.Base(QStringLiteral("/bad")))), EVelmiraError) << c.Name;
    EXPECT_THROW(client.Post(QUrl(server.Base(QStringLiteral("/bad"))), {{QStringLiteral("text"), "abc"}}), EVelmiraError)
        << c.Name;
    // Get and Post may each use up the total timeout, 2 x 1500 = 3000 ms, which leaves 1500 ms of
    // slack for a slow machine.
    EXPECT_LT(clock.elapsed(), 4500) << c.Name;
  }
  // A chunked answer cut short is refused as a rule; now and then Qt reads the closed connection
  // as the answer's end, and then the answer holds only the bytes that came, never more.
  server.Route("/bad", TRoute::Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc"));
  // Accepts either outcome, an EVelmiraError or exactly "abc". The chunk announces hexadecimal 10,
  // that is 16 bytes, and delivers 3, so any other body would be made up. The exchange is repeated
  // because the outcome may differ from run to run.
  const auto cutShort = [&](const std::function<TWebResponse()>& exchange) {
    try {
      EXPECT_EQ(exchange().Body, QStringLiteral("abc"));
    } catch (const EVelmiraError&) {
    }
  };
  for (int i = 0; i < 20; ++i) {
    cutShort([&] { return client.Get(QUrl(server.Base(QStringLiteral("/bad")))); });
    cutShort([&] { return client.Post(QUrl(server.Base(QStringLiteral("/bad"))), {{QStringLiteral("text"), "abc"}}); });
  }
  // Five redirects are followed.
  const TWebResponse arrived = client.Get(QUrl(server.Base(QStringLiteral("/hop2"))));
  EXPECT_EQ(arrived.StatusCode, 200);
  EXPECT_EQ(arrived.Body, QStringLiteral("arrived"));
  EXPECT_EQ(TWebClient(QStringLiteral("1.0")).TotalTimeoutMs(), 120000);
}

// The limit is inclusive: 65536 bytes are read whole and 65537 raise, so a long answer is never
// silently cut.
TEST_F(WebClientAnswers, AnAnswerUpTo64KiBIsRead) {
  LoopbackHttp::TServer server;
  server.Route("/long", TRoute::Status("200 OK", QByteArray(64 * 1024, 'u')));
  server.Route("/longer", TRoute::Status("200 OK", QByteArray(64 * 1024 + 1, 'u')));
  TWebClient client(QStringLiteral("1.0"), 2000, 4000);
  EXPECT_EQ(client.Get(QUrl(server.Base(QStringLiteral("/long")))).Body.size(), 64 * 1024);
  EXPECT_THROW(client.Get(QUrl(server.Base(QStringLiteral("/longer")))), EVelmiraError);
}

TEST_F(WebClientAnswers, TheIPv6LoopbackIsReachedAndOtherHostsAreRefusedInTheTestRuns) {
  LoopbackHttp::TServer server;
  if (server.ListeningOnIPv6()) {
    EXPECT_EQ(TWebClient(QStringLiteral("1.0"), 2000).Get(QUrl(server.BaseIPv6())).Body, QStringLiteral("ok"));
  }
  // The test runs may have set this variable already, so its value is kept and put back at the
  // end. The checks between are EXPECT ones, which go on after a failure and so still reach the
  // restore.
  const QByteArray before = qgetenv("VELMIRA_NET_LOOPBACK_ONLY");
  qputenv("VELMIRA_NET_LOOPBACK_ONLY", "1");
  EXPECT_FALSE(TWebClient::IsAllowedAddress(QUrl(QStringLiteral("https://reports.example/v5/api"))));
  EXPECT_TRUE(TWebClient::IsAllowedAddress(QUrl(QStringLiteral("https://127.0.0.1:8443/v5/api"))));
  EXPECT_TRUE(TWebClient::IsAllowedAddress(QUrl(QStringLiteral("https://[::1]:8443/v5/api"))));
  // The guard goes by literal loopback addresses; the name localhost is refused even over https.
  EXPECT_FALSE(TWebClient::IsAllowedAddress(QUrl(QStringLiteral("https://localhost/v5/api"))));
  qputenv("VELMIRA_NET_LOOPBACK_ONLY", "0");
  EXPECT_TRUE(TWebClient::IsAllowedAddress(QUrl(QStringLiteral("https://reports.example/v5/api"))));
  // A null value means the variable was not set; writing it back would leave it set but empty.
  if (before.isNull())
    qunsetenv("VELMIRA_NET_LOOPBACK_ONLY");
  else
    qputenv("VELMIRA_NET_LOOPBACK_ONLY", before);
}

// A TLS service with a throwaway certificate for 127.0.0.1 on this thread's event loop.
class TTlsService {
public:
  TTlsService() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The same certificate is presented by the service and later handed to the client as its
    // authority.
    tls.setLocalCertificate(Certificate());
    QFile key(QStringLiteral(VELMIRA_TEST_DATA "/tls/loopback.key"));
    EXPECT_TRUE(key.open(QIODevice::ReadOnly));
    tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    FServer.setSslConfiguration(tls);
    EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost));
    // Waits for this signal and not newConnection, because a QSslServer queues a socket only after
    // its TLS handshake.
    QObject::connect(&FServer, &QTcpServer::pendingConnectionAvailable, [this] {
      while (QTcpSocket* socket = FServer.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
          // The blank line ends the request's headers, and a GET has no body to wait for. The
          // Content-Length of 6 matches "secure", and disconnectFromHost still sends what has been
          // written before it closes.
          if (socket->readAll().contains("\r\n\r\n")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecure");
            socket->disconnectFromHost();
          }
        });
    });
  }
  static QSslCertificate Certificate() {
    QFile file(QStringLiteral(VELMIRA_TEST_DATA "/tls/loopback.crt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QSslCertificate(&file);
  }
  QUrl Address() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/v5/api").arg(FServer.serverPort())); }

private:
  QSslServer FServer;
};

TEST_F(WebClientAnswers, HttpsIsVerifiedAgainstTheTrustedAuthorities) {
  if (!QSslSocket::supportsSsl())
    GTEST_SKIP() << "no TLS backend";
  TTlsService service;
  TWebClient client(QStringLiteral("1.0"), 3000, 5000);
  EXPECT_THROW(client.Get(service.Address()), EVelmiraError);
  // The client already exists at this point, so this also checks that authorities are picked up
  // for each request and not just at construction.
  TWebClient::SetTestCertificateAuthorities({TTlsService::Certificate()});
  EXPECT_EQ(client.Get(service.Address()).Body, QStringLiteral("secure"));
}

} // namespace WebClientAnswersTests
