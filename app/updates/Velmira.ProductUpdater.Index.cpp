/*
 * Parses the bytes of an update index into a TUpdateIndex, or throws EUpdateIndexError at the
 * first thing out of place. ReadUpdateIndex checks the length, the JSON, the format and the date
 * of issue, then passes each product to ReadEntry, which relies on the small helpers for one kind
 * of field each. The result is a local object until the end, so a caller never receives a
 * half-read index. Version parsing stands apart: it reports failure by an empty optional, because
 * it also serves texts that come from elsewhere than an index.
 */
#include "app/updates/Velmira.ProductUpdater.Index.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void RefuseIndex(const QString& why) {
  throw EUpdateIndexError(QStringLiteral("The update index is damaged: %1.").arg(why));
}

// A missing name yields an Undefined value, whose type differs from the wanted one, so a single
// comparison covers absent, null and wrongly typed fields.
QJsonValue Field(const QJsonObject& object, const QString& name, QJsonValue::Type type, const QString& where) {
  const QJsonValue value = object.value(name);
  if (value.type() != type)
    RefuseIndex(QStringLiteral("\"%1\" of %2 is missing or of the wrong type").arg(name, where));
  return value;
}

// A JSON number that is a whole number within [minimum, maximum]; JSON numbers are doubles, so
// the range stays below 2^53 where every integer is exact.
int64_t WholeNumber(const QJsonValue& value, int64_t minimum, int64_t maximum, const QString& what) {
  const double number = value.toDouble();
  // The range is tested before the cast, since converting a double that does not fit into int64_t
  // is undefined. For a size, 1.5 fails the floor test, 0 the minimum, and 4294967297 the maximum
  // of 4294967296.
  if (!std::isfinite(number) || std::floor(number) != number || number < double(minimum) || number > double(maximum))
    RefuseIndex(QStringLiteral("%1 is out of range").arg(what));
  return int64_t(number);
}

QByteArray Sha256FromHex(const QString& text, const QString& where) {
  if (text.size() != 64)
    RefuseIndex(QStringLiteral("the SHA-256 of %1 is not 64 hexadecimal digits").arg(where));
  // QByteArray::fromHex skips characters that are not hexadecimal, so without this loop a bad
  // digit would give a digest shorter than 32 bytes instead of an error. Both letter cases are
  // accepted, as the digest is compared as bytes.
  for (const QChar c : text)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
      RefuseIndex(QStringLiteral("the SHA-256 of %1 is not 64 hexadecimal digits").arg(where));
  return QByteArray::fromHex(text.toLatin1());
}

QUrl PackageUrl(const QString& text, const QString& where) {
  // Strict mode makes a malformed address invalid instead of letting QUrl repair it into something
  // the index did not say.
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || url.isRelative() || url.host().isEmpty() ||
      (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
    RefuseIndex(QStringLiteral("the address of %1 is not an http or https address").arg(where));
  return url;
}

TUpdateIndexEntry ReadEntry(const QJsonObject& object, const QString& product) {
  const QString where = QStringLiteral("product \"%1\"").arg(product);
  TUpdateIndexEntry entry;
  const std::optional<TUpdateVersion> version =
      TUpdateVersion::Parse(Field(object, QStringLiteral("version"), QJsonValue::String, where).toString());
  if (!version)
    RefuseIndex(QStringLiteral("the version of %1 is not four numbers").arg(where));
  entry.Version = *version;
  entry.Url = PackageUrl(Field(object, QStringLiteral("url"), QJsonValue::String, where).toString(), where);
  entry.Size = WholeNumber(Field(object, QStringLiteral("size"), QJsonValue::Double, where), 1,
                           TUpdateIndex::MaximumPackageSize, QStringLiteral("the size of %1").arg(where));
  entry.Sha256 = Sha256FromHex(Field(object, QStringLiteral("sha256"), QJsonValue::String, where).toString(), where);
  const QJsonValue changelog = object.value(QStringLiteral("changelog"));
  // The changelog is the one optional field: left out, it stays empty, but a null or a number in
  // its place refuses the index.
  if (!changelog.isUndefined()) {
    if (!changelog.isString())
      RefuseIndex(QStringLiteral("the changelog of %1 is not text").arg(where));
    entry.Changelog = changelog.toString();
    if (entry.Changelog.size() > TUpdateIndex::MaximumChangelogLength)
      RefuseIndex(QStringLiteral("the changelog of %1 is too long").arg(where));
  }
  return entry;
}

} // namespace

std::optional<TUpdateVersion> TUpdateVersion::Parse(const QString& text) {
  // Empty parts are kept by split, so "1..0.7" also has four parts and is caught by the isEmpty
  // test below.
  const QStringList parts = text.split(u'.');
  if (parts.size() != 4)
    return std::nullopt;
  TUpdateVersion version;
  for (int i = 0; i < 4; ++i) {
    const QString& part = parts[i];
    // Ten digits are enough for 2147483647 and keep value at 9999999999 or less, so the int64_t
    // sum cannot overflow before the limit is tested.
    if (part.isEmpty() || part.size() > 10)
      return std::nullopt;
    int64_t value = 0;
    for (const QChar c : part) {
      if (c < u'0' || c > u'9')
        return std::nullopt;
      value = value * 10 + (c.unicode() - u'0');
    }
    if (value > std::numeric_limits<int32_t>::max())
      return std::nullopt;
    version.Parts[size_t(i)] = int32_t(value);
  }
  return version;
}

QString TUpdateVersion::Text() const {
  return QStringLiteral("%1.%2.%3.%4").arg(Parts[0]).arg(Parts[1]).arg(Parts[2]).arg(Parts[3]);
}

// The pointer leads into Products and is valid as long as this index lives and the entry stays in
// it.
const TUpdateIndexEntry* TUpdateIndex::Find(const QString& product) const {
  const auto it = Products.find(product);
  return it == Products.end() ? nullptr : &it->second;
}

TUpdateIndex ReadUpdateIndex(const QByteArray& bytes) {
  if (bytes.isEmpty())
    RefuseIndex(QStringLiteral("it is empty"));
  // Tested before parsing, so an oversized input costs no JSON work.
  if (bytes.size() > TUpdateIndex::MaximumBytes)
    RefuseIndex(QStringLiteral("it is longer than %1 bytes").arg(TUpdateIndex::MaximumBytes));
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    RefuseIndex(QStringLiteral("it is not a JSON object"));
  const QJsonObject root = document.object();
  const QString where = QStringLiteral("the index");
  // The format is checked ahead of the other fields, so an index of another format is reported as
  // such and not as one with missing fields.
  if (WholeNumber(Field(root, QStringLiteral("format"), QJsonValue::Double, where), 0, 1 << 30,
                  QStringLiteral("the format")) != TUpdateIndex::Format)
    RefuseIndex(QStringLiteral("its format is not %1").arg(TUpdateIndex::Format));
  TUpdateIndex index;
  index.Issued = QDateTime::fromString(Field(root, QStringLiteral("issued"), QJsonValue::String, where).toString(),
                                       Qt::ISODate);
  if (!index.Issued.isValid())
    RefuseIndex(QStringLiteral("its date of issue is not an ISO 8601 date and time"));
  // Kept in UTC whatever offset the text had: 10:00+02:00 is stored as 08:00.
  index.Issued = index.Issued.toUTC();
  const QJsonObject products = Field(root, QStringLiteral("products"), QJsonValue::Object, where).toObject();
  for (auto it = products.begin(); it != products.end(); ++it) {
    if (!it.value().isObject())
      RefuseIndex(QStringLiteral("product \"%1\" is not an object").arg(it.key()));
    // One bad entry refuses the whole index, even if it belongs to another platform's product.
    // Keys of a QJsonObject are unique, so emplace never meets an existing product.
    index.Products.emplace(it.key(), ReadEntry(it.value().toObject(), it.key()));
  }
  return index;
}
