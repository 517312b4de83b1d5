#pragma once
// A thin wrapper over Qt's HTTP client for the maker's web services: at most five redirects,
// each checked as the first address was, the program's user agent, no caching, no proxy. Each
// request blocks the calling thread (any thread) until the answer is in, until the service has
// sent nothing for the transfer timeout, or until the total timeout ends it. Answers longer than
// 64 KiB or holding NUL bytes are refused: the services answer with short texts.
// Requests go to https addresses only, verified against the system's certificates: the text,
// system information and screenshots sent are the user's. Plain http is allowed to the loopback
// address alone, and only once a test asked for it (Core.WebAddressPolicy).

#include <QList>
#include <QSslCertificate>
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
  // A part of a multipart form: its field name, its value, and for a file its file name and
  // content type.
  struct TFormField {
    TFormField(QString name, QByteArray value, QString fileName = {}, QByteArray contentType = {})
        : Name(std::move(name)), Value(std::move(value)), FileName(std::move(fileName)),
          ContentType(std::move(contentType)) {}
    QString Name;
    QByteArray Value;
    QString FileName;
    QByteArray ContentType;
  };

  static constexpr int DefaultTransferTimeoutMs = 30000;
  static constexpr int DefaultTotalTimeoutMs = 120000;
  static constexpr int MaximumRedirects = 5;
  static constexpr qint64 MaximumAnswerBytes = 64 * 1024;

  // The user agent is "Velmira/" and the version.
  explicit TWebClient(const QString& version, int transferTimeoutMs = DefaultTransferTimeoutMs,
                      int totalTimeoutMs = DefaultTotalTimeoutMs);

  // Called with the address of every request the program's services attempt, before it is
  // checked or sent, on the thread that makes it; empty to stop. Tests record what would reach
  // the network.
  using TRequestObserver = std::function<void(const QUrl&)>;
  static void SetRequestObserver(TRequestObserver observer);
  // The tests' switch that lets http requests reach a server on the loopback address.
  static void SetLoopbackHttpAllowed(bool allowed);
  // The tests' own certificate authorities, trusted besides the system's; empty to stop.
  static void SetTestCertificateAuthorities(const QList<QSslCertificate>& authorities);
  // An address a request may go to (IsAllowedWebAddress).
  static bool IsAllowedAddress(const QUrl& url);

  QString UserAgent() const { return FUserAgent; }
  int TransferTimeoutMs() const { return FTransferTimeoutMs; }
  int TotalTimeoutMs() const { return FTotalTimeoutMs; }
  // Raise EVelmiraError for an address that is not allowed, and when no acceptable HTTP answer
  // came (no network, refused, a failed look-up or certificate, a redirect too many or to an
  // address not allowed, an answer too long or not text, or a timeout).
  TWebResponse Get(const QUrl& url);
  // Fetches the address's body of any bytes, handing each piece to write as it arrives: a
  // download into a file that the caller holds open. Raises EVelmiraError as Get does, when the
  // body would pass maximumBytes (announced or sent) and when write raises; then the transfer
  // stops at once. The body of a non-2xx answer is dropped; the caller judges the status. Only
  // the transfer timeout limits a download: one that goes on sending may take as long as it needs.
  using TWriter = std::function<void(const QByteArray&)>;
  TWebResponse Download(const QUrl& url, qint64 maximumBytes, const TWriter& write);
  // Posts the fields as multipart form data.
  TWebResponse Post(const QUrl& url, const std::vector<TFormField>& fields);

private:
  QString FUserAgent;
  int FTransferTimeoutMs;
  int FTotalTimeoutMs;
};
