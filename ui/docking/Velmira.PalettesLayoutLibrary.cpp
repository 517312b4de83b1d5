#include "ui/docking/Velmira.PalettesLayoutLibrary.h"

#include "ui/docking/Velmira.PalettesLayoutLibrary.Item.h"
#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLWriter.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "core/Core.Stream.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

using TPalettesLayoutLibraryLog = TLog<TPalettesLayoutLibrary>;

// The path with links, "." and ".." resolved: its longest existing part is made canonical and
// the rest appended, so that a file of the resource container, which is not on the disk, and a
// file about to be written are judged as the files beside them.
QString Canonical(const QString& path) {
  QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList rest;
  while (!QFileInfo::exists(existing)) {
    const QFileInfo info(existing);
    if (info.path() == existing)
      return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    rest.prepend(info.fileName());
    existing = info.path();
  }
  rest.prepend(QFileInfo(existing).canonicalFilePath());
  return QDir::cleanPath(rest.join(QLatin1Char('/')));
}

} // namespace

TPalettesLayoutLibrary::TPalettesLayoutLibrary(std::shared_ptr<IStandardResources> resources, QString readOnlyFolder,
                                               QString userFolder, QString shortVersion)
    : FResources(std::move(resources)), FReadOnlyFolder(std::move(readOnlyFolder)), FUserFolder(std::move(userFolder)),
      FShortVersion(std::move(shortVersion)) {}

bool TPalettesLayoutLibrary::IsReadOnlyFile(const QString& fileName) const {
  if (FReadOnlyFolder.isEmpty())
    return false;
  // A name inside the folder, so that the folder itself is compared whole.
  return IsSameDirectory(Canonical(fileName), Canonical(FReadOnlyFolder) + QStringLiteral("/x"));
}

bool TPalettesLayoutLibrary::LoadPresets(const QString& folderName) {
  const QStringList files = FResources->GetFiles(folderName, QStringLiteral("*.xml"));
  if (files.isEmpty())
    return false;
  for (const QString& fileName : files) {
    auto item = std::make_shared<TPalettesLayoutItem>(fileName, FResources, IsReadOnlyFile(fileName));
    // A file that does not read, or has no UID, could be neither chosen nor told apart.
    if (!item->IsValid()) {
      TPalettesLayoutLibraryLog::Warning("Palettes layout %s is skipped: it does not read or has no UID", fileName);
      continue;
    }
    FItems.push_back(std::move(item));
  }
  return true;
}

bool TPalettesLayoutLibrary::LoadSession(const TSessionValues& values) {
  FActiveData = values;
  return true;
}

bool TPalettesLayoutLibrary::SaveSession(TSessionValues& values) {
  for (const auto& [key, value] : FActiveData)
    values[key] = value;
  return true;
}

bool TPalettesLayoutLibrary::GetItemData(const QUuid& id, TSessionValues& data) {
  const std::shared_ptr<IPalettesLayoutItem> item = GetItem(id);
  if (!item)
    return false;
  data = item->GetData();
  return true;
}

int32_t TPalettesLayoutLibrary::IndexOf(const QString& name) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(), [&name](const auto& item) {
    return QString::compare(item->GetName(), name, Qt::CaseInsensitive) == 0;
  });
  return found == FItems.end() ? -1 : int32_t(found - FItems.begin());
}

std::shared_ptr<IPalettesLayoutItem> TPalettesLayoutLibrary::GetItem(const QUuid& id) const {
  const auto found = std::find_if(FItems.begin(), FItems.end(), [&id](const auto& item) { return item->Id() == id; });
  return found == FItems.end() ? nullptr : *found;
}

bool TPalettesLayoutLibrary::DeleteItem(const QUuid& id) {
  const std::shared_ptr<IPalettesLayoutItem> item = GetItem(id);
  if (!item || item->IsReadOnly())
    return false;
  // A file that is already gone leaves the list too: the user asked for the layout to go.
  item->DeleteData();
  std::erase(FItems, item);
  return true;
}

bool TPalettesLayoutLibrary::AddItem(const QString& name, const TSessionValues& data) {
  if (name.isEmpty() || data.empty())
    return false;
  const TPalettesLayoutXMLWriter writer(name, data);
  if (!QDir().mkpath(FUserFolder))
    throw EStreamError(QStringLiteral("Cannot create folder \"%1\"").arg(FUserFolder));
  const QString wanted = QDir(FUserFolder).filePath(ValidFileName(name) + QStringLiteral(".xml"));
  const std::optional<QString> fileName = GetUniqueFileName(wanted, false);
  if (!fileName)
    throw EStreamError(QStringLiteral("Cannot find a free file name for \"%1\"").arg(wanted));
  if (writer.WriteFile(*fileName, FShortVersion))
    FItems.push_back(std::make_shared<TPalettesLayoutItem>(*fileName, FResources, IsReadOnlyFile(*fileName)));
  return true;
}
