#pragma once
// The update index: the JSON file "index.dat" that the update service publishes per channel,
// beside its signature "index.dat.sig". It names, per product, the offered version, where its
// package lies, the package's exact size and SHA-256, and the release notes. The reader takes
// the index's bytes only after their signature was verified, and still trusts nothing in them:
// every field is checked for its type and range, and anything out of place refuses the whole
// index.
//
//   { "format": 1, "issued": "2026-12-01T08:00:00Z",
//     "products": { "linux-x86_64": { "version": "1.2.0.7", "url": "https://…/Velmira.zip",
//                                     "size": 48211003, "sha256": "<64 hex digits>",
//                                     "changelog": "--content:EN …" } } }

#include "core/base/Core.Exception.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

// Raised for an index that is too long, not JSON or holds a field of the wrong type or range.
class EUpdateIndexError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// A version of four numbers, "major.minor.release.build", each from 0 to 2147483647.
struct TUpdateVersion {
  std::array<int32_t, 4> Parts{};
  // The version the text is, exactly four decimal numbers joined by dots; none otherwise.
  static std::optional<TUpdateVersion> Parse(const QString& text);
  QString Text() const;
  auto operator<=>(const TUpdateVersion&) const = default;
};

struct TUpdateIndexEntry {
  TUpdateVersion Version;
  // An http or https address; whether the program may fetch it is the web client's question.
  QUrl Url;
  // The package's exact length in bytes, at least 1.
  int64_t Size = 0;
  // The package's SHA-256, 32 bytes.
  QByteArray Sha256;
  // The release notes in the changelog markup; may be empty.
  QString Changelog;
};

struct TUpdateIndex {
  static constexpr qint64 MaximumBytes = 256 * 1024;
  static constexpr int Format = 1;
  // The largest package an index may offer.
  static constexpr int64_t MaximumPackageSize = int64_t(4) * 1024 * 1024 * 1024;
  static constexpr qsizetype MaximumChangelogLength = 256 * 1024;

  // When the service issued the index, UTC. An index issued before one the program already
  // accepted is a replay and is refused by the caller.
  QDateTime Issued;
  std::map<QString, TUpdateIndexEntry> Products;

  // The entry of a product; none when the index does not offer it.
  const TUpdateIndexEntry* Find(const QString& product) const;
};

// Reads an index; raises EUpdateIndexError for anything but a well-formed index of our format.
TUpdateIndex ReadUpdateIndex(const QByteArray& bytes);
