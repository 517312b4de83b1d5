#pragma once
// A web service on the loopback address that answers every request with one status and keeps
// the requests it got, head and body; the report service's example address leads to it once its
// host is replaced. It answers from the event loop of the thread that made it, so the program's
// application object must exist first.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

// The report service's address as the maker's would be; tests reach their own service by it.
inline const QString ExampleReportServiceAddress = QStringLiteral("https://www.velmira.app/v5/api");

class TLoopbackReportService {
public:
  explicit TLoopbackReportService(QByteArray statusLine = "200 OK") : FStatusLine(std::move(statusLine)) {
    FListening = FServer.listen(QHostAddress::LocalHost);
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = FServer.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(*socket); });
    });
  }
  bool Listening() const { return FListening; }
  // The example address with plain http to this service in place of the maker's host.
  QString Base() const {
    QUrl url(ExampleReportServiceAddress);
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(FServer.serverPort());
    return url.toString();
  }
  QList<QByteArray> Requests;

private:
  void Read(QTcpSocket& socket) {
    QByteArray& data = FPending[&socket];
    data += socket.readAll();
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
      return;
    qsizetype length = 0;
    for (const QByteArray& line : data.left(headEnd).split('\n'))
      if (line.toLower().startsWith("content-length:"))
        length = line.mid(15).trimmed().toLongLong();
    if (data.size() < headEnd + 4 + length)
      return;
    Requests.append(data);
    FPending.remove(&socket);
    socket.write("HTTP/1.1 " + FStatusLine + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    socket.disconnectFromHost();
  }

  QTcpServer FServer;
  QByteArray FStatusLine;
  QHash<QTcpSocket*, QByteArray> FPending;
  bool FListening = false;
};
