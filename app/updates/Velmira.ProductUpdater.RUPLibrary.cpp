/*
 * Fetches a signed index, decides whether a product has an update, downloads it and installs it.
 * Initialize must succeed first; HasUpdate, GetChangelog and GetUpdate then share one index, which
 * LoadIndex fetches on first need. GetUpdate leaves a checked package open in FPackages, and
 * InstallUpdate works from that descriptor: messages are written in place, program packages go to
 * the installer given to the constructor. Discard is the one place that closes and deletes a
 * package, and Finalize runs it for those that remain.
 */
#include "app/updates/Velmira.ProductUpdater.RUPLibrary.h"

#include "app/services/Velmira.WebClient.h"
#include "app/updates/Velmira.ProductUpdater.Signature.h"
#include "core/Core.AtomicFile.h"
#include "core/Core.Stream.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <openssl/evp.h>

#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// SHA-256 through OpenSSL, which uses the processor's SHA instructions; a package is hashed at
// the speed it arrives.
class TSha256 {
public:
  // The context is owned by the smart pointer before the digest is set up, so it is freed even if
  // the constructor throws.
  TSha256() : FContext(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    if (!FContext || EVP_DigestInit_ex(FContext.get(), EVP_sha256(), nullptr) != 1)
      throw EVelmiraError("SHA-256 is not available");
  }
  void Add(const QByteArray& bytes) {
    if (EVP_DigestUpdate(FContext.get(), bytes.constData(), size_t(bytes.size())) != 1)
      throw EVelmiraError("SHA-256 failed");
  }
  // Finishes the digest, so it can be called once and nothing may be added afterwards. The buffer
  // has room for the largest digest and is cut to the 32 bytes of SHA-256.
  QByteArray Result() {
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(FContext.get(), reinterpret_cast<unsigned char*>(digest.data()), &size) != 1)
      throw EVelmiraError("SHA-256 failed");
    digest.resize(int(size));
    return digest;
  }

private:
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> FContext;
};

constexpr char RUPLibraryVersion[] = "1.0";

// A write that failed for want of room, told apart from other failures of a download.
class EDiskFullError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

QUrl ChannelFile(const TRUPClient4DConfiguration& configuration, const QString& name) {
  QString base = configuration.UpdateUrl;
  // A base ending in "/updates//" with channel "release" gives ".../updates/release/index.dat",
  // without doubled slashes.
  while (base.endsWith(u'/'))
    base.chop(1);
  return QUrl(base + u'/' + configuration.UpdateChannel + u'/' + name, QUrl::StrictMode);
}

// The whole body of an address, at most maximum bytes; none when it cannot be fetched or the
// service answers anything but 200.
std::optional<QByteArray> Fetch(TWebClient& web, const QUrl& url, qint64 maximum) {
  QByteArray body;
  try {
    const TWebResponse response = web.Download(url, maximum, [&](const QByteArray& piece) { body += piece; });
    // An empty body with status 200 is returned as an empty array, which differs from none;
    // judging the content is left to the caller.
    if (response.StatusCode != 200)
      return std::nullopt;
  } catch (const EVelmiraError&) {
    return std::nullopt;
  }
  return body;
}

void WriteAll(int descriptor, const QByteArray& piece) {
  const char* at = piece.constData();
  qsizetype left = piece.size();
  while (left > 0) {
    // write may take fewer bytes than asked: of 10 it may store 6, and the next round writes the
    // other 4. An interrupted call is simply repeated.
    const ssize_t written = ::write(descriptor, at, size_t(left));
    if (written < 0 && errno == EINTR)
      continue;
    if (written < 0 && (errno == ENOSPC || errno == EDQUOT))
      throw EDiskFullError(QStringLiteral("The disk is full"));
    // Zero counts as a failure as well, since left would never shrink and the loop would not end.
    if (written <= 0)
      throw EVelmiraError(QStringLiteral("The update could not be written: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    at += written;
    left -= written;
  }
}

} // namespace

// The key under which the index lists the program's package, fixed when the program is built.
QString UpdateProgramProduct() {
#if defined(__aarch64__)
  return QStringLiteral("linux-arm64");
#else
  return QStringLiteral("linux-x86_64");
#endif
}

IRUPLibrary::~IRUPLibrary() = default;

TRUPLibrary::TRUPLibrary(TInstaller installer) : FInstaller(std::move(installer)) {}

TRUPLibrary::~TRUPLibrary() { Finalize(); }

QString TRUPLibrary::GetVersion() { return QString::fromLatin1(RUPLibraryVersion); }

TRUPResultOrError<bool> TRUPLibrary::Initialize(const TRUPClient4DConfiguration& configuration) {
  // Drops packages left from an earlier configuration. The index and its remembered error are
  // reset below, so the next question fetches afresh.
  Finalize();
  FConfiguration = configuration;
  FIndex.reset();
  FIndexError = TRUPError::NoError;
  const std::optional<QByteArray> key = UpdatePublicKeyFromBase64(configuration.PublicKey);
  const QUrl index = ChannelFile(configuration, configuration.IndexFile);
  if (!key || configuration.UpdateUrl.isEmpty() || !index.isValid() || !TWebClient::IsAllowedAddress(index) ||
      configuration.TempFolder.isEmpty())
    return {false, TRUPError::Fatal};
  // mkpath leaves the mode of an existing folder alone, so chmod is what makes it accessible to
  // its owner alone in either case.
  if (!QDir().mkpath(configuration.TempFolder) || ::chmod(QFile::encodeName(configuration.TempFolder), 0700) != 0)
    return {false, TRUPError::NoRights};
  FPublicKey = *key;
  // Set last, so after any failure above the library stays uninitialized and LoadIndex answers
  // Fatal.
  FInitialized = true;
  return TRUPResultOrError<bool>::FromValue(true);
}

TRUPError TRUPLibrary::LoadIndex() {
  // Success and failure are both remembered: after one failed download each later question gets
  // the same error until Initialize runs again.
  if (FIndex || FIndexError != TRUPError::NoError)
    return FIndexError;
  if (!FInitialized)
    return FIndexError = TRUPError::Fatal;
  TWebClient web(FConfiguration.CurrentVersion);
  const std::optional<QByteArray> bytes =
      Fetch(web, ChannelFile(FConfiguration, FConfiguration.IndexFile), TUpdateIndex::MaximumBytes);
  if (!bytes)
    return FIndexError = TRUPError::DownloadFailed;
  const std::optional<QByteArray> signature =
      Fetch(web, ChannelFile(FConfiguration, FConfiguration.IndexFile + QStringLiteral(".sig")), UpdateSignatureBytes);
  if (!signature)
    return FIndexError = TRUPError::DownloadFailed;
  // The signature covers the raw bytes, so it is checked before they are parsed.
  if (!VerifyUpdateSignature(*bytes, *signature, FPublicKey))
    return FIndexError = TRUPError::Fatal;
  try {
    TUpdateIndex index = ReadUpdateIndex(*bytes);
    const QDateTime accepted = QDateTime::fromString(FConfiguration.AcceptedIssued, Qt::ISODate);
    // An equal date passes, so the same index can be read again: with 08:00 accepted, 07:59 is
    // refused and 08:00 is not. Without a valid accepted date the check is skipped.
    if (accepted.isValid() && index.Issued < accepted)
      return FIndexError = TRUPError::Fatal;
    // Stored after all checks, so Offered never sees a refused index.
    FIndex = std::move(index);
  } catch (const EUpdateIndexError&) {
    return FIndexError = TRUPError::Fatal;
  }
  return TRUPError::NoError;
}

const TUpdateIndexEntry* TRUPLibrary::Offered(const QString& product) {
  if (!FIndex)
    return nullptr;
  const TUpdateIndexEntry* entry = FIndex->Find(product);
  if (!entry)
    return nullptr;
  // Messages have no version comparison: any content whose hash differs from the installed one is
  // offered. toHex writes lower case, hence the toLower on the other side.
  if (product == UpdateMessagesProduct)
    return QString::fromLatin1(entry->Sha256.toHex()) == FConfiguration.InstalledMessagesSha256.toLower() ? nullptr
                                                                                                           : entry;
  // Only a newer version: the same or an older one is no update, whatever the index says.
  const std::optional<TUpdateVersion> current = TUpdateVersion::Parse(FConfiguration.CurrentVersion);
  return current && *current < entry->Version ? entry : nullptr;
}

TRUPResultOrError<bool> TRUPLibrary::HasUpdate(const QString& product) {
  if (const TRUPError error = LoadIndex(); error != TRUPError::NoError)
    return {false, error};
  // Offered returns null for an unreadable own version, which would look like "no update"; here it
  // becomes an error.
  if (product != UpdateMessagesProduct && !TUpdateVersion::Parse(FConfiguration.CurrentVersion))
    return {false, TRUPError::Fatal};
  return TRUPResultOrError<bool>::FromValue(Offered(product) != nullptr);
}

TRUPResultOrError<QString> TRUPLibrary::GetChangelog(const QString& product) {
  if (const TRUPError error = LoadIndex(); error != TRUPError::NoError)
    return {QString(), error};
  const TUpdateIndexEntry* entry = Offered(product);
  // Empty text stands both for a product without an offer and for an offer without notes.
  return TRUPResultOrError<QString>::FromValue(entry ? entry->Changelog : QString());
}

TRUPResultOrError<bool> TRUPLibrary::GetUpdate(const QString& product) {
  if (const TRUPError error = LoadIndex(); error != TRUPError::NoError)
    return {false, error};
  const TUpdateIndexEntry* entry = Offered(product);
  // False without an error means nothing is offered; true means a checked package now waits for
  // InstallUpdate.
  if (!entry)
    return TRUPResultOrError<bool>::FromValue(false);
  Discard(product);
  const QString fileName = QDir(FConfiguration.TempFolder).filePath(product + QStringLiteral(".download"));
  const QByteArray encoded = QFile::encodeName(fileName);
  ::unlink(encoded.constData());
  // O_EXCL demands that the file does not exist, which is why the old one is unlinked first; the
  // download therefore always goes to a newly created file.
  const int descriptor = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0)
    return {false, TRUPError::NoRights};
  // Recorded before the download starts, so Discard can close and delete the file whatever goes
  // wrong later.
  FPackages[product] = {descriptor, fileName};
  TSha256 hash;
  TRUPError failure = TRUPError::NoError;
  try {
    TWebClient web(FConfiguration.CurrentVersion);
    const TWebResponse response = web.Download(entry->Url, entry->Size, [&](const QByteArray& piece) {
      // Hashed as it arrives, so the file need not be read a second time.
      hash.Add(piece);
      WriteAll(descriptor, piece);
    });
    if (response.StatusCode != 200)
      failure = TRUPError::DownloadFailed;
  } catch (const EDiskFullError&) {
    failure = TRUPError::DiskFull;
  } catch (const EVelmiraError&) {
    failure = TRUPError::DownloadFailed;
  }
  // The length is compared first; the digest is finished just for a file of the right size.
  if (failure == TRUPError::NoError &&
      (::lseek(descriptor, 0, SEEK_END) != entry->Size || hash.Result() != entry->Sha256))
    failure = TRUPError::DownloadFailed;
  // Forces the data to disk, because some write errors, a full disk among them, may show up only
  // then.
  if (failure == TRUPError::NoError && ::fdatasync(descriptor) != 0)
    failure = errno == ENOSPC ? TRUPError::DiskFull : TRUPError::DownloadFailed;
  if (failure != TRUPError::NoError) {
    Discard(product);
    return {false, failure};
  }
  return TRUPResultOrError<bool>::FromValue(true);
}

TRUPResultOrError<TRUPUpdateResult> TRUPLibrary::InstallUpdate(const QString& product) {
  const auto it = FPackages.find(product);
  if (it == FPackages.end())
    return TRUPResultOrError<TRUPUpdateResult>::FromValue(TRUPUpdateResult::NothingToDo);
  const TPackage& package = it->second;
  // GetUpdate leaves the position at the end of the file, and the helper's copy of the descriptor
  // shares that position, so it has to be rewound before either use.
  if (::lseek(package.Descriptor, 0, SEEK_SET) != 0)
    return RUPUpdateResultFromError(TRUPError::ExtractFailed);
  if (product == UpdateMessagesProduct) {
    QFile source;
    // Read through the descriptor that was hashed, not by name. DontCloseHandle leaves the closing
    // to Discard.
    if (!source.open(package.Descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
      return RUPUpdateResultFromError(TRUPError::ExtractFailed);
    const QByteArray messages = source.readAll();
    try {
      SaveFileAtomically(FConfiguration.MessagesFile, [&](TStream& stream) { stream.WriteBuffer(messages.constData(), messages.size()); });
    } catch (const EVelmiraError&) {
      // The package is kept here, so InstallUpdate can be called again without a new download.
      return RUPUpdateResultFromError(TRUPError::NoRights);
    }
    // Offered compares with the configuration's InstalledMessagesSha256, so this value counts once
    // it is carried into a new configuration.
    FInstalledMessagesSha256 = QString::fromLatin1(QCryptographicHash::hash(messages, QCryptographicHash::Sha256).toHex());
    Discard(product);
    return TRUPResultOrError<TRUPUpdateResult>::FromValue(TRUPUpdateResult::Success);
  }
  if (!FInstaller)
    return RUPUpdateResultFromError(TRUPError::Unsupported);
  // The package stays in FPackages after the hand-over and is closed and deleted by Finalize.
  return FInstaller(package.Descriptor, package.FileName);
}

// Answers whether the library was initialized, so a second call gives false. The index is kept,
// and AcceptedIssued still works afterwards.
TRUPResultOrError<bool> TRUPLibrary::Finalize() {
  while (!FPackages.empty())
    Discard(FPackages.begin()->first);
  const bool was = FInitialized;
  FInitialized = false;
  return TRUPResultOrError<bool>::FromValue(was);
}

QDateTime TRUPLibrary::AcceptedIssued() const { return FIndex ? FIndex->Issued : QDateTime(); }

void TRUPLibrary::Discard(const QString& product) {
  const auto it = FPackages.find(product);
  if (it == FPackages.end())
    return;
  ::close(it->second.Descriptor);
  ::unlink(QFile::encodeName(it->second.FileName).constData());
  // Erasing comes last because product may be a reference to this entry's own key, as it is when
  // Finalize calls.
  FPackages.erase(it);
}
