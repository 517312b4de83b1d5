/*
 * Derives a palette's Ident and its frame's name by hashing, so equal input gives equal names, and
 * turns a new palette's title into a file path.
 */
#include "ui/palettes/custom/Velmira.CustomPalettes.Names.h"

#include "core/Core.Common.h"
#include "core/Core.Translation.Hash.h"
#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"

#include <QDir>
#include <QFileInfo>

QString CustomPaletteIdent(const QUuid& id) { return QString::number(SuperFastHash(CustomPaletteGUIDText(id))); }

QString CustomFrameName(const QString& fileName) {
  // Dropping the folder before hashing keeps the frame's name when its file moves to another
  // folder.
  return QStringLiteral("CustomFrame") + QString::number(SuperFastHash(QFileInfo(fileName).fileName()));
}

QString CustomPaletteFileName(const QString& folder, const QString& title) {
  const QString path = QDir(folder).filePath(ValidFileName(title) + QStringLiteral(".xml"));
  if (const std::optional<QString> unique = GetUniqueFileName(path, false))
    return *unique;
  // Every numbered name is taken: one more, beyond the numbers tried.
  return path.chopped(4) + QStringLiteral("_123456789.xml");
}
