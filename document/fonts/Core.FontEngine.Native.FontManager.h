#pragma once
// Builds the family list from the installed font files with our own TrueType reader.

#include "document/fonts/Core.FontEngine.FontManager.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.FileList.h"

#include <memory>

class TFontEngineNativeFontManager : public TFontEngineFontManager {
public:
  // Without a list, the faces fontconfig knows.
  explicit TFontEngineNativeFontManager(std::shared_ptr<IFontFileList> files = nullptr);

  // Files that do not exist or are not ".ttf" or ".ttc" are skipped; files that cannot be
  // read and faces that are not usable TrueType are logged and skipped.
  bool LoadFonts() override;

private:
  std::shared_ptr<IFontFileList> FFiles;
  void AddFace(const QByteArray& data, int64_t offset, const QString& fileName, int32_t faceIndex);
};
