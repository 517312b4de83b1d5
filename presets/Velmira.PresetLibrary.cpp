#include "presets/Velmira.PresetLibrary.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

// The highest position a session list stores.
constexpr int32_t MaxSessionPosition = 99999;

// The position n of a key "<prefix>n" as "%d" writes it (no sign, no leading zero), or 0.
int32_t SessionPosition(const QString& key, qsizetype prefixLength) {
  const qsizetype digits = key.size() - prefixLength;
  if (digits < 1 || digits > 5 || key[prefixLength] == u'0')
    return 0;
  int32_t position = 0;
  for (qsizetype i = prefixLength; i < key.size(); ++i) {
    if (key[i] < u'0' || key[i] > u'9')
      return 0;
    position = position * 10 + (key[i].unicode() - u'0');
  }
  return position <= MaxSessionPosition ? position : 0;
}

// The absolute path without "." and "..", its links resolved as far as it exists: a container
// entry names no file on disk, but the folders above it do.
QString CanonicalPath(const QString& path) {
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QString existing = clean;
  while (!QFileInfo::exists(existing)) {
    const qsizetype slash = existing.lastIndexOf(u'/');
    if (slash <= 0)
      return clean;
    existing.truncate(slash);
  }
  return QFileInfo(existing).canonicalFilePath() + clean.mid(existing.size());
}

// Whether path is folder itself or lies below it, by whole components.
bool IsInFolder(const QString& path, const QString& folder) {
  if (folder.isEmpty())
    return false;
  if (path == folder)
    return true;
  return path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

TPresetLibrary::~TPresetLibrary() = default;

QUuid TPresetLibrary::ConvertId(const QUuid& baseId, uint32_t id) { return PresetIdWithValue(baseId, id); }

bool TPresetLibrary::IsInstallationPath(const QString& fileName, const QString& standardFolder,
                                        const QString& userFolder) {
  if (fileName.isEmpty() || standardFolder.isEmpty())
    return false;
  const QString path = CanonicalPath(fileName);
  if (!userFolder.isEmpty() && IsInFolder(path, CanonicalPath(userFolder)))
    return false;
  return IsInFolder(path, CanonicalPath(standardFolder));
}

std::vector<QUuid> TPresetLibrary::LoadSessionIds(const TSessionValues& values, const QString& key) {
  // The keys "<key>.n" lie together in the map's order, though "Key.10" sorts before "Key.2":
  // collect them by position, then read them in position order.
  const QString prefix = key + u'.';
  std::map<int32_t, const QString*> byPosition;
  for (auto it = values.lower_bound(prefix); it != values.end() && it->first.startsWith(prefix); ++it)
    if (const int32_t position = SessionPosition(it->first, prefix.size()); position > 0)
      byPosition.emplace(position, &it->second);
  std::vector<QUuid> ids;
  ids.reserve(byPosition.size());
  for (const auto& [position, text] : byPosition)
    ids.push_back(PresetIdFromText(*text));
  return ids;
}

void TPresetLibrary::SaveSessionIds(TSessionValues& values, const QString& key, int32_t count,
                                    const std::function<QUuid(int32_t)>& idOf) {
  for (int32_t i = 1; i <= count; ++i)
    values[QStringLiteral("%1.%2").arg(key).arg(i)] = PresetIdToText(idOf(i - 1));
}

void TPresetLibrary::RestoreItemOrder(const std::vector<QUuid>& ids, int32_t count,
                                      const std::function<int32_t(const QUuid&)>& indexOf,
                                      const std::function<void(int32_t, int32_t)>& move) {
  if (ids.empty() || count == 0)
    return;
  int32_t target = 0;
  for (size_t j = 0; j < ids.size() && j < size_t(count); ++j) {
    const int32_t index = indexOf(ids[j]);
    if (index < 0)
      continue;
    if (index != target && index <= count - 1 && target <= count)
      move(index, target);
    ++target;
  }
}
