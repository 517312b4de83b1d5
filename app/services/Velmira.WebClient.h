#pragma once
// A thin wrapper over Qt's HTTP client for the maker's web services: redirects followed, the
// program's user agent, no caching. Each request blocks the calling thread (any thread) until
// the answer is in, or until the service has sent nothing for the transfer timeout.

#include <QString>
#include <QUrl>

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

  QString UserAgent() const { return FUserAgent; }
  int TransferTimeoutMs() const { return FTransferTimeoutMs; }
  // Raise EVelmiraError when no HTTP answer came (no network, refused, a failed look-up, or
  // nothing received for the transfer timeout).
  TWebResponse Get(const QUrl& url);
  // Posts the fields as multipart form data.
  TWebResponse Post(const QUrl& url, const std::vector<TFormField>& fields);

private:
  QString FUserAgent;
  int FTransferTimeoutMs;
};
