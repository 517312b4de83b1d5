#include "ui/mainwindow/Velmira.ImageIndex.h"

#include "core/Core.Format.h"
#include "core/base/Core.Exception.h"

#include <QFile>
#include <QRegularExpression>

std::vector<TImageIndexEntry> ParseImageIndex(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  std::vector<TImageIndexEntry> entries;
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
      continue;
    const QStringList words = line.split(blanks);
    if (words.size() != 3)
      throw EVelmiraError(Format("Image index line %d is not a list, a name and a file", int(i + 1)));
    entries.push_back({words[0], words[1], QString::fromLatin1(ImageResourceFolder) + u'/' + words[2]});
  }
  return entries;
}

std::vector<TImageIndexEntry> ReadImageIndex() {
  QFile index(QString::fromLatin1(ImageIndexFileName));
  if (!index.open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("The image index is missing from the resources"));
  return ParseImageIndex(QString::fromUtf8(index.readAll()));
}
