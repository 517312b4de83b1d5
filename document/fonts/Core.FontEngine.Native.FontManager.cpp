#include "document/fonts/Core.FontEngine.Native.FontManager.h"

#include "core/Core.FileStream.h"
#include "core/Core.Logging.h"
#include "document/fonts/Core.FontEngine.FontManager.Helper.h"
#include "document/fonts/Core.FontEngine.Native.Font.Collection.h"
#include "document/fonts/Core.FontEngine.Native.Font.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.Fontconfig.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// The whole file, or raises its error.
QByteArray ReadFontFile(const QString& fileName) {
  TFileStream file(fileName, TFileMode::Read);
  const int64_t size = file.Size();
  QByteArray data(qsizetype(size), Qt::Uninitialized);
  file.ReadBuffer(data.data(), size);
  return data;
}

// A font file's bytes, mapped rather than copied: naming its faces reads only their tables,
// so only those pages are read, and no memory is filled with the rest. A file that cannot be
// mapped is read whole, with that read's errors.
class TFontFileBytes {
public:
  explicit TFontFileBytes(const QString& fileName) : FFile(fileName) {
    if (FFile.open(QIODevice::ReadOnly)) {
      const qint64 size = FFile.size();
      if (uchar* bytes = size > 0 ? FFile.map(0, size) : nullptr) {
        FData = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), qsizetype(size));
        return;
      }
      FFile.close();
    }
    FData = ReadFontFile(fileName);
  }
  TFontFileBytes(const TFontFileBytes&) = delete;
  TFontFileBytes& operator=(const TFontFileBytes&) = delete;
  // Valid while this object lives; the faces read from it keep no copy.
  const QByteArray& Data() const { return FData; }

private:
  // Declared first, so that the mapping outlives the bytes that point into it.
  QFile FFile;
  QByteArray FData;
};

} // namespace

TFontEngineNativeFontManager::TFontEngineNativeFontManager(std::shared_ptr<IFontFileList> files)
    : FFiles(files ? std::move(files) : std::make_shared<TFontconfigFontFileList>()) {}

bool TFontEngineNativeFontManager::LoadFonts() {
  QString loadedName;
  std::optional<TFontFileBytes> loaded;
  std::vector<uint32_t> offsets;
  for (const TFontFileEntry& entry : FFiles->GetFontFiles()) {
    const QFileInfo info(entry.FileName);
    const QString suffix = QLatin1Char('.') + info.suffix().toLower();
    if (!info.exists() || (suffix != QLatin1String(".ttf") && suffix != QLatin1String(".ttc")))
      continue;
    // The faces of one collection follow each other: the file is read once for them.
    if (entry.FileName != loadedName) {
      loadedName = entry.FileName;
      loaded.reset();
      try {
        loaded.emplace(entry.FileName);
      } catch (const EStreamError& e) {
        // An unreadable file must not end the start-up: it is left out like a damaged one.
        offsets.clear();
        TLog<TFontEngineNativeFontManager>::Error(e, Format("Failed to read font %s", info.fileName()));
        continue;
      }
      TFontReader reader(reinterpret_cast<const uint8_t*>(loaded->Data().constData()), loaded->Data().size());
      offsets = ReadFaceOffsets(reader);
    }
    if (entry.Index < 0 || std::size_t(entry.Index) >= offsets.size()) {
      TLog<TFontEngineNativeFontManager>::Warning("Invalid or unsupported font %s", info.fileName());
      continue;
    }
    AddFace(loaded->Data(), offsets[std::size_t(entry.Index)], entry.FileName, entry.Index);
  }
  return Count() > 0;
}

void TFontEngineNativeFontManager::AddFace(const QByteArray& data, int64_t offset, const QString& fileName,
                                           int32_t faceIndex) {
  const QString shortName = QFileInfo(fileName).fileName();
  TFontInfo info;
  try {
    const TFontEngineNativeFont font(data, offset);
    if (!font.IsValid() || font.FontInfo().FaceName.isEmpty()) {
      TLog<TFontEngineNativeFontManager>::Warning("Invalid or unsupported font %s", shortName);
      return;
    }
    info = font.FontInfo();
  } catch (const std::exception& e) {
    TLog<TFontEngineNativeFontManager>::Error(e, Format("Failed to read font %s", shortName));
    return;
  }
  int32_t index = IndexOf(info.FaceName);
  TFontManagerItem item = index >= 0 ? GetItem(index) : MakeFontManagerItem(info.FaceName);
  const bool bold = info.MacStyles.Contains(TMacStyle::Bold);
  const bool italic = info.MacStyles.Contains(TMacStyle::Italic);
  TFontManagerItemFont* slot = nullptr;
  if (info.MacStyles.Bits() == 0)
    slot = &item.Regular;
  else if (bold && !italic)
    slot = &item.Bold;
  else if (italic && !bold)
    slot = &item.Italic;
  else if (bold && italic)
    slot = &item.BoldItalic;
  else
    return;  // only underline, outline, shadow, condensed or extended: not offered
  *slot = MakeItemFont(fileName, faceIndex);
  if (index >= 0)
    SetItem(index, item);
  else
    Add(item);
}
