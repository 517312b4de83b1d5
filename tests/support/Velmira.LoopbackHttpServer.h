#pragma once
// A web service on the loopback address (127.0.0.1 and ::1, ports chosen by the system) for the
// tests of the program's web client and its callers. It serves from a thread of its own, so a
// caller that blocks in its request is answered all the same. It is bounded: at most 16
// connections at a time, 5 seconds each and 16 MiB a request; past that a connection is closed.
// It keeps every request it got (head, body and the parts of a multipart form), answers
// "Expect: 100-continue", and answers each path by a canned route: a status with a body, a
// redirect, an oversize body, raw bytes, one byte a second, silence or a reset.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace LoopbackHttp {

struct TPart {
  QByteArray Name;
  QByteArray FileName;
  QByteArray ContentType;
  QByteArray Body;
};

struct TRequest {
  QByteArray Method;
  QByteArray Path;
  QByteArray Head;
  QByteArray Body;
  QList<TPart> Parts;
  // The value of a header, its name in any case; empty when missing.
  QByteArray Header(const QByteArray& name) const {
    for (const QByteArray& line : Head.split('\n')) {
      const qsizetype colon = line.indexOf(':');
      if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
        return line.mid(colon + 1).trimmed();
    }
    return {};
  }
};

struct TRoute {
  enum class TKind { Status, Redirect, Oversize, Raw, Slow, Stall, Reset };
  TKind Kind = TKind::Status;
  QByteArray StatusLine = "200 OK";
  QByteArray Body;
  static TRoute Status(QByteArray statusLine, QByteArray body = {}) {
    return {TKind::Status, std::move(statusLine), std::move(body)};
  }
  // A 302 to the location.
  static TRoute Redirect(QByteArray location) { return {TKind::Redirect, "302 Found", std::move(location)}; }
  // A 200 whose body has this many bytes, its length announced.
  static TRoute Oversize(qint64 bytes) { return {TKind::Oversize, "200 OK", QByteArray::number(bytes)}; }
  // These bytes as the whole answer.
  static TRoute Raw(QByteArray bytes) { return {TKind::Raw, {}, std::move(bytes)}; }
  // A 200 with a long body sent one byte a second.
  static TRoute Slow() { return {TKind::Slow, "200 OK", {}}; }
  // Takes the request and never answers.
  static TRoute Stall() { return {TKind::Stall, {}, {}}; }
  // Takes the request and resets the connection.
  static TRoute Reset() { return {TKind::Reset, {}, {}}; }
};

class TServer {
public:
  static constexpr int MaximumConnections = 16;
  static constexpr std::chrono::seconds ConnectionTime{5};
  static constexpr qint64 MaximumRequestBytes = 16 * 1024 * 1024;

  explicit TServer(TRoute fallback = TRoute::Status("200 OK", "ok")) : FFallback(std::move(fallback)) {
    FListeners[0] = Listen(false, FPorts[0]);
    FListeners[1] = Listen(true, FPorts[1]);
    FThread = std::thread([this] { Serve(); });
  }
  ~TServer() {
    FStop = true;
    FThread.join();
    for (int listener : FListeners)
      if (listener >= 0)
        ::close(listener);
  }
  TServer(const TServer&) = delete;
  TServer& operator=(const TServer&) = delete;

  bool Listening() const { return FListeners[0] >= 0; }
  bool ListeningOnIPv6() const { return FListeners[1] >= 0; }
  int Port() const { return FPorts[0]; }
  // "http://127.0.0.1:<port>" and the path; "http://[::1]:<port>" and the path.
  QString Base(const QString& path = QStringLiteral("/v5/api")) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FPorts[0]).arg(path);
  }
  QString BaseIPv6(const QString& path = QStringLiteral("/v5/api")) const {
    return QStringLiteral("http://[::1]:%1%2").arg(FPorts[1]).arg(path);
  }

  // Answers the path (without query) by the route; other paths by the fallback.
  void Route(const QByteArray& path, TRoute route) {
    const std::lock_guard lock(FLock);
    FRoutes[path] = std::move(route);
  }
  // Answers requests of one method to the path by the route, before a route of any method.
  void Route(const QByteArray& method, const QByteArray& path, TRoute route) {
    const std::lock_guard lock(FLock);
    FRoutes[method + ' ' + path] = std::move(route);
  }
  QList<TRequest> Requests() const {
    const std::lock_guard lock(FLock);
    return FRequests;
  }

private:
  static int Listen(bool ipv6, int& port) {
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
      return -1;
    sockaddr_storage address{};
    socklen_t size = 0;
    if (ipv6) {
      auto* a = reinterpret_cast<sockaddr_in6*>(&address);
      a->sin6_family = AF_INET6;
      a->sin6_addr = in6addr_loopback;
      size = sizeof(sockaddr_in6);
    } else {
      auto* a = reinterpret_cast<sockaddr_in*>(&address);
      a->sin_family = AF_INET;
      a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      size = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd, MaximumConnections) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ::close(fd);
      return -1;
    }
    port = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                      : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    return fd;
  }

  struct TConnection {
    std::thread Thread;
    std::atomic<bool> Done{false};
  };

  void Serve() {
    while (!FStop) {
      pollfd fds[2];
      int count = 0;
      for (int listener : FListeners)
        if (listener >= 0)
          fds[count++] = {listener, POLLIN, 0};
      if (::poll(fds, nfds_t(count), 20) > 0)
        for (int i = 0; i < count; ++i)
          if (fds[i].revents & POLLIN)
            Accept(fds[i].fd);
      Reap(false);
    }
    Reap(true);
  }

  void Accept(int listener) {
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
      return;
    if (FConnections.size() >= size_t(MaximumConnections)) {
      ::close(fd);
      return;
    }
    TConnection& connection = FConnections.emplace_back();
    connection.Thread = std::thread([this, fd, &connection] {
      Handle(fd);
      ::close(fd);
      connection.Done = true;
    });
  }

  void Reap(bool all) {
    for (auto it = FConnections.begin(); it != FConnections.end();) {
      if (all || it->Done) {
        it->Thread.join();
        it = FConnections.erase(it);
      } else {
        ++it;
      }
    }
  }

  using TClock = std::chrono::steady_clock;

  // Waits until the socket is readable (or writable), the server stops or the deadline passes.
  bool Wait(int fd, short events, TClock::time_point deadline) const {
    while (!FStop && TClock::now() < deadline) {
      pollfd p{fd, events, 0};
      const int ready = ::poll(&p, 1, 20);
      if (ready > 0)
        return true;
      if (ready < 0)
        return false;
    }
    return false;
  }
  bool Send(int fd, const QByteArray& bytes, TClock::time_point deadline) const {
    qsizetype at = 0;
    while (at < bytes.size()) {
      if (!Wait(fd, POLLOUT, deadline))
        return false;
      const ssize_t sent = ::send(fd, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
      if (sent <= 0)
        return false;
      at += sent;
    }
    return true;
  }
  // Reads into data until it holds at least size bytes.
  bool ReadUntil(int fd, QByteArray& data, qint64 size, TClock::time_point deadline) const {
    char buffer[65536];
    while (data.size() < size) {
      if (!Wait(fd, POLLIN, deadline))
        return false;
      const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
      if (got <= 0)
        return false;
      data.append(buffer, got);
      if (data.size() > MaximumRequestBytes)
        return false;
    }
    return true;
  }

  void Handle(int fd) {
    const TClock::time_point deadline = TClock::now() + ConnectionTime;
    QByteArray data;
    qsizetype headEnd = -1;
    while ((headEnd = data.indexOf("\r\n\r\n")) < 0)
      if (!ReadUntil(fd, data, data.size() + 1, deadline))
        return;
    TRequest request;
    request.Head = data.left(headEnd);
    const QList<QByteArray> requestLine = request.Head.left(request.Head.indexOf("\r\n")).split(' ');
    request.Method = requestLine.value(0);
    request.Path = requestLine.value(1);
    const qint64 length = request.Header("Content-Length").toLongLong();
    if (length < 0 || length > MaximumRequestBytes)
      return;
    if (request.Header("Expect").toLower() == "100-continue" && !Send(fd, "HTTP/1.1 100 Continue\r\n\r\n", deadline))
      return;
    if (!ReadUntil(fd, data, headEnd + 4 + length, deadline))
      return;
    request.Body = data.mid(headEnd + 4, length);
    request.Parts = PartsOf(request);
    TRoute route;
    {
      const std::lock_guard lock(FLock);
      FRequests.append(request);
      const qsizetype query = request.Path.indexOf('?');
      const QByteArray path = query < 0 ? request.Path : request.Path.left(query);
      route = FRoutes.value(request.Method + ' ' + path, FRoutes.value(path, FFallback));
    }
    Answer(fd, route, deadline);
  }

  void Answer(int fd, const TRoute& route, TClock::time_point deadline) const {
    const auto head = [](const QByteArray& status, qint64 length, const QByteArray& extra = {}) {
      return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(length) + "\r\n" + extra +
             "Connection: close\r\n\r\n";
    };
    switch (route.Kind) {
    case TRoute::TKind::Status:
      Send(fd, head(route.StatusLine, route.Body.size(), "Content-Type: text/plain\r\n") + route.Body, deadline);
      break;
    case TRoute::TKind::Redirect:
      Send(fd, head(route.StatusLine, 0, "Location: " + route.Body + "\r\n"), deadline);
      break;
    case TRoute::TKind::Oversize: {
      const qint64 total = route.Body.toLongLong();
      if (!Send(fd, head(route.StatusLine, total), deadline))
        break;
      const QByteArray piece(65536, 'a');
      for (qint64 sent = 0; sent < total && !FStop; sent += piece.size())
        if (!Send(fd, piece.left(qsizetype(std::min<qint64>(piece.size(), total - sent))), deadline))
          break;
      break;
    }
    case TRoute::TKind::Raw:
      Send(fd, route.Body, deadline);
      break;
    case TRoute::TKind::Slow:
      if (!Send(fd, head(route.StatusLine, 1000), deadline))
        break;
      while (Send(fd, "a", deadline))
        for (int i = 0; i < 50 && !FStop && TClock::now() < deadline; ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
      break;
    case TRoute::TKind::Stall:
      while (!FStop && TClock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      break;
    case TRoute::TKind::Reset: {
      const linger reset{1, 0};
      ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
      break;
    }
    }
  }

  // The parts of a multipart form body, in order.
  static QList<TPart> PartsOf(const TRequest& request) {
    const QByteArray type = request.Header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (!type.toLower().startsWith("multipart/") || at < 0)
      return {};
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
      boundary = boundary.mid(1, boundary.indexOf('"', 1) - 1);
    const QByteArray delimiter = "--" + boundary;
    QList<TPart> parts;
    qsizetype from = request.Body.indexOf(delimiter);
    while (from >= 0) {
      from += delimiter.size();
      if (request.Body.mid(from, 2) == "--")
        break;
      from += 2;
      const qsizetype next = request.Body.indexOf("\r\n" + delimiter, from);
      if (next < 0)
        break;
      const QByteArray whole = request.Body.mid(from, next - from);
      const qsizetype split = whole.indexOf("\r\n\r\n");
      TPart part;
      TRequest headers;
      headers.Head = "\r\n" + whole.left(split);
      part.ContentType = headers.Header("Content-Type");
      const QByteArray disposition = headers.Header("Content-Disposition");
      const auto value = [&](const QByteArray& key) {
        const qsizetype k = disposition.indexOf("; " + key + "=\"");
        if (k < 0)
          return QByteArray();
        const qsizetype start = k + key.size() + 4;
        return disposition.mid(start, disposition.indexOf('"', start) - start);
      };
      part.Name = value("name");
      part.FileName = value("filename");
      part.Body = split < 0 ? QByteArray() : whole.mid(split + 4);
      parts.append(part);
      from = next + 2;
    }
    return parts;
  }

  TRoute FFallback;
  int FListeners[2] = {-1, -1};
  int FPorts[2] = {0, 0};
  std::atomic<bool> FStop{false};
  std::thread FThread;
  std::list<TConnection> FConnections;
  mutable std::mutex FLock;
  QMap<QByteArray, TRoute> FRoutes;
  QList<TRequest> FRequests;
};

} // namespace LoopbackHttp
