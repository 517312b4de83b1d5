// Markup reaches the HTML label from welcome messages, plug-in information and language files:
// any bytes must give formatted text or the label's markup error, within bounded time.

#include "ui/controls/OVT.FMX.HtmlMarkup.h"

#include "core/Core.InvalidOperation.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    const TOVTHtmlMarkup markup = ParseHtmlMarkup(text, TOVTHtmlFontStyle::Underline, 0xFF0000FF);
    for (const QTextLayout::FormatRange& range : markup.Formats) {
      if (range.start < 0 || range.length <= 0 || range.start + range.length > markup.Text.size()) {
        __builtin_trap();
      }
    }
    for (const TOVTHtmlLink& link : markup.Links) {
      if (link.StartPos < 0 || link.EndPos < link.StartPos || link.EndPos > markup.Text.size()) {
        __builtin_trap();
      }
    }
  } catch (const EInvalidOperation&) {
  }
  return 0;
}
