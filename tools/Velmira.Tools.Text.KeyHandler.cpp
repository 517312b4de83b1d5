/*
 * Passes each key press to the function for its kind, all of them working on the same caret and
 * lines. The handler keeps no state of its own between presses, and what the function returns goes
 * straight back to the caller as the area to render.
 */
#include "tools/Velmira.Tools.Text.KeyHandler.h"

#include "core/Core.Logging.h"
#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Helper.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Misc.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Navigation.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Shortcut.h"
#include "tools/Velmira.Tools.Text.KeyHandler.Text.h"

#include <utility>

// Caret and text are kept as references, so both must outlive the handler, while the clipboard is
// shared.
TTextToolKeyHandler::TTextToolKeyHandler(TTextToolCaret& caret, QStringList& text, std::shared_ptr<IClipboard> clipboard)
    : FCaret(caret), FText(text), FClipboard(std::move(clipboard)) {}

TTextToolChangedInfo TTextToolKeyHandler::Process(const TToolKeyboardEventData& data) {
  switch (TextToolKeyKindOf(data)) {
    case TTextToolKeyKind::Navigation:
      return TextToolNavigate(FText, FCaret, data.Key);
    case TTextToolKeyKind::Misc:
      return TextToolEdit(FText, FCaret, data.Key);
    case TTextToolKeyKind::Shortcut:
      return TextToolShortcut(FText, FCaret, FClipboard.get(), data.Key);
    case TTextToolKeyKind::Text:
      return TextToolType(FText, FCaret, data.KeyChar);
    case TTextToolKeyKind::None:
      break;
  }
  // Escape has a key code but no kind, so with a control character in KeyChar it ends here. The
  // number logged is the key code.
  TLog<TTextToolKeyHandler>::Warning("Unknown key kind (%d)", int(data.Key));
  return TTextToolChangedInfo::None();
}
