#pragma once
// The language files (".lng") of the Locales folder that the preferences can choose from, each
// with the description its header gives. Only the header of each file is read.

#include "core/Core.Translation.Header.h"

#include <QString>

#include <vector>

struct TLanguageFile {
  // Without folder.
  QString FileName;
  TLanguageFileHeader Header;
};

class TLanguageFiles {
public:
  // Lists the folder, sorted by name; a file that cannot be opened, is shorter than its header or
  // is no language file is left out (and logged, but for the foreign ones).
  explicit TLanguageFiles(const QString& folder);

  int GetCount() const { return int(FFiles.size()); }
  // Raises std::out_of_range outside 0 ... count - 1.
  const TLanguageFile& GetFile(int index) const { return FFiles.at(size_t(index)); }
  // The first file of that name without regard to case; -1 for none or an empty name.
  int FindFile(const QString& fileName) const;

private:
  std::vector<TLanguageFile> FFiles;
};
