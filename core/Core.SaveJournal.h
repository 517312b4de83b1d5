#pragma once
// Notes of the temporary files that saves are writing, one small file per temporary file in one
// folder, so that the next start removes what a save that was killed left behind. A note is
// made before its file is created and removed once the file was renamed into place or deleted.

#include <QString>
#include <QStringList>

class TSaveJournal {
public:
  // The folder of the notes, made when missing; empty (the default) keeps no notes.
  static void SetFolder(const QString& folder);
  static QString Folder();

  // Notes fileName before it is created. Answers the note, to be forgotten when the file is
  // gone or in place; empty when no notes are kept or the note could not be written.
  static QString Note(const QString& fileName);
  static void Forget(const QString& note);

  // Removes the files noted by processes that no longer run, then their notes; the notes of
  // running processes, this one's included, stay. Answers the files removed.
  static QStringList RemoveAbandoned();
};
