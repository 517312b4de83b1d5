/*
 * Reads a language file into a table from context and text hash to translated text, and looks
 * texts up in it. All ways of loading end in the byte-array version, which checks the header,
 * inflates the entries when the flag byte is not zero, and parses them. A damaged file keeps the
 * entries read before the damage. Each load starts by clearing the table, so a failed one leaves
 * no old translations, and Translate then returns its input.
 */
#include "app/settings/Core.Translation.h"

#include "core/Core.Logging.h"
#include "core/Core.Translation.Hash.h"

#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {
// Reads from any offset, aligned or not, but does not check the range; callers compare sizes
// first.
template <class T>
T ReadLE(const QByteArray& data, qsizetype at) {
  return qFromLittleEndian<T>(data.constData() + at);
}

// Inflates a zlib stream up to `limit` bytes; what came out before damage or the limit is
// kept, and `complete` tells whether the stream ended soundly within the limit.
QByteArray Inflate(const char* data, qsizetype size, int64_t limit, bool& complete) {
  QByteArray out;
  z_stream stream{};
  complete = false;
  if (inflateInit(&stream) != Z_OK)
    return out;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  stream.avail_in = static_cast<uInt>(std::min<qsizetype>(size, UINT32_MAX));
  char chunk[64 * 1024];
  int status = Z_OK;
  while (status == Z_OK && out.size() < limit) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof(chunk);
    status = inflate(&stream, Z_NO_FLUSH);
    const qsizetype produced = qsizetype(sizeof(chunk) - stream.avail_out);
    // Only the part of the chunk that still fits is kept, so the output never grows past the
    // limit, however far the data would expand.
    out.append(chunk, std::min<qsizetype>(produced, qsizetype(limit - out.size())));
    if (status == Z_BUF_ERROR && stream.avail_in == 0)
      break;  // the data ended inside the stream
  }
  complete = status == Z_STREAM_END && out.size() <= limit;
  inflateEnd(&stream);
  return out;
}
}  // namespace

bool TTranslation::Load(const QString& fileName) {
  QFile file(fileName);
  if (!file.exists())
    return false;
  if (!file.open(QIODevice::ReadOnly)) {
    // A missing file is passed over silently above; only one that exists but cannot be opened is
    // worth a warning.
    TLog<TTranslation>::Warning("Cannot read language file %s: %s", fileName, file.errorString());
    return false;
  }
  // A compressed file cannot inflate past the cap, nor a plain one hold more.
  return Load(file.read(MaxInflatedSize + HeaderSize));
}

bool TTranslation::Load(TStream& stream) {
  // Reads from the stream's current position, not its start, and then cuts the buffer to the
  // number of bytes that actually arrived.
  const int64_t left = std::clamp<int64_t>(stream.Size() - stream.Position(), 0, MaxInflatedSize + HeaderSize);
  QByteArray data(qsizetype(left), '\0');
  data.resize(qsizetype(stream.Read(data.data(), left)));
  return Load(data);
}

bool TTranslation::Load(const QByteArray& data) {
  FItems.clear();
  if (data.size() < CodeOffset || !data.startsWith("VLF\r"))
    return false;
  if (data.size() < HeaderSize) {
    // The language code is still taken from a header that breaks off later, so it can be set
    // although the load fails.
    if (data.size() >= CodeOffset + 4)
      FCode = ReadLE<int32_t>(data, CodeOffset);
    TLog<TTranslation>::Warning("The language file ends inside its header");
    return false;
  }
  FCode = ReadLE<int32_t>(data, CodeOffset);
  const int32_t count = ReadLE<int32_t>(data, CountOffset);
  if (count < 0) {
    TLog<TTranslation>::Warning("The language file gives a negative entry count %d", count);
    return false;
  }
  if (count == 0)
    return false;
  const char* rest = data.constData() + HeaderSize;
  const qsizetype restSize = data.size() - HeaderSize;
  if (data.at(FlagOffset) == 0) {
    // fromRawData does not copy; the view is valid because data outlives the call and ReadEntries
    // makes its own strings.
    ReadEntries(QByteArray::fromRawData(rest, restSize), count);
    return true;
  }
  bool complete = false;
  const QByteArray entries = Inflate(rest, restSize, MaxInflatedSize, complete);
  if (!complete)
    TLog<TTranslation>::Warning("The language file's compressed entries are damaged or too large");
  // Runs after damage too, with whatever was inflated. The load then counts as successful even if
  // fewer entries than announced were read.
  ReadEntries(entries, count);
  return true;
}

bool TTranslation::ReadEntries(const QByteArray& entries, int32_t count) {
  // Context, hash and length take 14 bytes, followed by two bytes for each UTF-16 unit: a text of
  // 5 units makes an entry of 24 bytes. Both parts are checked against the remaining bytes before
  // they are read, so an exaggerated count ends the loop early.
  constexpr qsizetype FixedSize = 4 + 8 + 2;
  qsizetype at = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (entries.size() - at < FixedSize) {
      TLog<TTranslation>::Warning("The language file ends after %d of %d entries", i, count);
      return false;
    }
    const uint32_t context = ReadLE<uint32_t>(entries, at);
    const uint64_t hash = ReadLE<uint64_t>(entries, at + 4);
    const qsizetype length = ReadLE<uint16_t>(entries, at + 12);
    at += FixedSize;
    if (entries.size() - at < 2 * length) {
      TLog<TTranslation>::Warning("The language file ends after %d of %d entries", i, count);
      return false;
    }
    QString text(length, Qt::Uninitialized);
    for (qsizetype c = 0; c < length; ++c)
      text[c] = QChar(ReadLE<uint16_t>(entries, at + 2 * c));
    at += 2 * length;
    // When a context repeats a hash, the later entry wins.
    FItems[context].insert_or_assign(hash, std::move(text));
  }
  return true;
}

QString TTranslation::Translate(const TTranslationSources& sources, const QString& text) const {
  if (text.isEmpty() || sources.empty() || FItems.empty())
    return text;
  const uint64_t hash = XXHash64(text);
  // The order of the sources is their priority: the first context that knows the hash decides.
  // Only hashes are compared, as the table does not hold the source texts.
  for (const uint32_t source : sources) {
    const auto context = FItems.find(source);
    if (context == FItems.end())
      continue;
    const auto found = context->second.find(hash);
    if (found != context->second.end())
      return found->second;
  }
  return text;
}

int64_t TTranslation::Count() const {
  int64_t count = 0;
  for (const auto& context : FItems)
    count += int64_t(context.second.size());
  return count;
}
