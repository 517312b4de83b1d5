/*
 * Helpers that work on names as text or ask the file system what a path leads to. The tests for
 * reading and saving share StatFile, which follows links, while the naming functions build on one
 * another: safe characters first, then the untitled name if nothing is left.
 */
#include "commands/Velmira.Command.FileNames.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "document/Core.DocumentData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

#include <sys/stat.h>

namespace {

// The file's type, links followed; false when nothing can be found at the path.
bool StatFile(const QString& fileName, mode_t& mode) {
  if (fileName.isEmpty()) return false;
  struct stat status {};
  if (::stat(QFile::encodeName(fileName).constData(), &status) != 0) return false;
  mode = status.st_mode;
  return true;
}

// Purely textual, so it also works for files that do not exist yet: "/a/../b" becomes "/b". Links
// are not resolved.
QString CleanAbsolute(const QString& fileName) { return QDir::cleanPath(QFileInfo(fileName).absoluteFilePath()); }

}  // namespace

QString FileNameSafe(QString text) {
  // Replaces one character by one, so the length stays the same: "a/b:c" becomes "a_b_c".
  for (QChar& c : text)
    if (c.unicode() < 32 || QStringLiteral("\"<>|?*:/\\").contains(c)) c = QLatin1Char('_');
  return text;
}

QString UntitledName(const ILocalization& localization) {
  // Widened before adding, so the sum cannot overflow 32 bits. With a count of 0 the number shown
  // is 1.
  return FormatTranslated(localization, QStringLiteral("Untitled %d"),
                          QString::number(int64_t(TDocumentData::NewCount()) + 1));
}

QString DocumentNameOrUntitled(const QString& text, const ILocalization& localization) {
  const QString name = FileNameSafe(text);
  return name.isEmpty() ? UntitledName(localization) : name;
}

bool IsRegularFile(const QString& fileName) {
  mode_t mode = 0;
  return StatFile(fileName, mode) && S_ISREG(mode);
}

bool IsSaveTarget(const QString& fileName) {
  if (fileName.isEmpty()) return false;
  mode_t mode = 0;
  if (StatFile(fileName, mode)) return S_ISREG(mode);
  // A dangling link would be written through to wherever it points.
  return !QFileInfo(fileName).isSymLink();
}

QString WithExtensionCase(const QString& fileName, bool lowerCase) {
  const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  // A dot before the last separator belongs to a folder, so "a.b/c" has no extension. In
  // "x.tar.GZ" only ".GZ" changes.
  if (dot < 0 || dot < slash) return fileName;
  const QString extension = fileName.mid(dot);
  const QLocale locale;
  return fileName.left(dot) + (lowerCase ? locale.toLower(extension) : locale.toUpper(extension));
}

QString WithPreferredExtensionCase(const IPreferences& preferences, const QString& fileName) {
  const TVariantValue lowerCase = preferences.GetValue(TPreferencesEntry::LowerCaseFileExtension);
  return WithExtensionCase(fileName, !lowerCase.IsBoolean() || lowerCase.AsBoolean());
}

bool IsSameFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QString canonicalA = QFileInfo(a).canonicalFilePath();
  const QString canonicalB = QFileInfo(b).canonicalFilePath();
  // A canonical path is empty when the file does not exist, so this comparison needs both files to
  // be there.
  if (!canonicalA.isEmpty() && !canonicalB.isEmpty()) return canonicalA == canonicalB;
  return CleanAbsolute(a) == CleanAbsolute(b);
}
