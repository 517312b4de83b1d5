#pragma once
// Opening a document or web address with the desktop's own handler.

#include <QString>

// Asks the desktop to open `target` when CanShellOpen allows it (http, https and mailto
// addresses, existing documents that are not programs); answers false, asking nothing,
// for anything else, and otherwise whether the desktop took it.
bool ShellOpen(const QString& target);
