#include "app/services/Velmira.WebClient.h"

#include "core/base/Core.Exception.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace {

std::atomic<bool> LoopbackHttpAllowed{false};

std::mutex ObserverMutex;
TWebClient::TRequestObserver RequestObserver;

// Tells the observer, then refuses an address that is not allowed.
void Attempt(const QUrl& url) {
  TWebClient::TRequestObserver observer;
  {
    const std::lock_guard lock(ObserverMutex);
    observer = RequestObserver;
  }
  if (observer)
    observer(url);
  if (!TWebClient::IsAllowedAddress(url))
    throw EVelmiraError(QStringLiteral("Refused to send to %1: the services are reached over https only")
                            .arg(url.toString(QUrl::RemoveUserInfo)));
}

QNetworkRequest RequestOf(const QUrl& url, const QString& userAgent, int transferTimeoutMs) {
  QNetworkRequest request(url);
  request.setTransferTimeout(transferTimeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, int(QNetworkRequest::NoLessSafeRedirectPolicy));
  request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("Pragma", "no-cache");
  return request;
}

// Sends one request through a manager of its own and waits for the whole answer.
TWebResponse Exchange(const QUrl& url, int transferTimeoutMs,
                      const std::function<QNetworkReply*(QNetworkAccessManager&)>& send) {
  // The loop first: a thread that is not Qt's gets its event dispatcher from it.
  QEventLoop loop;
  QNetworkAccessManager manager;
  const std::unique_ptr<QNetworkReply> reply(send(manager));
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  if (!reply->isFinished())
    loop.exec();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // Qt ends a transfer that stalls for the timeout as if cancelled; nothing else cancels here.
  if (!status.isValid() && reply->error() == QNetworkReply::OperationCanceledError)
    throw EVelmiraError(QStringLiteral("The web service at %1 sent nothing for %2 seconds")
                            .arg(url.host())
                            .arg(transferTimeoutMs / 1000.0));
  if (!status.isValid())
    throw EVelmiraError(reply->errorString());
  TWebResponse response;
  response.StatusCode = status.toInt();
  response.StatusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  response.Body = QString::fromUtf8(reply->readAll());
  return response;
}

} // namespace

TWebClient::TWebClient(const QString& version, int transferTimeoutMs)
    : FUserAgent(QStringLiteral("Velmira/") + version), FTransferTimeoutMs(std::max(1, transferTimeoutMs)) {}

void TWebClient::SetRequestObserver(TRequestObserver observer) {
  const std::lock_guard lock(ObserverMutex);
  RequestObserver = std::move(observer);
}

void TWebClient::SetLoopbackHttpAllowed(bool allowed) { LoopbackHttpAllowed = allowed; }

bool TWebClient::IsAllowedAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty())
    return false;
  if (url.scheme() == QLatin1String("https"))
    return true;
  return url.scheme() == QLatin1String("http") && LoopbackHttpAllowed && QHostAddress(url.host()).isLoopback();
}

TWebResponse TWebClient::Get(const QUrl& url) {
  Attempt(url);
  return Exchange(url, FTransferTimeoutMs, [&](QNetworkAccessManager& manager) {
    return manager.get(RequestOf(url, FUserAgent, FTransferTimeoutMs));
  });
}

TWebResponse TWebClient::Post(const QUrl& url, const std::vector<TFormField>& fields) {
  Attempt(url);
  return Exchange(url, FTransferTimeoutMs, [&](QNetworkAccessManager& manager) {
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [name, value] : fields) {
      QHttpPart part;
      part.setHeader(QNetworkRequest::ContentDispositionHeader,
                     QStringLiteral("form-data; name=\"%1\"").arg(name));
      part.setBody(value);
      form->append(part);
    }
    QNetworkReply* reply = manager.post(RequestOf(url, FUserAgent, FTransferTimeoutMs), form);
    form->setParent(reply);
    return reply;
  });
}
