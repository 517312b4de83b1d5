#pragma once
// The list of installed font families: per family the file and face index of its regular,
// bold, italic and bold-italic faces, in the order the families were first found.

#include <QString>
#include <cstdint>
#include <vector>

struct TFontManagerItemFont {
  QString FileName;    // full path of the font file
  int32_t Index = -1;  // face index in the file, 0 for a plain font file
  bool operator==(const TFontManagerItemFont&) const = default;
};

struct TFontManagerItem {
  QString FaceName;  // the family name
  TFontManagerItemFont Regular;
  TFontManagerItemFont Bold;
  TFontManagerItemFont Italic;
  TFontManagerItemFont BoldItalic;
};

class TFontEngineFontManager {
public:
  virtual ~TFontEngineFontManager();
  // Builds the family list; true when at least one family was found.
  virtual bool LoadFonts() = 0;

  int32_t Count() const;
  // A copy of the family at `index`; outside 0..Count-1 raises EArgumentOutOfRange.
  TFontManagerItem GetItem(int32_t index) const;
  // The first family whose name equals `faceName` ignoring case; -1 when there is none.
  int32_t IndexOf(const QString& faceName) const;

protected:
  // Appends a family and answers its index.
  int32_t Add(const TFontManagerItem& item);
  void SetItem(int32_t index, const TFontManagerItem& item);

private:
  void CheckIndex(int32_t index) const;
  std::vector<TFontManagerItem> FItems;
};
