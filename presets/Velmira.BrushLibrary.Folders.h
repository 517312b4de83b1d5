#pragma once
// The file work of brush categories: moving a folder, also across file systems, and removing a
// folder tree without ever following a symbolic link out of it.

#include <QString>

// Whether path is a folder (not a link) whose real location lies strictly inside the real
// location of folder.
bool IsFolderStrictlyInside(const QString& path, const QString& folder);
// Renames source to target; where a rename cannot cross file systems, copies the tree (links
// as links) and removes the source. Raises EVelmiraError, leaving the source whole, when the
// target exists or cannot be made.
void MoveBrushFolder(const QString& source, const QString& target);
// Removes the folder and everything in it; a link inside is removed itself, never what it
// points to. Raises EVelmiraError when something stays.
void RemoveBrushFolder(const QString& folder);
// Moves a file, falling back to copy and delete across file systems; raises EVelmiraError.
void MoveBrushFile(const QString& source, const QString& target);
