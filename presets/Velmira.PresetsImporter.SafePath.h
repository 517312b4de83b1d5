#pragma once
// Where the entries of an outside archive may be written: entry names are split and checked
// element by element, targets must lie inside the folder they are extracted to, and files are
// only ever created anew, never written through a link or over an existing file.

#include <QFile>
#include <QString>

#include <functional>

#include <optional>

// An entry name that is a file at the archive's root (Folder empty) or a file in one folder.
struct TSafeEntryPath {
  QString Folder;
  QString FileName;
};

// The name split at "\" and "/"; nothing for more than two elements or an element that is
// empty, "." or "..", starts with a drive ("C:") or holds a control character.
std::optional<TSafeEntryPath> SplitSafeEntryName(const QString& name);

// Makes root/folder (folder empty for root itself) and answers its path; nothing when it
// cannot be made, is a link, or does not resolve to a folder directly inside root.
std::optional<QString> SafeTargetFolder(const QString& root, const QString& folder);

// Creates fileName exclusively (refusing an existing file or a link) and hands it to write;
// on the first clash a free "name_N" is taken instead. Answers the created name, or raises
// EVelmiraError; a file whose write raised is removed before the error passes on.
QString CreateExclusiveFile(const QString& fileName, const std::function<void(QFile& file)>& write);
