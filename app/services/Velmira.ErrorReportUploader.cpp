#include "app/services/Velmira.ErrorReportUploader.h"

#include "app/services/Velmira.ErrorReportUploader.FileFormat.h"
#include "app/services/Velmira.WebClient.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/Core.WebAddressPolicy.h"
#include "core/base/Core.Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <exception>

#include <pwd.h>
#include <unistd.h>

namespace {

using TErrorReportUploaderLog = TLog<TErrorReportUploader>;

constexpr qsizetype Base64LineLength = 76;

QString UsersLoginName() {
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name)
    return QString::fromLocal8Bit(entry->pw_name);
  return qEnvironmentVariable("USER");
}

} // namespace

TErrorReportUploader::TErrorReportUploader(const QString& apiEndpoint, const QString& version, int totalTimeoutMs)
    : FApiEndpoint(apiEndpoint), FVersion(version),
      FTotalTimeoutMs(totalTimeoutMs > 0 ? totalTimeoutMs : TWebClient::DefaultTotalTimeoutMs),
      FLoginName(UsersLoginName()), FHomePath(QDir::homePath()) {}

void TErrorReportUploader::SetPersonalNames(const QString& loginName, const QString& homePath) {
  FLoginName = loginName;
  FHomePath = homePath;
}

QUrl TErrorReportUploader::Address(const char* kind, const QString& reportID) const {
  QString base = FApiEndpoint.trimmed();
  while (base.endsWith(QLatin1Char('/')))
    base.chop(1);
  const QUrl url(QStringLiteral("%1/%2/velmira/%3/%4").arg(base, QLatin1String(kind), FVersion, reportID.toLower()),
                 QUrl::StrictMode);
  return IsAllowedWebScheme(url) ? url : QUrl();
}

QUrl TErrorReportUploader::ReportAddress(const QString& reportID) const { return Address("report", reportID); }
QUrl TErrorReportUploader::CommentAddress(const QString& reportID) const { return Address("comment", reportID); }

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

QString TErrorReportUploader::MaskPersonal(const QString& text, const QString& loginName, const QString& homePath) {
  QString masked = text;
  QString home = QDir::cleanPath(homePath);
  // The root folder as home would mask every path.
  if (home.size() > 1)
    masked.replace(home, QStringLiteral("~"));
  if (!loginName.isEmpty())
    masked.replace(QRegularExpression(QStringLiteral("(?<![\\w.-])%1(?![\\w-])")
                                          .arg(QRegularExpression::escape(loginName))),
                   QStringLiteral("<user>"));
  return masked;
}

QString TErrorReportUploader::Masked(const QString& text) const { return MaskPersonal(text, FLoginName, FHomePath); }

QString TErrorReportUploader::LoggedAnswer(const QString& body) {
  QString shown;
  for (const QChar c : body.left(LoggedAnswerLength)) {
    if (c == u'\\')
      shown += QStringLiteral("\\\\");
    else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else
      shown += c;
  }
  if (body.size() > LoggedAnswerLength)
    shown += QStringLiteral("...");
  return shown;
}

bool TErrorReportUploader::NewReport(const TErrorReportData& data) {
  try {
    return Upload(data);
  } catch (const std::exception& error) {
    TErrorReportUploaderLog::Error(error, "Failed to upload report");
    return false;
  }
}

bool TErrorReportUploader::Upload(const TErrorReportData& data) {
  const QUrl address = ReportAddress(data.ID);
  if (address.isEmpty())
    throw EVelmiraError(QStringLiteral("The report service address is not a web address: %1").arg(FApiEndpoint));
  TErrorReportUploaderLog::Verbose("Report Url: %s", address.toString());
  // Removed by its destructor on every path; private to the user (mode 0600).
  QTemporaryFile file(QDir::tempPath() + QStringLiteral("/velmira-report-XXXXXX.vmerr"));
  if (!file.open())
    throw EVelmiraError(QStringLiteral("Failed to create the error report file: %1").arg(file.errorString()));
  QStringList lines = data.GetContents(ErrorReportTextContents);
  for (QString& line : lines)
    line = Masked(line);
  TErrorReportFileFormat::Write(file, TErrorReportFileFormat::Text(lines),
                                TErrorReportFileFormat::ReadScreenshot(data.Screenshot));
  if (!file.flush())
    throw EVelmiraError(QStringLiteral("Failed to write the error report file: %1").arg(file.errorString()));

  TWebClient client(FVersion, TWebClient::DefaultTransferTimeoutMs, FTotalTimeoutMs);
  const TWebResponse answer = client.Get(address);
  if (answer.StatusCode != 200) {
    TErrorReportUploaderLog::Warning("Unexpected server response: %d (%s)", answer.StatusCode, answer.StatusText);
    return false;
  }
  TErrorReportUploaderLog::Verbose("Server response: %s", LoggedAnswer(answer.Body));
  if (!answer.Body.toLower().contains(QLatin1String("upload")))
    return false;

  if (!file.seek(0))
    throw EVelmiraError(QStringLiteral("Failed to read the error report file: %1").arg(file.errorString()));
  const QByteArray bytes = file.readAll();
  const TWebResponse upload =
      client.Post(address, {{QStringLiteral("ErrorReport"), bytes, QFileInfo(file.fileName()).fileName(),
                             QByteArray("application/vmerr")},
                            {QStringLiteral("error"), EncodeText(Masked(data.Msg))}});
  if (upload.StatusCode == 200) {
    TErrorReportUploaderLog::Info("Report successfully uploaded");
    return true;
  }
  TErrorReportUploaderLog::Warning("Report upload failed: %d (%s)", upload.StatusCode, upload.StatusText);
  return false;
}

bool TErrorReportUploader::AddComment(const QString& reportID, const QString& comment) {
  if (reportID.trimmed().isEmpty() || comment.trimmed().isEmpty())
    return false;
  try {
    const QUrl address = CommentAddress(reportID);
    if (address.isEmpty())
      throw EVelmiraError(QStringLiteral("The report service address is not a web address: %1").arg(FApiEndpoint));
    TErrorReportUploaderLog::Verbose("Comment Url: %s", address.toString());
    TWebClient client(FVersion, TWebClient::DefaultTransferTimeoutMs, FTotalTimeoutMs);
    const TWebResponse response =
        client.Post(address, {{QStringLiteral("text"), EncodeText(Masked(comment.trimmed()))}});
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
