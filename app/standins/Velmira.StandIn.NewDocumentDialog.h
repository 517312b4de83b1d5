#pragma once
// Stand-in for the new-document dialog until the dialogs exist: it confirms at once with a
// white 1920 x 1080 RGB document at 72 dpi, named as a document without a name is.

#include "core/contracts/Velmira.Interfaces.Command.h"

namespace StandIn {

// The dialog class the File menu's New shows.
TCommandDialogClass NewDocumentDialog();

} // namespace StandIn
