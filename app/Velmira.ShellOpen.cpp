#include "app/Velmira.ShellOpen.h"

#include "core/Core.Common.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool ShellOpen(const QString& target) {
  if (!CanShellOpen(target))
    return false;
  // CanShellOpen has told addresses from documents: a document exists as a file.
  const QFileInfo document(target);
  if (document.isFile())
    return QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
  return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}
