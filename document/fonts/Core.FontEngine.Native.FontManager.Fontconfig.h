#pragma once
// The installed font files as fontconfig knows them.

#include "document/fonts/Core.FontEngine.Native.FontManager.FileList.h"

class TFontconfigFontFileList : public IFontFileList {
public:
  // The faces fontconfig lists, without duplicates: the system's fonts, then the user's (those
  // under the home folder), each group sorted by path and face index. Instances of variable
  // fonts are left out: the reader draws their default outlines only, as face index 0.
  std::vector<TFontFileEntry> GetFontFiles() override;
};

// Sorts entries as GetFontFiles answers them and removes duplicates; `homePath` tells the
// user's fonts from the system's.
void SortFontFiles(std::vector<TFontFileEntry>& entries, const QString& homePath);

// The family fontconfig chooses for "sans-serif"; empty when it chooses none.
QString FontconfigSansSerifFamily();
