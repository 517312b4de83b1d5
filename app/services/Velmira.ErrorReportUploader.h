#pragma once
// The maker's report service over HTTPS: the report upload of the error window and the comment
// call that error reports and feedback use. An uploader is made per action for the service's
// base address. What leaves the program is masked first: the user's login name and home folder
// never appear in an uploaded text.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorReportUploader.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class TErrorReportUploader : public IErrorReportUploader {
public:
  // At most this much of an answer is logged.
  static constexpr qsizetype LoggedAnswerLength = 1024;

  // apiEndpoint: the service's base address; version: the full product version text. The
  // texts are masked for this login name and home folder (the user's own when not given).
  TErrorReportUploader(const QString& apiEndpoint, const QString& version, int totalTimeoutMs = 0);
  void SetPersonalNames(const QString& loginName, const QString& homePath);

  // "<base>/report/velmira/<version>/<report ID in lower case>", every trailing "/" of the base
  // removed; empty unless the base is an allowed web address (Core.WebAddressPolicy).
  QUrl ReportAddress(const QString& reportID) const;
  // "<base>/comment/velmira/<version>/<report ID in lower case>", as the report address.
  QUrl CommentAddress(const QString& reportID) const;
  // The UTF-8 bytes of the text in standard Base64, broken into lines of 76 by CR LF.
  static QByteArray EncodeText(const QString& text);
  // The text with the home path replaced by "~" and the login name, as a whole word, by
  // "<user>".
  static QString MaskPersonal(const QString& text, const QString& loginName, const QString& homePath);
  // The first LoggedAnswerLength characters of an answer, control characters escaped.
  static QString LoggedAnswer(const QString& body);

  // Writes the report file into a private temporary file, asks the service whether it takes
  // the report and then posts it. The temporary file is gone on every path. Logs and answers
  // false on any failure; never raises.
  bool NewReport(const TErrorReportData& data) override;
  // Posts the comment, trimmed and encoded, as the form field "text". Logs and answers false on
  // any failure; never raises.
  bool AddComment(const QString& reportID, const QString& comment) override;

private:
  QUrl Address(const char* kind, const QString& reportID) const;
  QString Masked(const QString& text) const;
  bool Upload(const TErrorReportData& data);

  QString FApiEndpoint;
  QString FVersion;
  int FTotalTimeoutMs;
  QString FLoginName;
  QString FHomePath;
};

class TErrorReportUploaderFactory : public IErrorReportUploaderFactory {
public:
  using Inject = TInject<IProductInfo>;
  explicit TErrorReportUploaderFactory(std::shared_ptr<IProductInfo> productInfo);
  std::unique_ptr<IErrorReportUploader> Create(const QString& apiEndpoint) override;

private:
  std::shared_ptr<IProductInfo> FProductInfo;
};

// Registers IErrorReportUploaderFactory as a singleton.
void RegisterErrorReportUploaderTypes();
