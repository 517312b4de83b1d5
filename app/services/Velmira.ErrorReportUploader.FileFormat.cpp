#include "app/services/Velmira.ErrorReportUploader.FileFormat.h"

#include "core/base/Core.Exception.h"

#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <array>

namespace {

void Put(QIODevice& device, const char* data, qint64 size) {
  if (device.write(data, size) != size)
    throw EVelmiraError(QStringLiteral("Failed to write the error report file: %1").arg(device.errorString()));
}

void PutInt32(QIODevice& device, int32_t value) {
  const auto v = uint32_t(value);
  const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
  Put(device, bytes, 4);
}

void Seek(QIODevice& device, qint64 at) {
  if (!device.seek(at))
    throw EVelmiraError(QStringLiteral("Failed to write the error report file: %1").arg(device.errorString()));
}

void PutHeader(QIODevice& device, uint8_t blockCount) {
  Put(device, TErrorReportFileFormat::Magic, 3);
  const char version[2] = {char(TErrorReportFileFormat::Version & 0xFF), char(TErrorReportFileFormat::Version >> 8)};
  Put(device, version, 2);
  PutInt32(device, 0);
  PutInt32(device, 0);
  Put(device, reinterpret_cast<const char*>(&blockCount), 1);
}

// Compresses data into the device as one zlib stream; answers the compressed length.
qint64 PutCompressed(QIODevice& device, const QByteArray& data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw EVelmiraError(QStringLiteral("Failed to start the compressor of the error report file"));
  struct TEnd {
    z_stream& Stream;
    ~TEnd() { deflateEnd(&Stream); }
  } end{stream};
  std::array<unsigned char, 65536> out{};
  qint64 written = 0;
  qint64 at = 0;
  int flush = Z_NO_FLUSH;
  while (flush != Z_FINISH) {
    const qint64 piece = std::min<qint64>(TErrorReportFileFormat::PieceBytes, data.size() - at);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData() + at));
    stream.avail_in = uInt(piece);
    at += piece;
    flush = at >= data.size() ? Z_FINISH : Z_NO_FLUSH;
    int result = Z_OK;
    do {
      stream.next_out = out.data();
      stream.avail_out = uInt(out.size());
      result = deflate(&stream, flush);
      if (result == Z_STREAM_ERROR)
        throw EVelmiraError(QStringLiteral("Failed to compress the error report file"));
      const qint64 produced = qint64(out.size() - stream.avail_out);
      Put(device, reinterpret_cast<const char*>(out.data()), produced);
      written += produced;
    } while (stream.avail_out == 0);
    if (flush == Z_FINISH && result != Z_STREAM_END)
      throw EVelmiraError(QStringLiteral("Failed to compress the error report file"));
  }
  return written;
}

// The block with a packed size of 0, then its data, then its header again with the true size.
void PutBlock(QIODevice& device, const char* tag, const QByteArray& data) {
  const qint64 start = device.pos();
  Put(device, tag, 3);
  PutInt32(device, 0);
  PutInt32(device, int32_t(data.size()));
  const qint64 packed = PutCompressed(device, data);
  const qint64 end = device.pos();
  Seek(device, start + 3);
  PutInt32(device, int32_t(4 + packed));
  Seek(device, end);
}

} // namespace

QByteArray TErrorReportFileFormat::Text(const QStringList& lines) {
  QByteArray text("\xEF\xBB\xBF");
  for (const QString& line : lines)
    text += line.toUtf8() + "\r\n";
  return text;
}

QByteArray TErrorReportFileFormat::ReadScreenshot(const QString& path) {
  if (path.isEmpty())
    return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QByteArray bytes = file.read(MaximumScreenshotBytes + 1);
  return bytes.size() > MaximumScreenshotBytes ? QByteArray() : bytes;
}

void TErrorReportFileFormat::Write(QIODevice& device, const QByteArray& text, const QByteArray& screenshot) {
  const qint64 start = device.pos();
  PutHeader(device, 0);
  PutBlock(device, TextTag, text);
  uint8_t count = 1;
  if (!screenshot.isEmpty()) {
    PutBlock(device, ScreenshotTag, screenshot);
    ++count;
  }
  const qint64 end = device.pos();
  Seek(device, start);
  PutHeader(device, count);
  Seek(device, end);
}
