/*
 * Turns the program's filter text into Qt's name filters and runs a fresh QFileDialog for each
 * Execute of the open and save dialogs. Settings stay in the dialog objects between runs, and the
 * chosen names and format are written back only after the user accepts. The objects are registered
 * as one singleton, so what one caller sets is what the next one finds.
 */
#include "ui/mainwindow/Velmira.DocumentFileDialogs.h"

#include "core/Core.TypesRegistry.h"

#include <QApplication>
#include <QFileDialog>

QStringList ToNameFilters(const QString& filter) {
  QStringList result;
  const QStringList pieces = filter.split(QLatin1Char('|'));
  // Pieces pair up as description and patterns: "A|*.a; *.b|C" gives "A (*.a *.b)", and the lone C
  // is left out because the loop needs piece i + 1 to exist.
  for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : pieces[i + 1].split(QLatin1Char(';'))) {
      if (!pattern.trimmed().isEmpty())
        patterns.append(pattern.trimmed());
    }
    result.append(pieces[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
  }
  return result;
}

namespace {

// The first extension of the entry's patterns ("*.jpg; *.jpeg" gives "jpg"), or nothing.
QString FirstExtension(const QString& filter, int filterIndex) {
  const QStringList pieces = filter.split(QLatin1Char('|'));
  // Entries count from 1 and patterns stand at the odd pieces, so entry 2 reads piece 3. Index 0,
  // which a filter not found in the list gives, ends in no extension.
  const qsizetype at = qsizetype(filterIndex) * 2 - 1;
  if (filterIndex < 1 || at >= pieces.size())
    return {};
  const QString first = pieces[at].split(QLatin1Char(';')).value(0).trimmed();
  return first.startsWith(QStringLiteral("*.")) ? first.mid(2) : QString();
}

void Prepare(QFileDialog& dialog, const QString& title, const QString& initialDir, const QStringList& nameFilters) {
  if (!title.isEmpty())
    dialog.setWindowTitle(title);
  if (!initialDir.isEmpty())
    dialog.setDirectory(initialDir);
  dialog.setNameFilters(nameFilters);
}

} // namespace

bool TDocumentOpenDialog::Execute() {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  Prepare(dialog, FTitle, FInitialDir, ToNameFilters(FFilter));
  if (dialog.exec() != QDialog::Accepted)
    return false;
  FFileNames = dialog.selectedFiles();
  return !FFileNames.isEmpty();
}

bool TDocumentSaveDialog::Execute() {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList nameFilters = ToNameFilters(FFilter);
  Prepare(dialog, FTitle, FInitialDir, nameFilters);
  if (FFilterIndex >= 1 && FFilterIndex <= nameFilters.size())
    dialog.selectNameFilter(nameFilters[FFilterIndex - 1]);
  // The dialog adds the suffix itself, so that its overwrite question sees the final name.
  const auto followFilter = [&](const QString& nameFilter) {
    dialog.setDefaultSuffix(FirstExtension(FFilter, int(nameFilters.indexOf(nameFilter)) + 1));
  };
  // The signal reports only later changes, so the suffix for the filter shown at the start is set
  // here.
  followFilter(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
  dialog.selectFile(FFileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return false;
  // Stored 1-based so that the next run starts on the same format; a cancelled run has already
  // returned with index and name unchanged.
  FFilterIndex = int(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
  FFileName = dialog.selectedFiles().constFirst();
  return true;
}

void RegisterDocumentFileDialogsTypes() {
  TTypesRegistry::Add<IDocumentFileDialogs, TDocumentFileDialogs>().AsSingleton();
}
