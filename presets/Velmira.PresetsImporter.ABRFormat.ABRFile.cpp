/*
 * Reads brush-set files field by field and unpacks the pixels of their tips. The integer and
 * string readers go through ReadExactly and ReadSkip, which compare the wanted length with Left
 * first, so a damaged length raises an error instead of moving the position. ReadABRTip builds on
 * them, checking sizes before it allocates, and passes compressed rows to DecodePackBits. Open
 * must come before any read, because without a stream Left is 0.
 */
#include "presets/Velmira.PresetsImporter.ABRFormat.ABRFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

[[noreturn]] void RaiseABREnd() { throw EABRFileDamaged(QStringLiteral("The brush set ends before its data")); }

}  // namespace

TABRFile::~TABRFile() { Close(); }

void TABRFile::Open(const QString& fileName) {
  Close();
  // The stream is local until it is open, so a failed Open leaves the reader closed rather than
  // half set.
  auto stream = std::make_unique<QFile>(fileName);
  if (!stream->open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("Cannot open the file %1: %2").arg(fileName, stream->errorString()));
  FSize = stream->size();
  FStream = std::move(stream);
}

void TABRFile::Close() {
  FStream.reset();
  FSize = 0;
}

int64_t TABRFile::Position() const { return FStream ? FStream->pos() : 0; }

void TABRFile::SetPosition(int64_t value) {
  // A value equal to FSize is allowed: the position then stands at the end, and only a further
  // read raises.
  if (!FStream || value < 0 || value > FSize || !FStream->seek(value))
    RaiseABREnd();
}

int64_t TABRFile::Left() const { return FStream ? std::max<int64_t>(0, FSize - FStream->pos()) : 0; }

int64_t TABRFile::ReadSkip(int64_t bytes) {
  if (bytes < 0 || bytes > Left())
    RaiseABREnd();
  SetPosition(Position() + bytes);
  return bytes;
}

void TABRFile::ReadExactly(char* data, int64_t count) {
  if (!FStream || count > Left() || FStream->read(data, count) != count)
    RaiseABREnd();
}

int16_t TABRFile::ReadInt16() {
  uint8_t bytes[2];
  ReadExactly(reinterpret_cast<char*>(bytes), 2);
  // The bytes FF FE give 0xFFFE, which as a signed value is -2.
  return int16_t(uint16_t(bytes[0] << 8 | bytes[1]));
}

int32_t TABRFile::ReadInt32() {
  uint8_t bytes[4];
  ReadExactly(reinterpret_cast<char*>(bytes), 4);
  // Each byte is widened to unsigned before the shift; a byte of 0x80 or more shifted by 24 as an
  // int would reach the sign bit.
  return int32_t(uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]));
}

uint8_t TABRFile::ReadByte() {
  char byte = 0;
  ReadExactly(&byte, 1);
  return uint8_t(byte);
}

// Unlike the field readers this one does not raise: a short read gives a smaller count and a
// failed one 0. ReadABRTip therefore checks Left beforehand.
int64_t TABRFile::ReadData(uint8_t* data, int64_t count) {
  if (!FStream || count <= 0)
    return 0;
  return std::max<int64_t>(0, FStream->read(reinterpret_cast<char*>(data), count));
}

QString TABRFile::ReadWideString() {
  const int32_t count = ReadInt32();
  // The characters and the byte behind them must lie in the file.
  if (count < 0 || int64_t(count) * 2 + 1 > Left())
    RaiseABREnd();
  // The whole declared length is read even if a zero character ends the text early, so the
  // position lands behind the name. A count of 3 takes 4 + 6 + 1 = 11 bytes.
  QByteArray bytes(qsizetype(count) * 2, Qt::Uninitialized);
  ReadExactly(bytes.data(), bytes.size());
  QString text;
  text.reserve(count);
  for (int32_t i = 0; i < count; ++i) {
    const char16_t c = char16_t(uint8_t(bytes[2 * i]) << 8 | uint8_t(bytes[2 * i + 1]));
    if (c == 0)
      break;
    text.append(QChar(c));
  }
  ReadSkip(1);
  return text;
}

QString TABRFile::ReadString() {
  int64_t length = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const uint8_t byte = ReadByte();
    // The bytes 85 01 give 5 + (1 << 7) = 133, and 133 bytes are then stepped over.
    length |= int64_t(byte & 0x7F) << shift;
    if (!(byte & 0x80)) {
      ReadSkip(length);
      return {};
    }
  }
  return {};
}

bool TABRFile::IsValid(const QString& fileName) {
  if (!QFileInfo(fileName).isFile())
    return false;
  try {
    // A reader of its own, so the check disturbs no file open elsewhere. A file too short for the
    // version raises EABRFileDamaged, which the handler below catches through its base class.
    TABRFile file;
    file.Open(fileName);
    const int16_t version = file.ReadInt16();
    return version == 1 || version == 2 || version == 6;
  } catch (const EVelmiraError&) {
    return false;
  }
}

size_t DecodePackBits(const uint8_t* input, size_t inputSize, uint8_t* output, size_t outputSize) {
  size_t in = 0;
  size_t out = 0;
  while (in < inputSize && out < outputSize) {
    // From 0 to 127 the control byte announces that many plus one literal bytes, from -1 to -127 a
    // run of 1 - control equal bytes; -128 does nothing. So FE 0A 01 05 06 decodes to 0A 0A 0A 05
    // 06.
    const int8_t control = int8_t(input[in++]);
    if (control >= 0) {
      const size_t count = std::min({size_t(control) + 1, inputSize - in, outputSize - out});
      std::memcpy(output + out, input + in, count);
      in += size_t(control) + 1;
      out += count;
    } else if (control != -128) {
      if (in >= inputSize)
        break;
      const size_t count = std::min(size_t(1 - control), outputSize - out);
      std::memset(output + out, input[in++], count);
      out += count;
    }
  }
  return out;
}

TABRTip ReadABRTip(TABRFile& file) {
  // Held in 64 bits because the difference of two 32-bit bounds can exceed 32 bits.
  const int64_t top = file.ReadInt32();
  const int64_t left = file.ReadInt32();
  const int64_t bottom = file.ReadInt32();
  const int64_t right = file.ReadInt32();
  const int64_t width = right - left;
  const int64_t height = bottom - top;
  if (width < 0 || height < 0 || width > TABRFile::MaxTipSide || height > TABRFile::MaxTipSide)
    throw EABRFileDamaged(QStringLiteral("The brush set has a tip of %1 × %2 pixels").arg(width).arg(height));
  file.ReadSkip(2);
  const uint8_t compression = file.ReadByte();
  const int64_t size = width * height;
  TABRTip tip;
  tip.Width = int32_t(width);
  tip.Height = int32_t(height);
  if (compression == 0) {
    if (size > file.Left())
      RaiseABREnd();
    tip.Pixels.resize(size_t(size));
    file.ReadData(tip.Pixels.data(), size);
    return tip;
  }
  if (height * 2 > file.Left())
    RaiseABREnd();
  // The row lengths are only summed; the rows are decoded as one block. With a sum of 4, at most 4
  // * 64 + 128 = 384 pixels are accepted.
  int64_t packed = 0;
  for (int64_t row = 0; row < height; ++row) {
    const int16_t count = file.ReadInt16();
    if (count < 0)
      throw EABRFileDamaged(QStringLiteral("The brush set has a negative row length"));
    packed += count;
  }
  // Two bytes of PackBits give at most 128 pixels: a shorter block cannot fill the tip.
  if (packed > file.Left() || size > packed * 64 + 128)
    RaiseABREnd();
  std::vector<uint8_t> block(static_cast<size_t>(packed));
  file.ReadData(block.data(), packed);
  // Pixels that the block does not reach stay 0.
  tip.Pixels.assign(size_t(size), 0);
  DecodePackBits(block.data(), block.size(), tip.Pixels.data(), tip.Pixels.size());
  return tip;
}
