#pragma once
// How custom palettes are named: the palette's Ident from its UID, the frame's object name
// from its file, and the file of a new palette from its title.

#include <QString>
#include <QUuid>

// The unsigned decimal SuperFastHash of the UID's braced upper-case text, so that one UID
// always gives one Ident and a saved layout finds its palette again.
QString CustomPaletteIdent(const QUuid& id);
// "CustomFrame" and the unsigned decimal SuperFastHash of the file's name without folder.
QString CustomFrameName(const QString& fileName);
// A free path in folder for a palette titled title: the title with every character that file
// names cannot hold replaced by "_", and ".xml"; "<name>_<n>.xml" when that file exists.
QString CustomPaletteFileName(const QString& folder, const QString& title);
