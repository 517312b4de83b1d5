/*
 * Reads the image index from the resources and turns its lines into entries with full resource
 * paths. ReadImageIndex fetches the text and ParseImageIndex checks it, stopping at the first bad
 * line, so a caller gets the whole index or an exception.
 */
#include "ui/mainwindow/Velmira.ImageIndex.h"

#include "core/Core.Format.h"
#include "core/base/Core.Exception.h"

#include <QFile>
#include <QRegularExpression>

#include <set>
#include <utility>

std::vector<TImageIndexEntry> ParseImageIndex(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  std::vector<TImageIndexEntry> entries;
  std::set<std::pair<QString, int>> taken;
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
      continue;
    const QStringList words = line.split(blanks);
    const QString folder = QString::fromLatin1(ImageResourceFolder) + u'/';
    if (words.size() == 3 && words[0] == u"Picture") {
      // A picture keeps index -1 and skips the duplicate check below.
      entries.push_back({words[0], -1, words[1], folder + words[2]});
      continue;
    }
    bool isNumber = false;
    const int index = words.size() == 4 ? words[1].toInt(&isNumber) : -1;
    // A word count other than four leaves isNumber false and ends here, as happens when a blank
    // inside a list image's name or file splits it into more words.
    if (!isNumber || index < 0 || index > MaxImageIndex || words[0] == u"Picture")
      throw EVelmiraError(
          Format("Image index line %d is not a list, an index from 0 to %d, a name and a file", int(i + 1), MaxImageIndex));
    // The key is the pair of list and index, so two lists may both use index 5.
    if (!taken.insert({words[0], index}).second)
      throw EVelmiraError(Format("Image index line %d gives index %d, which %s already holds", int(i + 1), index,
                                 words[0]));
    entries.push_back({words[0], index, words[2], folder + words[3]});
  }
  return entries;
}

std::vector<TImageIndexEntry> ReadImageIndex() {
  QFile index(QString::fromLatin1(ImageIndexFileName));
  if (!index.open(QIODevice::ReadOnly))
    throw EVelmiraError(QStringLiteral("The image index is missing from the resources"));
  return ParseImageIndex(QString::fromUtf8(index.readAll()));
}
