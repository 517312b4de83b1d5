#pragma once
// A big-endian reader of brush-set (".abr") files that never reads beyond the file: a read or
// a skip past its end raises EABRFileDamaged. Also the tips' pixel data, raw or PackBits.

#include "core/base/Core.Exception.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The file ends before what it declares, or declares what cannot be.
class EABRFileDamaged : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TABRFile {
public:
  // The largest side of a tip that is read.
  static constexpr int64_t MaxTipSide = 16384;

  ~TABRFile();

  // Closes any open file and opens this one; raises EVelmiraError when it cannot be opened.
  void Open(const QString& fileName);
  void Close();

  int64_t Position() const;
  void SetPosition(int64_t value);
  // The bytes from the position to the end of the file.
  int64_t Left() const;

  // Moves forward by bytes and answers them.
  int64_t ReadSkip(int64_t bytes);
  int16_t ReadInt16();
  int32_t ReadInt32();
  uint8_t ReadByte();
  // Reads up to count bytes and answers how many were read.
  int64_t ReadData(uint8_t* data, int64_t count);
  // A 32-bit count n, n UTF-16 big-endian characters (answered up to the first U+0000) and
  // the one byte that follows a name in the format.
  QString ReadWideString();
  // Steps over a text whose length is coded in groups of 7 bits, lowest first, and answers
  // the empty text; a length that would need a sixth byte steps over nothing more.
  QString ReadString();

  // Whether the file exists and begins with the version 1, 2 or 6.
  static bool IsValid(const QString& fileName);

private:
  void ReadExactly(char* data, int64_t count);

  std::unique_ptr<QFile> FStream;
  // Taken when the file is opened: asking the file for it would cost a call of the system for
  // every field read.
  int64_t FSize = 0;
};

// A sampled tip: Width × Height bytes, rows from top to bottom.
struct TABRTip {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Pixels;
};

// Reads the bounds (top, left, bottom, right), the depth, the compression and the pixel data
// of a tip. Raises EABRFileDamaged for negative or oversized sides, negative row counts, or
// pixel data that the file does not hold or could not fill the tip with.
TABRTip ReadABRTip(TABRFile& file);

// Decodes PackBits from input into output until the input is used up or the output is full;
// answers the bytes written. A run is cut where either ends.
size_t DecodePackBits(const uint8_t* input, size_t inputSize, uint8_t* output, size_t outputSize);
