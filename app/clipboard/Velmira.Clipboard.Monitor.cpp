/*
 * Compares the system clipboard's change counter with the one last taken.
 */
#include "app/clipboard/Velmira.Clipboard.Monitor.h"

bool TClipboardMonitor::HasChanged() { return FSystem.ChangeCount() > FLastChangeCount.load(); }

void TClipboardMonitor::Reset() { FLastChangeCount = FSystem.ChangeCount(); }
