#pragma once
// The error report file the report service takes: the letters "VER", version 1 (uint16), two
// reserved int32 of 0 and a uint8 block count, then the blocks one after the other. Each block
// is a three-letter tag ("ERD" the report text, "SCN" the screenshot), an int32 of 4 plus the
// compressed length, an int32 of the raw length and the data as one zlib stream (level 9,
// window bits 15). All integers are little-endian.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <cstdint>

struct TErrorReportFileFormat {
  static constexpr char Magic[] = "VER";
  static constexpr uint16_t Version = 1;
  static constexpr char TextTag[] = "ERD";
  static constexpr char ScreenshotTag[] = "SCN";
  static constexpr int HeaderSize = 14;
  static constexpr int BlockHeaderSize = 11;
  // A larger screenshot, or an empty one, is left out.
  static constexpr qint64 MaximumScreenshotBytes = 1048576;
  // The data go into the compressor in pieces of this size.
  static constexpr qint64 PieceBytes = 1048576;

  // The report text as the file holds it: UTF-8 with a byte-order mark, CR LF after every line.
  static QByteArray Text(const QStringList& lines);
  // Reads the screenshot for its block: empty when the file cannot be read, is empty or is
  // larger than the limit. The size is checked on the bytes read, so a file that changes or
  // goes after it was looked at cannot make the block wrong.
  static QByteArray ReadScreenshot(const QString& path);

  // Writes the header, the "ERD" block and, when screenshot is not empty, the "SCN" block to a
  // device open for writing at its start. Raises EVelmiraError when a write fails.
  static void Write(QIODevice& device, const QByteArray& text, const QByteArray& screenshot);
};
