#include "app/services/Velmira.ErrorReportUploader.h"

#include "app/services/Velmira.WebClient.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"

#include <exception>

namespace {

using TErrorReportUploaderLog = TLog<TErrorReportUploader>;

constexpr qsizetype Base64LineLength = 76;

} // namespace

TErrorReportUploader::TErrorReportUploader(const QString& apiEndpoint, const QString& version)
    : FApiEndpoint(apiEndpoint), FVersion(version) {}

QUrl TErrorReportUploader::CommentAddress(const QString& reportID) const {
  QString base = FApiEndpoint.trimmed();
  while (base.endsWith(QLatin1Char('/')))
    base.chop(1);
  const QUrl url(QStringLiteral("%1/comment/velmira/%2/%3").arg(base, FVersion, reportID.toLower()), QUrl::StrictMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return {};
  return url;
}

QByteArray TErrorReportUploader::EncodeText(const QString& text) {
  const QByteArray encoded = text.toUtf8().toBase64();
  QByteArray lines;
  lines.reserve(encoded.size() + encoded.size() / Base64LineLength * 2);
  for (qsizetype at = 0; at < encoded.size(); at += Base64LineLength) {
    if (at > 0)
      lines.append("\r\n");
    lines.append(encoded.mid(at, Base64LineLength));
  }
  return lines;
}

bool TErrorReportUploader::AddComment(const QString& reportID, const QString& comment) {
  if (reportID.trimmed().isEmpty() || comment.trimmed().isEmpty())
    return false;
  try {
    const QUrl address = CommentAddress(reportID);
    if (address.isEmpty())
      throw EVelmiraError(QStringLiteral("The report service address is not a web address: %1").arg(FApiEndpoint));
    TErrorReportUploaderLog::Verbose("Comment Url: %s", address.toString());
    TWebClient client(FVersion);
    const TWebResponse response = client.Post(address, {{QStringLiteral("text"), EncodeText(comment.trimmed())}});
    if (response.StatusCode == 200) {
      TErrorReportUploaderLog::Info("Comment successfully added");
      return true;
    }
    TErrorReportUploaderLog::Warning("Adding comment failed: %d (%s)", response.StatusCode, response.StatusText);
    return false;
  } catch (const std::exception& error) {
    TErrorReportUploaderLog::Error(error, "Failed to add comment");
    return false;
  }
}

TErrorReportUploaderFactory::TErrorReportUploaderFactory(std::shared_ptr<IProductInfo> productInfo)
    : FProductInfo(std::move(productInfo)) {}

std::unique_ptr<IErrorReportUploader> TErrorReportUploaderFactory::Create(const QString& apiEndpoint) {
  return std::make_unique<TErrorReportUploader>(apiEndpoint, FProductInfo->Version());
}

void RegisterErrorReportUploaderTypes() {
  TTypesRegistry::Add<IErrorReportUploaderFactory, TErrorReportUploaderFactory>().AsSingleton();
}
