// Feeds arbitrary clipboard text and key presses to the text editor's key handler. The input
// starts with a 16-bit count of UTF-16 code units of clipboard text (little-endian, cut to what
// is there), then the text, which is put on the clipboard as lines split at LF; the rest is
// presses of five bytes each: the virtual key (16 bits), the character (16 bits) and the
// modifiers (Shift, Alt, Ctrl as bits 0 to 2). After every press the caret must stand inside
// the lines: on an existing line within its length, or at the start of no lines at all.

#include "tests/support/Velmira.MemoryClipboard.h"
#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.KeyHandler.h"

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

uint16_t Read16(const uint8_t* data) { return uint16_t(data[0] | (data[1] << 8)); }

bool CaretInside(const QStringList& lines, const TTextToolCaret& caret) {
  if (caret.Line() < 0 || caret.Character() < 0)
    return false;
  if (caret.Line() < lines.size())
    return caret.Character() <= lines.at(caret.Line()).size();
  return lines.isEmpty() && caret.Line() == 0 && caret.Character() == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2)
    return 0;
  const size_t units = std::min<size_t>(Read16(data), (size - 2) / 2);
  QString text(qsizetype(units), Qt::Uninitialized);
  for (size_t i = 0; i < units; ++i)
    text[qsizetype(i)] = QChar(Read16(data + 2 + 2 * i));
  auto clipboard = std::make_shared<TMemoryClipboard>();
  auto textData = std::make_shared<TClipboardTextData>();
  textData->Lines = text.split(QLatin1Char('\n'));
  clipboard->SetData(textData);

  QStringList lines;
  TTextToolCaret caret(nullptr, nullptr);
  TTextToolKeyHandler handler(caret, lines, clipboard);
  int pastes = 0;
  for (size_t at = 2 + 2 * units; at + 5 <= size; at += 5) {
    TToolKeyboardEventData press;
    press.Key = Read16(data + at);
    press.KeyChar = char16_t(Read16(data + at + 2));
    const uint8_t flags = data[at + 4];
    if (flags & 1)
      press.Shift.Include(TShiftStateFlag::Shift);
    if (flags & 2)
      press.Shift.Include(TShiftStateFlag::Alt);
    if (flags & 4)
      press.Shift.Include(TShiftStateFlag::Ctrl);
    // Each paste may double the text: a few keep an input's work bounded.
    if (press.Key == 86 && press.Shift.Contains(TShiftStateFlag::Ctrl) && ++pastes > 16)
      continue;
    const TTextToolChangedInfo info = handler.Process(press);
    if (int(info.Area) > int(TTextToolChangedArea::Custom) || !CaretInside(lines, caret))
      std::abort();
  }
  return 0;
}
