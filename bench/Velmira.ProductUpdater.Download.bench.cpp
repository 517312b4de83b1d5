// A 64 MiB update package fetched from a loopback update service as the update library does
// (signed index fetched and verified, the package written to a 0600 file while its SHA-256 is
// taken, kept only when size and hash match) against a plain QNetworkAccessManager download of
// the same bytes into a file, alternately in the same run; "ratio" is the checked download's
// time over the plain one's. The bound beside them is the plain download that also does what a
// trusted package needs and the plain one leaves out: the SHA-256 of every piece on the way and
// the file's data on the disk at the end (fdatasync); "vs_bound" is its time over the checked
// download's (> 1 would be faster than the bound).

#include "app/services/Velmira.WebClient.h"
#include "app/updates/Velmira.ProductUpdater.RUPLibrary.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"
#include "tests/support/Velmira.UpdateIndexSigner.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <cstdlib>
#include <random>

namespace {

constexpr qsizetype PackageSize = qsizetype(64) << 20;

struct TDownloadFixture {
  int Argc = 1;
  char Name[16] = "bench";
  char* Argv[2] = {Name, nullptr};
  QCoreApplication Application{Argc, Argv};
  QByteArray Package;
  LoopbackHttp::TServer Server;
  UpdateSigning::TSigner Signer;
  QTemporaryDir Folder;

  TDownloadFixture() {
    TWebClient::SetLoopbackHttpAllowed(true);
    Package.resize(PackageSize);
    std::mt19937 random(7);
    for (char& byte : Package)
      byte = char(random());
    const QJsonObject program{
        {"version", "99.0.0.0"},
        {"url", Server.Base(QStringLiteral("/files/program.zip"))},
        {"size", double(Package.size())},
        {"sha256", QString::fromLatin1(QCryptographicHash::hash(Package, QCryptographicHash::Sha256).toHex())}};
    const QByteArray index = QJsonDocument(QJsonObject{{"format", 1},
                                                       {"issued", "2026-12-01T08:00:00Z"},
                                                       {"products", QJsonObject{{UpdateProgramProduct(), program}}}})
                                 .toJson(QJsonDocument::Compact);
    Server.Route("/updates/release/index.dat", LoopbackHttp::TRoute::Status("200 OK", index));
    Server.Route("/updates/release/index.dat.sig", LoopbackHttp::TRoute::Status("200 OK", Signer.Sign(index)));
    Server.Route("/files/program.zip", LoopbackHttp::TRoute::Status("200 OK", Package));
  }

  TRUPClient4DConfiguration Configuration() const {
    TRUPClient4DConfiguration configuration;
    configuration.UpdateUrl = Server.Base(QStringLiteral("/updates/"));
    configuration.IndexFile = QStringLiteral("index.dat");
    configuration.UpdateChannel = QStringLiteral("release");
    configuration.CurrentVersion = QStringLiteral("1.0.0.0");
    configuration.TempFolder = Folder.filePath(QStringLiteral("Temp"));
    configuration.PublicKey = Signer.PublicKeyBase64();
    configuration.MessagesFile = Folder.filePath(QStringLiteral("Messages.dat"));
    return configuration;
  }
};

TDownloadFixture& DownloadFixture() {
  static TDownloadFixture fixture;
  return fixture;
}

void CheckedDownload(const TDownloadFixture& fixture) {
  TRUPLibrary library;
  if (library.Initialize(fixture.Configuration()).HasError() || !library.HasUpdate(UpdateProgramProduct()).Is(true) ||
      !library.GetUpdate(UpdateProgramProduct()).Is(true))
    std::abort();
}

// Plain: the bytes into a file as they come. Bound: also each piece through SHA-256 and the
// file's data synced at the end.
void PlainDownload(const TDownloadFixture& fixture, bool bound = false) {
  QNetworkAccessManager manager;
  QFile file(fixture.Folder.filePath(QStringLiteral("plain.zip")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    std::abort();
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (EVP_DigestInit_ex(hash.get(), EVP_sha256(), nullptr) != 1)
    std::abort();
  const auto take = [&](const QByteArray& piece) {
    if (bound)
      EVP_DigestUpdate(hash.get(), piece.constData(), size_t(piece.size()));
    file.write(piece);
  };
  QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(fixture.Server.Base(QStringLiteral("/files/program.zip")))));
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::readyRead, [&] { take(reply->readAll()); });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  take(reply->readAll());
  const bool whole = reply->error() == QNetworkReply::NoError && file.size() == PackageSize;
  reply->deleteLater();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!whole || EVP_DigestFinal_ex(hash.get(), digest, &size) != 1 ||
      (bound && (!file.flush() || ::fdatasync(file.handle()) != 0)))
    std::abort();
}

double Seconds(std::chrono::steady_clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void BM_CheckedDownloadAgainstPlain(benchmark::State& state) {
  TDownloadFixture& fixture = DownloadFixture();
  double checkedSeconds = 0, plainSeconds = 0, boundSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CheckedDownload(fixture);
    const auto checkedAt = std::chrono::steady_clock::now();
    PlainDownload(fixture);
    const auto plainAt = std::chrono::steady_clock::now();
    PlainDownload(fixture, true);
    const auto boundAt = std::chrono::steady_clock::now();
    state.SetIterationTime(Seconds(checkedAt - start));
    checkedSeconds += Seconds(checkedAt - start);
    plainSeconds += Seconds(plainAt - checkedAt);
    boundSeconds += Seconds(boundAt - plainAt);
  }
  state.counters["plain_ms"] = plainSeconds * 1e3 / double(state.iterations());
  state.counters["bound_ms"] = boundSeconds * 1e3 / double(state.iterations());
  state.counters["ratio"] = checkedSeconds / plainSeconds;
  state.counters["vs_bound"] = boundSeconds / checkedSeconds;
  state.SetBytesProcessed(state.iterations() * PackageSize);
}

BENCHMARK(BM_CheckedDownloadAgainstPlain)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
