#pragma once
// Turns one key press of the text editor into a change of the edited layer's lines and of the
// caret, and tells which part of the layer has to be rendered again. No selection: copy and
// cut take the whole text. Main thread only.

#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Text.KeyHandler.ChangedInfo.h"

#include <QStringList>

#include <memory>

class TTextToolCaret;

class TTextToolKeyHandler {
public:
  // Neither caret nor text is owned; the clipboard may be null (no copy or paste then).
  TTextToolKeyHandler(TTextToolCaret& caret, QStringList& text, std::shared_ptr<IClipboard> clipboard);

  // A key of no kind changes nothing and logs the warning "Unknown key kind (%d)".
  TTextToolChangedInfo Process(const TToolKeyboardEventData& data);

private:
  TTextToolCaret& FCaret;
  QStringList& FText;
  std::shared_ptr<IClipboard> FClipboard;
};
