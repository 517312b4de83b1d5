#include "app/services/Velmira.WebClient.h"

#include "core/Core.WebAddressPolicy.h"
#include "core/base/Core.Exception.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>

namespace {

std::mutex WebClientMutex;
TWebClient::TRequestObserver RequestObserver;
QList<QSslCertificate> TestAuthorities;

QString Shown(const QUrl& url) { return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery); }

// Tells the observer, then refuses an address that is not allowed.
void Attempt(const QUrl& url) {
  TWebClient::TRequestObserver observer;
  {
    const std::lock_guard lock(WebClientMutex);
    observer = RequestObserver;
  }
  if (observer)
    observer(url);
  if (!TWebClient::IsAllowedAddress(url))
    throw EVelmiraError(
        QStringLiteral("Refused to send to %1: the services are reached over https only").arg(Shown(url)));
}

QNetworkRequest RequestOf(const QUrl& url, const QString& userAgent, int transferTimeoutMs) {
  QNetworkRequest request(url);
  request.setTransferTimeout(transferTimeoutMs);
  // Every redirect is checked against the allowed addresses before it is followed.
  // Redirects are followed here, each checked against the allowed addresses.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, int(QNetworkRequest::ManualRedirectPolicy));
  request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, int(QNetworkRequest::AlwaysNetwork));
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  QList<QSslCertificate> authorities;
  {
    const std::lock_guard lock(WebClientMutex);
    authorities = TestAuthorities;
  }
  if (!authorities.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(authorities);
    request.setSslConfiguration(tls);
  }
  return request;
}

// What a redirect leads to: the next address, and whether a POST goes on as a GET (301, 302, 303).
struct TRedirect {
  QUrl Target;
  bool AsGet = false;
};

using TSend = std::function<QNetworkReply*(QNetworkAccessManager&, const QUrl&, bool asGet)>;

[[noreturn]] void Refuse(const QString& why) { throw EVelmiraError(why); }

QString TooLong(const QUrl& url) {
  return QStringLiteral("The web service at %1 answered with more than %2 bytes")
      .arg(url.host())
      .arg(TWebClient::MaximumAnswerBytes);
}

// Runs one request and waits for its whole answer, within what is left of the total time.
TWebResponse ExchangeOnce(QNetworkAccessManager& manager, const QUrl& url, bool asGet, int transferTimeoutMs,
                          qint64 totalLeftMs, const TSend& send, TRedirect& redirect) {
  QEventLoop loop;
  const std::unique_ptr<QNetworkReply> reply(send(manager, url, asGet));
  QString refusal;
  const auto refuse = [&](const QString& why) {
    if (refusal.isEmpty())
      refusal = why;
    reply->abort();
  };
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > TWebClient::MaximumAnswerBytes)
      refuse(TooLong(url));
  });
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 received, qint64) {
    if (received > TWebClient::MaximumAnswerBytes)
      refuse(TooLong(url));
  });
  QTimer total;
  total.setSingleShot(true);
  QObject::connect(&total, &QTimer::timeout, reply.get(), [&] {
    refuse(QStringLiteral("The web service at %1 did not finish in time").arg(url.host()));
  });
  total.start(int(std::max<qint64>(1, totalLeftMs)));
  if (!reply->isFinished())
    loop.exec();
  total.stop();
  if (!refusal.isEmpty())
    Refuse(refusal);
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // Qt ends a transfer that stalls for the timeout as if cancelled; nothing else cancels here.
  if (!status.isValid() && reply->error() == QNetworkReply::OperationCanceledError)
    Refuse(QStringLiteral("The web service at %1 sent nothing for %2 seconds")
               .arg(url.host())
               .arg(transferTimeoutMs / 1000.0));
  if (!status.isValid())
    Refuse(reply->errorString());
  // A status with a broken transfer (a reset, bad chunks) is no answer. Qt now and then takes a
  // connection closed inside a chunk for the answer's end: the body then holds what came.
  if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied)
    Refuse(reply->errorString());
  const int code = status.toInt();
  if (code >= 300 && code < 400) {
    const QByteArray location = reply->rawHeader("Location");
    if (location.isEmpty() || !(code == 301 || code == 302 || code == 303 || code == 307 || code == 308))
      Refuse(QStringLiteral("The web service at %1 answered %2 without a place to go").arg(url.host()).arg(code));
    redirect.Target = url.resolved(QUrl::fromEncoded(location, QUrl::StrictMode));
    redirect.AsGet = asGet || code == 301 || code == 302 || code == 303;
    return {};
  }
  if (code < 200)
    Refuse(QStringLiteral("The web service at %1 answered %2, which is no answer").arg(url.host()).arg(code));
  const QByteArray body = reply->read(TWebClient::MaximumAnswerBytes + 1);
  if (body.size() > TWebClient::MaximumAnswerBytes)
    Refuse(TooLong(url));
  if (body.contains('\0'))
    Refuse(QStringLiteral("The web service at %1 answered with data that is not text").arg(url.host()));
  TWebResponse response;
  response.StatusCode = code;
  response.StatusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  response.Body = QString::fromUtf8(body);
  return response;
}

// Sends the request through a manager of its own, following at most MaximumRedirects
// redirects, each to an allowed address, all within the total timeout.
TWebResponse Exchange(const QUrl& url, int transferTimeoutMs, int totalTimeoutMs, const TSend& send) {
  // The loop first: a thread that is not Qt's gets its event dispatcher from it.
  QEventLoop dispatcher;
  QNetworkAccessManager manager;
  manager.setProxy(QNetworkProxy::NoProxy);
  manager.setAutoDeleteReplies(false);
  QElapsedTimer clock;
  clock.start();
  QUrl at = url;
  bool asGet = false;
  for (int redirects = 0;; ++redirects) {
    const qint64 left = totalTimeoutMs - clock.elapsed();
    if (left <= 0)
      Refuse(QStringLiteral("The web service at %1 did not finish in time").arg(url.host()));
    TRedirect redirect;
    TWebResponse response = ExchangeOnce(manager, at, asGet, transferTimeoutMs, left, send, redirect);
    if (redirect.Target.isEmpty())
      return response;
    if (redirects == TWebClient::MaximumRedirects)
      Refuse(QStringLiteral("The web service at %1 redirected more than %2 times")
                 .arg(url.host())
                 .arg(TWebClient::MaximumRedirects));
    if (!TWebClient::IsAllowedAddress(redirect.Target))
      Refuse(QStringLiteral("The web service at %1 redirected to %2, which is not allowed")
                 .arg(url.host(), Shown(redirect.Target)));
    at = redirect.Target;
    asGet = redirect.AsGet;
  }
}

} // namespace

TWebClient::TWebClient(const QString& version, int transferTimeoutMs, int totalTimeoutMs)
    : FUserAgent(QStringLiteral("Velmira/") + version), FTransferTimeoutMs(std::max(1, transferTimeoutMs)),
      FTotalTimeoutMs(std::max(1, totalTimeoutMs)) {}

void TWebClient::SetRequestObserver(TRequestObserver observer) {
  const std::lock_guard lock(WebClientMutex);
  RequestObserver = std::move(observer);
}

void TWebClient::SetLoopbackHttpAllowed(bool allowed) { ::SetLoopbackHttpAllowed(allowed); }

void TWebClient::SetTestCertificateAuthorities(const QList<QSslCertificate>& authorities) {
  const std::lock_guard lock(WebClientMutex);
  TestAuthorities = authorities;
}

bool TWebClient::IsAllowedAddress(const QUrl& url) { return IsAllowedWebAddress(url); }

TWebResponse TWebClient::Get(const QUrl& url) {
  Attempt(url);
  return Exchange(url, FTransferTimeoutMs, FTotalTimeoutMs, [&](QNetworkAccessManager& manager, const QUrl& at, bool) {
    return manager.get(RequestOf(at, FUserAgent, FTransferTimeoutMs));
  });
}

TWebResponse TWebClient::Post(const QUrl& url, const std::vector<TFormField>& fields) {
  Attempt(url);
  return Exchange(url, FTransferTimeoutMs, FTotalTimeoutMs, [&](QNetworkAccessManager& manager, const QUrl& at,
                                                                bool asGet) -> QNetworkReply* {
    if (asGet)
      return manager.get(RequestOf(at, FUserAgent, FTransferTimeoutMs));
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const TFormField& field : fields) {
      QHttpPart part;
      QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(field.Name);
      if (!field.FileName.isEmpty())
        disposition += QStringLiteral("; filename=\"%1\"").arg(field.FileName);
      part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
      if (!field.ContentType.isEmpty())
        part.setHeader(QNetworkRequest::ContentTypeHeader, field.ContentType);
      part.setBody(field.Value);
      form->append(part);
    }
    QNetworkReply* reply = manager.post(RequestOf(at, FUserAgent, FTransferTimeoutMs), form);
    form->setParent(reply);
    return reply;
  });
}
