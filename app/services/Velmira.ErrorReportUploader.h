#pragma once
// The maker's report service over HTTP: the comment call that error reports and feedback use.
// An uploader is made per action for the service's base address.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorReportUploader.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

class TErrorReportUploader : public IErrorReportUploader {
public:
  // apiEndpoint: the service's base address; version: the full product version text.
  TErrorReportUploader(const QString& apiEndpoint, const QString& version);

  // "<base>/comment/velmira/<version>/<report ID in lower case>", every trailing "/" of the base
  // removed; empty unless the base is an http or https address with a host.
  QUrl CommentAddress(const QString& reportID) const;
  // The UTF-8 bytes of the text in standard Base64, broken into lines of 76 by CR LF.
  static QByteArray EncodeText(const QString& text);

  // Posts the comment, trimmed and encoded, as the form field "text". Logs and answers false on
  // any failure; never raises.
  bool AddComment(const QString& reportID, const QString& comment) override;

private:
  QString FApiEndpoint;
  QString FVersion;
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
