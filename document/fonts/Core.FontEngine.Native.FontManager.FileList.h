#pragma once
// Where the font manager learns which font files are installed. The program asks the
// system (fontconfig); tests hand in lists of their own.

#include <QString>
#include <cstdint>
#include <vector>

struct TFontFileEntry {
  QString FileName;    // full path
  int32_t Index = 0;   // face index in the file
  bool operator==(const TFontFileEntry&) const = default;
};

class IFontFileList {
public:
  virtual ~IFontFileList();
  // The installed font faces, in the order the family list is built from.
  virtual std::vector<TFontFileEntry> GetFontFiles() = 0;
};
