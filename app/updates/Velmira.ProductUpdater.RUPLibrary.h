#pragma once
// The update client: finds out from the signed update index whether a product has a newer
// version, fetches its package and installs it. Nothing from the network is trusted before it
// is checked: the index only once its Ed25519 signature held against the configured key and it
// is not older than the one accepted before; a package only once its size and SHA-256 match the
// index. Packages are written into the configured folder, readable by the user alone.
//
// Products: the program (UpdateProgramProduct) is handed to the installer; the welcome messages
// ("wlcmsg") are the messages file itself, installed in place.

#include "app/updates/RUP.Client4D.h"
#include "app/updates/Velmira.ProductUpdater.Index.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <map>
#include <optional>

// "linux-x86_64" or "linux-arm64", after the machine the program was built for.
QString UpdateProgramProduct();
inline const QString UpdateMessagesProduct = QStringLiteral("wlcmsg");

class IRUPLibrary {
public:
  virtual ~IRUPLibrary();
  virtual QString GetVersion() = 0;
  virtual TRUPResultOrError<bool> Initialize(const TRUPClient4DConfiguration& configuration) = 0;
  virtual TRUPResultOrError<bool> HasUpdate(const QString& product) = 0;
  virtual TRUPResultOrError<QString> GetChangelog(const QString& product) = 0;
  virtual TRUPResultOrError<bool> GetUpdate(const QString& product) = 0;
  virtual TRUPResultOrError<TRUPUpdateResult> InstallUpdate(const QString& product) = 0;
  virtual TRUPResultOrError<bool> Finalize() = 0;
  // What the caller keeps for the next client: the date of issue of the accepted index (invalid
  // when none) and the SHA-256 of welcome messages placed (empty when none).
  virtual QDateTime AcceptedIssued() const { return {}; }
  virtual QString InstalledMessagesSha256() const { return {}; }
};

class TRUPLibrary : public IRUPLibrary {
public:
  // Hands the verified program package, open for reading at its start, to the installer; the
  // descriptor stays the library's.
  using TInstaller = std::function<TRUPResultOrError<TRUPUpdateResult>(int descriptor, const QString& fileName)>;

  explicit TRUPLibrary(TInstaller installer = {});
  ~TRUPLibrary() override;
  TRUPLibrary(const TRUPLibrary&) = delete;
  TRUPLibrary& operator=(const TRUPLibrary&) = delete;

  QString GetVersion() override;
  TRUPResultOrError<bool> Initialize(const TRUPClient4DConfiguration& configuration) override;
  TRUPResultOrError<bool> HasUpdate(const QString& product) override;
  TRUPResultOrError<QString> GetChangelog(const QString& product) override;
  TRUPResultOrError<bool> GetUpdate(const QString& product) override;
  TRUPResultOrError<TRUPUpdateResult> InstallUpdate(const QString& product) override;
  TRUPResultOrError<bool> Finalize() override;

  // The date of issue of the index this client accepted (invalid before), for the caller to
  // keep as the configuration's AcceptedIssued of later checks.
  QDateTime AcceptedIssued() const override;
  QString InstalledMessagesSha256() const override { return FInstalledMessagesSha256; }

private:
  struct TPackage {
    int Descriptor = -1;
    QString FileName;
  };

  TRUPError LoadIndex();
  const TUpdateIndexEntry* Offered(const QString& product);
  void Discard(const QString& product);

  TInstaller FInstaller;
  TRUPClient4DConfiguration FConfiguration;
  QByteArray FPublicKey;
  bool FInitialized = false;
  std::optional<TUpdateIndex> FIndex;
  TRUPError FIndexError = TRUPError::NoError;
  std::map<QString, TPackage> FPackages;
  QString FInstalledMessagesSha256;
};
