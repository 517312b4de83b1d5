#pragma once
// The readable table a shortcut set is made from: one shortcut a line, "Menu MenuNewDocument
// Ctrl+N", the kind, the target's name and its keys split by blanks; "#" starts a comment line.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct TKeyboardShortcutsTableRow {
  TKeyboardShortcutKind Kind = TKeyboardShortcutKind::Menu;
  QString Name;
  TKeyboardShortcut Record;
};

// The rows of the table in order; a line that is no shortcut is left out and described in
// errors with its line number.
std::vector<TKeyboardShortcutsTableRow> ParseKeyboardShortcutsTable(const QByteArray& table, QStringList& errors);

// A record as a line of the table, the target named by its id ("Menu 0x26450FC6 Ctrl+N").
QString KeyboardShortcutLine(const TKeyboardShortcut& record);
