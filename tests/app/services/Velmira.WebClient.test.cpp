#include "app/services/Velmira.WebClient.h"

#include "core/base/Core.Exception.h"
#include "tests/app/TestApplication.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// A service on the loopback address that takes connections and requests and never answers.
class TSilentServiceStandIn {
public:
  TSilentServiceStandIn() {
    EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost));
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = FServer.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Received += socket->readAll(); });
    });
  }
  QUrl Address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/v5/api").arg(FServer.serverPort())); }
  QByteArray Received;

private:
  QApplication& FApplication = TestApplication();
  QTcpServer FServer;
};

TEST(WebClient, AServiceThatNeverAnswersEndsTheRequestAfterTheTransferTimeout) {
  EXPECT_EQ(TWebClient(QStringLiteral("1.0")).TransferTimeoutMs(), 30000);
  TSilentServiceStandIn service;
  TWebClient client(QStringLiteral("1.0"), 200);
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
  EXPECT_TRUE(service.Received.startsWith("GET /v5/api")) << service.Received.toStdString();
  EXPECT_TRUE(service.Received.contains("POST /v5/api")) << service.Received.toStdString();
}

} // namespace
