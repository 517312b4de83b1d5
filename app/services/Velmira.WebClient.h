#pragma once
// A thin wrapper over Qt's HTTP client for the maker's web services: redirects followed, the
// program's user agent, no caching. Each request blocks the calling thread (any thread) until
// the answer is in, or until the service has sent nothing for the transfer timeout.
// Requests go to https addresses only: the text, system information and screenshots sent are the
// user's. Plain http is allowed to the loopback address alone, and only once a test asked for it.

#include <QString>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

struct TWebResponse {
  // The HTTP status code.
  int StatusCode = 0;
  QString StatusText;
  QString Body;
};

class TWebClient {
public:
  // A text field of a multipart form: its name and its value.
  using TFormField = std::pair<QString, QByteArray>;

  static constexpr int DefaultTransferTimeoutMs = 30000;

  // The user agent is "Velmira/" and the version.
  explicit TWebClient(const QString& version, int transferTimeoutMs = DefaultTransferTimeoutMs);

  // Called with the address of every request the program's services attempt, before it is
  // checked or sent, on the thread that makes it; empty to stop. Tests record what would reach
  // the network.
  using TRequestObserver = std::function<void(const QUrl&)>;
  static void SetRequestObserver(TRequestObserver observer);
  // The tests' switch that lets http requests reach a server on the loopback address.
  static void SetLoopbackHttpAllowed(bool allowed);
  // An https address with a host, or, while the tests' switch is on, an http address on the
  // loopback address.
  static bool IsAllowedAddress(const QUrl& url);

  QString UserAgent() const { return FUserAgent; }
  int TransferTimeoutMs() const { return FTransferTimeoutMs; }
  // Raise EVelmiraError for an address that is not allowed, and when no HTTP answer came (no
  // network, refused, a failed look-up, or nothing received for the transfer timeout).
  TWebResponse Get(const QUrl& url);
  // Posts the fields as multipart form data.
  TWebResponse Post(const QUrl& url, const std::vector<TFormField>& fields);

private:
  QString FUserAgent;
  int FTransferTimeoutMs;
};
