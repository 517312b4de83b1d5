/*
 * Checks names that come from outside and creates files without replacing existing ones. An entry
 * name is split and judged as text first; its folder is then made under the resolved root and
 * judged again on disk, and the file is opened exclusively. The two checks answer nothing on
 * refusal, while a file that cannot be created raises.
 */
#include "presets/Velmira.PresetsImporter.SafePath.h"

#include "core/Core.Common.h"
#include "core/base/Core.Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool IsSafeElement(const QString& element) {
  if (element.isEmpty() || element == QLatin1String(".") || element == QLatin1String(".."))
    return false;
  // "C:" or "C:tip.xml" would refer to a drive on Windows, so a letter and a colon are refused on
  // every platform.
  if (element.size() >= 2 && element[1] == QLatin1Char(':') && element[0].isLetter())
    return false;
  return std::none_of(element.begin(), element.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

}  // namespace

std::optional<TSafeEntryPath> SplitSafeEntryName(const QString& name) {
  // Both separators count everywhere, so "Ink\Pen.xml" splits like "Ink/Pen.xml".
  static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
  const QStringList elements = name.split(separators);
  // Leading and trailing separators leave an empty element, so "/a" and the folder entry "Ink/"
  // are refused, as is the deeper "a/b/c".
  if (elements.size() > 2 || !std::all_of(elements.begin(), elements.end(), IsSafeElement))
    return std::nullopt;
  if (elements.size() == 1)
    return TSafeEntryPath{QString(), elements[0]};
  return TSafeEntryPath{elements[0], elements[1]};
}

std::optional<QString> SafeTargetFolder(const QString& root, const QString& folder) {
  if (!QDir().mkpath(root))
    return std::nullopt;
  // Resolves links, which the parent comparison at the end relies on; empty when the path does not
  // exist.
  const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
  if (canonicalRoot.isEmpty())
    return std::nullopt;
  if (folder.isEmpty())
    return canonicalRoot;
  if (!IsSafeElement(folder) || folder.contains(QLatin1Char('/')) || folder.contains(QLatin1Char('\\')))
    return std::nullopt;
  const QString path = QDir(canonicalRoot).filePath(folder);
  const QFileInfo info(path);
  // A link is refused even if it leads to a folder, because files would land at its target.
  if (info.isSymLink() || (info.exists() && !info.isDir()))
    return std::nullopt;
  if (!info.exists() && !QDir(canonicalRoot).mkdir(folder))
    return std::nullopt;
  const QFileInfo made(path);
  // Looks at the disk afresh, since the place may have changed meanwhile. With the root "/u/b",
  // the folder "Ink" must resolve to a direct child of "/u/b".
  if (made.isSymLink() || !made.isDir() || QFileInfo(made.canonicalFilePath()).path() != canonicalRoot)
    return std::nullopt;
  return made.canonicalFilePath();
}

QString CreateExclusiveFile(const QString& fileName, const std::function<void(QFile& file)>& write) {
  QString target = fileName;
  QFile file(target);
  // NewOnly creates with O_EXCL, which also refuses a dangling link in the file's place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    // The plain name has just been refused, so a numbered one is forced.
    const std::optional<QString> other = GetUniqueFileName(fileName, true);
    if (!other)
      throw EVelmiraError(QStringLiteral("Cannot create the file %1").arg(fileName));
    target = *other;
    file.setFileName(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      throw EVelmiraError(QStringLiteral("Cannot create the file %1: %2").arg(target, file.errorString()));
  }
  try {
    write(file);
    // QFile buffers its writes, so a full disk may show only here; without this check a cut file
    // would pass as written.
    if (!file.flush())
      throw EVelmiraError(QStringLiteral("Cannot write the file %1: %2").arg(target, file.errorString()));
    file.close();
  } catch (...) {
    // Closed before removal because Windows does not normally delete a file that is still open.
    file.close();
    QFile::remove(target);
    throw;
  }
  return target;
}
