#pragma once
// The update client's types: the configuration it is initialised with and the results of its
// operations. Enumeration values keep their order: logs and results carry their names.

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

enum class TRUPLogLevel : uint8_t { Default, Debug };
enum class TRUPRetentionPolicy : uint8_t { None, KeepMetaData, KeepAll };
enum class TRUPHttpOption : uint8_t { FollowRedirect, AllowFilePathAsUrl };
enum class TRUPError : uint8_t { NoError, Fatal, DownloadFailed, NoRights, ExtractFailed, Unsupported, DiskFull };
enum class TRUPUpdateResult : uint8_t { Success, NothingToDo, SuccessFinalizePending, Cancelled };

// One byte: bit 0 FollowRedirect, bit 1 AllowFilePathAsUrl.
struct TRUPHttpOptions {
  uint8_t Bits = 0;
  bool Has(TRUPHttpOption option) const { return Bits & (1u << unsigned(option)); }
  void Include(TRUPHttpOption option) { Bits = uint8_t(Bits | (1u << unsigned(option))); }
};

QString RUPErrorName(TRUPError error);
QString RUPUpdateResultName(TRUPUpdateResult result);
QString RUPLogLevelName(TRUPLogLevel level);

template <typename T> struct TRUPResultOrError {
  T Result{};
  TRUPError Error = TRUPError::NoError;

  bool HasError() const { return Error != TRUPError::NoError; }
  bool Is(const T& value) const { return !HasError() && Result == value; }
  T ValueOr(const T& fallback) const { return HasError() ? fallback : Result; }
  static TRUPResultOrError FromValue(T value) { return {std::move(value), TRUPError::NoError}; }
};

// An update result that carries an error: NothingToDo with the error.
inline TRUPResultOrError<TRUPUpdateResult> RUPUpdateResultFromError(TRUPError error) {
  return {TRUPUpdateResult::NothingToDo, error};
}

using TRUPNamedValues = std::vector<std::pair<QString, QString>>;

struct TRUPClient4DConfiguration {
  QString UpdateUrl;
  QString IndexFile;
  QString UpdateChannel;
  QString CurrentVersion;
  QString TempFolder;
  TRUPNamedValues EnvVariables;
  TRUPRetentionPolicy RetentionPolicy = TRUPRetentionPolicy::None;
  TRUPLogLevel LogLevel = TRUPLogLevel::Default;
  QString LogFile;
  TRUPHttpOptions HttpOptions;
  QString HttpUserAgentString;
  TRUPNamedValues HttpHeader;
  // The Base64 Ed25519 key that signs the update index; no key, no update.
  QString PublicKey;
  // The date of issue of the newest index accepted before, ISO 8601 UTC; an older index is a
  // replay. Empty when none was accepted yet.
  QString AcceptedIssued;
  // The SHA-256 (hexadecimal) of the welcome messages installed last; empty when none.
  QString InstalledMessagesSha256;
  // Where the welcome messages go.
  QString MessagesFile;
};
