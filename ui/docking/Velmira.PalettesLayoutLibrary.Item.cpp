/*
 * Loads a layout file through the resources, once for its UID and name and again on each request
 * for values. A file that is absent or does not read gives empty values rather than an error,
 * while a failed deletion raises.
 */
#include "ui/docking/Velmira.PalettesLayoutLibrary.Item.h"

#include "ui/docking/Velmira.PalettesLayoutLibrary.XMLReader.h"

#include "core/Core.Stream.h"

#include <QFile>
#include <QFileInfo>

TPalettesLayoutItem::TPalettesLayoutItem(const QString& fileName, std::shared_ptr<IStandardResources> resources,
                                         bool readOnly)
    : FFileName(fileName), FResources(std::move(resources)), FReadOnly(readOnly) {
  if (!FResources->Exists(FFileName))
    return;
  const std::unique_ptr<TStream> stream = FResources->Load(FFileName);
  if (!stream)
    return;
  TPalettesLayoutXMLReader reader(*stream);
  if (reader.ReadFile()) {
    FId = reader.Id();
    FName = reader.Name();
  }
}

TSessionValues TPalettesLayoutItem::GetData() {
  if (FFileName.isEmpty() || !FResources->Exists(FFileName))
    return {};
  const std::unique_ptr<TStream> stream = FResources->Load(FFileName);
  if (!stream)
    return {};
  TPalettesLayoutXMLReader reader(*stream);
  if (!reader.ReadFile())
    return {};
  return reader.GetData().value_or(TSessionValues());
}

bool TPalettesLayoutItem::DeleteData() {
  // Deletion looks at the disk itself, not at the resources, so a file that exists only in the
  // resources gives false.
  if (FReadOnly || FFileName.isEmpty() || !QFileInfo::exists(FFileName))
    return false;
  QFile file(FFileName);
  if (!file.remove())
    throw EStreamError(QStringLiteral("Cannot delete file \"%1\". %2").arg(FFileName, file.errorString()));
  // Cleared only after success: a failed removal keeps the name, while a deleted item gives empty
  // values from now on.
  FFileName.clear();
  return true;
}
