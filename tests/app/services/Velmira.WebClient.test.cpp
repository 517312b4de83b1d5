#include "app/services/Velmira.WebClient.h"

#include "core/base/Core.Exception.h"
#include "tests/app/TestApplication.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A service on the loopback address that takes connections and requests and never answers.
class TSilentServiceStandIn {
public:
  TSilentServiceStandIn() {
    EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost));
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
      // One signal can stand for several waiting connections, so the queue is emptied each time.
      while (QTcpSocket* socket = FServer.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Received += socket->readAll(); });
    });
  }
  QUrl Address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/v5/api").arg(FServer.serverPort())); }
  // Collects the bytes of all connections in order of arrival, so a GET followed by a POST ends up
  // in one buffer.
  QByteArray Received;

private:
  // Members are initialized in the order they are declared, so the application exists before the
  // server that needs it. Keep this line above FServer.
  QApplication& FApplication = TestApplication();
  QTcpServer FServer;
};

// Plain http to the loopback address is the tests' alone, and only while they ask for it.
class WebClient : public testing::Test {
protected:
  void SetUp() override { TWebClient::SetLoopbackHttpAllowed(true); }
  void TearDown() override {
    TWebClient::SetLoopbackHttpAllowed(false);
    TWebClient::SetRequestObserver({});
  }
};

TEST_F(WebClient, AServiceThatNeverAnswersEndsTheRequestAfterTheTransferTimeout) {
  EXPECT_EQ(TWebClient(QStringLiteral("1.0")).TransferTimeoutMs(), 30000);
  TSilentServiceStandIn service;
  TWebClient client(QStringLiteral("1.0"), 200);
  // Checks the message as well as the exception, since other failures raise EVelmiraError too. The
  // 200 ms given to the client must read as 0.2 seconds, and the host is named without port or
  // path.
  const auto expectTimeout = [&](const std::function<void()>& request) {
    try {
      request();
      ADD_FAILURE() << "the request returned without an answer";
    } catch (const EVelmiraError& error) {
      EXPECT_EQ(error.Message(), QStringLiteral("The web service at 127.0.0.1 sent nothing for 0.2 seconds"));
    }
  };
  expectTimeout([&] { client.Get(service.Address()); });
  expectTimeout([&] { client.Post(service.Address(), {{QStringLiteral("text"), QByteArray("abc")}}); });
  // The requests did reach the service, so the errors above come from its silence and not from a
  // refusal.
  EXPECT_TRUE(service.Received.startsWith("GET /v5/api")) << service.Received.toStdString();
  EXPECT_TRUE(service.Received.contains("POST /v5/api")) << service.Received.toStdString();
}

TEST_F(WebClient, OnlyHttpsAddressesAreAllowedAndPlainHttpToTheLoopbackByTheTestsSwitch) {
  // The test runs' guard against other hosts is off for the scheme rules alone.
  const QByteArray loopbackOnly = qgetenv("VELMIRA_NET_LOOPBACK_ONLY");
  // With the guard on, the https rows for reports.example would be refused for their host and say
  // nothing about the scheme.
  qunsetenv("VELMIRA_NET_LOOPBACK_ONLY");
  struct TCase {
    const char* Address;
    bool Allowed, AllowedWithoutTheSwitch;
  };
  const TCase cases[] = {
      {"https://reports.example/v5/api", true, true},
      {"HTTPS://reports.example:8443/v5/api", true, true},
      {"http://reports.example/v5/api", false, false},
      {"http://127.0.0.1:8080/v5/api", true, false},
      {"http://127.0.0.2/v5/api", true, false},
      {"http://[::1]:8080/v5/api", true, false},
      {"http://localhost/v5/api", false, false},
      {"http://10.0.0.1/v5/api", false, false},
      {"ftp://reports.example/v5/api", false, false},
      {"https:///v5/api", false, false},
      {"file:///tmp/v5/api", false, false},
      {"", false, false},
  };
  for (const TCase& c : cases) {
    const QUrl url(QString::fromLatin1(c.Address));
    EXPECT_EQ(TWebClient::IsAllowedAddress(url), c.Allowed) << c.Address;
    TWebClient::SetLoopbackHttpAllowed(false);
    EXPECT_EQ(TWebClient::IsAllowedAddress(url), c.AllowedWithoutTheSwitch) << c.Address;
    // Switched on again for the next row, whose first check expects it.
    TWebClient::SetLoopbackHttpAllowed(true);
  }
  if (!loopbackOnly.isNull())
    qputenv("VELMIRA_NET_LOOPBACK_ONLY", loopbackOnly);
}

// Every attempt is seen first; one to an address not allowed raises and reaches no service.
TEST_F(WebClient, TheObserverSeesEveryAttemptAndARefusedOneSendsNothing) {
  TSilentServiceStandIn service;
  QList<QUrl> attempts;
  // The observer holds a reference to the local list, so it has to be removed before this test
  // returns.
  TWebClient::SetRequestObserver([&](const QUrl& url) { attempts << url; });
  TWebClient::SetLoopbackHttpAllowed(false);
  TWebClient client(QStringLiteral("1.0"), 200);
  // Each request is noted by the observer first and refused after that, which is why two refused
  // requests still give two attempts.
  for (const auto& request : {std::function<void()>([&] { client.Get(service.Address()); }),
                              std::function<void()>([&] { client.Post(service.Address(), {}); })}) {
    try {
      request();
      ADD_FAILURE() << "a plain http request was sent";
    } catch (const EVelmiraError& error) {
      EXPECT_EQ(error.Message(), QStringLiteral("Refused to send to %1: the services are reached over https only")
                                     .arg(service.Address().toString()));
    }
  }
  // The service runs on this thread and would notice a connection only when events are processed;
  // without this call the empty buffer would prove nothing.
  QCoreApplication::processEvents();
  EXPECT_TRUE(service.Received.isEmpty());
  EXPECT_EQ(attempts, (QList<QUrl>{service.Address(), service.Address()}));
  TWebClient::SetRequestObserver({});
  // Without an observer the refusal still holds, and the count stays at 2.
  EXPECT_THROW(client.Get(service.Address()), EVelmiraError);
  EXPECT_EQ(attempts.size(), 2);
}

} // namespace
