#include "app/settings/Velmira.MostRecentlyUsed.h"

#include "core/Core.TypesRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {
constexpr int32_t DefaultMaxCount = 20;

// The capacity; a value of another kind (set by code, never read from the file) gives the default.
int32_t MaxCount(const IPreferences& preferences) {
  const TVariantValue value = preferences.GetValue(TPreferencesEntry::MRUCount);
  return value.IsInteger() ? std::max(0, value.AsInteger()) : DefaultMaxCount;
}

qsizetype IndexOf(const QStringList& names, const QString& name) {
  for (qsizetype i = 0; i < names.size(); ++i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}
}  // namespace

TMostRecentlyUsed::TMostRecentlyUsed(std::shared_ptr<IPreferences> preferences, std::shared_ptr<IMessenger> messenger)
    : FMaxCount(MaxCount(*preferences)), FMessenger(std::move(messenger)) {}

bool TMostRecentlyUsed::LoadSession(const TSessionValues& values) {
  FFileNames.clear();
  // Positions sort by number, so that "10" follows "9"; a lone pair needs no order.
  std::vector<std::pair<int64_t, QString>> positions;
  for (const auto& [name, path] : values) {
    bool ok = false;
    const int64_t number = name.toLongLong(&ok);
    if (!ok && values.size() > 1)
      return false;
    positions.emplace_back(number, path);
  }
  std::stable_sort(positions.begin(), positions.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& position : positions) {
    if (FFileNames.size() >= FMaxCount)
      break;
    FFileNames.append(position.second);
  }
  return true;
}

bool TMostRecentlyUsed::SaveSession(TSessionValues& values) {
  values.clear();
  for (qsizetype i = 0; i < FFileNames.size(); ++i)
    values.emplace(QString::number(i + 1), FFileNames[i]);
  return true;
}

void TMostRecentlyUsed::AddFileName(const QString& fileName) {
  const qsizetype at = IndexOf(FFileNames, fileName);
  if (at >= 0)
    FFileNames.move(at, 0);
  else
    FFileNames.prepend(fileName);
  if (FFileNames.size() > FMaxCount)
    FFileNames.removeLast();
  Changed();
}

void TMostRecentlyUsed::RemoveFileName(const QString& fileName) {
  const qsizetype at = IndexOf(FFileNames, fileName);
  if (at >= 0)
    FFileNames.removeAt(at);
  Changed();
}

QStringList TMostRecentlyUsed::GetFileNames() const { return FFileNames; }
int32_t TMostRecentlyUsed::Count() const { return int32_t(FFileNames.size()); }

void TMostRecentlyUsed::Clear() {
  FFileNames.clear();
  Changed();
}

void TMostRecentlyUsed::Changed() { FMessenger->SendMessage(this, TMostRecentlyUsedChangedMessage()); }

void RegisterMostRecentlyUsedTypes() { TTypesRegistry::Add<IMostRecentlyUsed, TMostRecentlyUsed>().AsSingleton(); }
