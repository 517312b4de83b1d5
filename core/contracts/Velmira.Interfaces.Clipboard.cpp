/*
 * Gives a clipboard content kind its identifier as text, and an ordinal outside the enumeration
 * its decimal digits.
 */
#include "core/contracts/Velmira.Interfaces.Clipboard.h"

QString ClipboardContentName(TClipboardContent content) {
  switch (content) {
    case TClipboardContent::None: return QStringLiteral("None");
    case TClipboardContent::Bitmap: return QStringLiteral("Bitmap");
    case TClipboardContent::Text: return QStringLiteral("Text");
  }
  return QString::number(int(content));
}
