/*
 * Limits numbers to ranges, measures points, and examines or rewrites file names. The path helpers
 * split text at the last '/' without touching the disk; GetUniqueFileName and IsSameDirectory
 * build on that split. CanShellOpen first decides whether its target is an address or a file, then
 * applies the test for that kind. No results are kept between calls, so the order of calls does
 * not matter.
 */
#include "core/Core.Common.h"

#include "core/Core.FastMath.h"
#include "engine/base/ZTK.Rounding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cmath>

namespace {

// Invalid in file names on at least one system the program's files travel to.
bool IsInvalidFileNameChar(QChar c) {
  return c.unicode() < 32 || QStringLiteral("\"<>|?*:/\\").contains(c);
}

// The folder part of a path, with its trailing separator; empty without one.
QString ExtractFilePath(const QString& fileName) { return fileName.left(fileName.lastIndexOf(QLatin1Char('/')) + 1); }

// The extension with its dot, taken after the last separator; empty without one.
QString ExtractFileExt(const QString& fileName) {
  // A dot in a folder name does not count: in "/a.b/c" the dot is at 2 and the last separator at
  // 4, so the extension is empty.
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  return dot > fileName.lastIndexOf(QLatin1Char('/')) ? fileName.mid(dot) : QString();
}

bool FileExists(const QString& fileName) { return QFileInfo(fileName).isFile(); }

// Programs and scripts that a desktop would run rather than show.
bool IsExecutableDocument(const QFileInfo& info) {
  static const QStringList executableSuffixes = {
      QStringLiteral("exe"), QStringLiteral("com"), QStringLiteral("bat"),  QStringLiteral("cmd"),
      QStringLiteral("msi"), QStringLiteral("scr"), QStringLiteral("ps1"),  QStringLiteral("vbs"),
      QStringLiteral("js"),  QStringLiteral("jar"), QStringLiteral("sh"),   QStringLiteral("run"),
      QStringLiteral("bin"), QStringLiteral("desktop"), QStringLiteral("appimage"), QStringLiteral("lnk")};
  // Symbolic links are followed, so a link named "notes.txt" that leads to "setup.sh" is refused
  // for its target's suffix.
  const QFileInfo target(info.canonicalFilePath());
  return info.isExecutable() || executableSuffixes.contains(info.suffix(), Qt::CaseInsensitive) ||
         executableSuffixes.contains(target.suffix(), Qt::CaseInsensitive);
}

bool IsOpenableAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
    return !url.host().isEmpty();
  // A mail address has no host; it stands in the path, so that is what must not be empty.
  if (scheme == QLatin1String("mailto"))
    return !url.path().isEmpty();
  return false;
}

} // namespace

int32_t ClampInteger(int32_t value, int32_t min, int32_t max) {
  if (value > max)
    return max;
  if (value < min)
    return min;
  return value;
}

float ClampSingle(float value, float min, float max) {
  const double v = value;
  if (static_cast<double>(min) <= v && v <= static_cast<double>(max))
    return value;
  // A NaN fails every comparison, so it ends up here and yields min.
  return v > static_cast<double>(max) ? max : min;
}

int32_t ClampChannel8(int32_t value) { return ClampInteger(value, 0, 255); }

int32_t ClampChannel16(int32_t value) { return ClampInteger(value, 0, 32768); }

bool IsBetween(int32_t min, int32_t value, int32_t max) { return min <= value && value <= max; }

int32_t PointDistance(TPoint a, TPoint b) {
  // Widened first, since the difference of two 32-bit coordinates can exceed 32 bits.
  const int64_t dx = static_cast<int64_t>(b.X) - a.X;
  const int64_t dy = static_cast<int64_t>(b.Y) - a.Y;
  const float distance = FastSqrt(static_cast<float>(dx * dx + dy * dy));
  return RoundToInt32(distance);
}

bool PointAngle(TPoint point, float& angle) {
  if (point.X == 0 || point.Y == 0)
    return false;
  // The arctangent covers only -90 to 90 degrees, so the signs of X and Y pick the quadrant: (1,
  // -1) gives -45 and becomes 315, (-1, 1) also gives -45 and becomes 135.
  const float g = FastRadToDeg(static_cast<float>(std::atan(static_cast<double>(point.Y) / point.X)));
  if (point.X > 0)
    angle = point.Y > 0 ? g : 360.0f + g;
  else
    angle = 180.0f + g;
  return true;
}

QString ValidFileName(const QString& text) { return ReplaceInvalidChars(text, QString()); }

// Replaces one character by one, so the length stays the same. Separators are replaced too, so
// pass a bare name: "a/b?.txt" becomes "a_b_.txt".
QString ReplaceInvalidChars(const QString& text, const QString& extra) {
  QString result = text;
  for (QChar& c : result)
    if (IsInvalidFileNameChar(c) || extra.contains(c))
      c = QLatin1Char('_');
  return result;
}

bool IsSameDirectory(const QString& fileName, const QString& other) {
  const QString otherFolder = ExtractFilePath(other);
  if (otherFolder.isEmpty())
    return true;
  // Works on the text alone: "." and ".." parts and doubled separators are resolved, symbolic
  // links are not.
  const QString folder = QDir::cleanPath(ExtractFilePath(fileName));
  const QString base = QDir::cleanPath(otherFolder);
  if (folder.compare(base, Qt::CaseInsensitive) == 0)
    return true;
  // A whole component must follow: "/a/bc" does not lie inside "/a/b".
  const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
  return folder.startsWith(prefix, Qt::CaseInsensitive);
}

std::optional<QString> GetUniqueFileName(const QString& fileName, bool force) {
  return GetUniqueFileName(fileName, force, &FileExists);
}

std::optional<QString> GetUniqueFileName(const QString& fileName, bool force,
                                         const std::function<bool(const QString&)>& fileExists) {
  if (!force && !fileExists(fileName))
    return fileName;
  const QString folder = ExtractFilePath(fileName);
  const QString extension = ExtractFileExt(fileName);
  // For "a/b.txt" the folder is "a/", the extension ".txt" and the name the 7 - 2 - 4 = 1
  // character between, so the first candidate is "a/b_1.txt".
  const QString name = fileName.mid(folder.size(), fileName.size() - folder.size() - extension.size());
  for (int n = 1; n <= 99999; ++n) {
    const QString candidate = folder + name + QLatin1Char('_') + QString::number(n) + extension;
    if (!fileExists(candidate))
      return candidate;
  }
  return std::nullopt;
}

bool ClearReadOnlyFlag(const QString& fileName) {
  const QFileInfo info(fileName);
  if (!info.isFile() || (info.permissions() & QFileDevice::WriteOwner))
    return false;
  return QFile::setPermissions(fileName, info.permissions() | QFileDevice::WriteOwner);
}

bool CanShellOpen(const QString& target) {
  if (target.isEmpty())
    return false;
  const QUrl url(target, QUrl::StrictMode);
  // A leading '/' marks a path outright. Otherwise a scheme makes the target an address, so
  // "file:" is refused by IsOpenableAddress, while text without a scheme is looked up as a file.
  if (!target.startsWith(QLatin1Char('/')) && url.isValid() && !url.scheme().isEmpty())
    return IsOpenableAddress(url);
  const QFileInfo info(target);
  return info.isFile() && !IsExecutableDocument(info);
}
