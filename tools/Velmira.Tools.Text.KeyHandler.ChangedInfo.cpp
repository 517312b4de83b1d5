/*
 * Decides whether a change names something to render; only a Custom area is judged by its
 * rectangle.
 */
#include "tools/Velmira.Tools.Text.KeyHandler.ChangedInfo.h"

bool TTextToolChangedInfo::IsValid() const {
  switch (Area) {
    case TTextToolChangedArea::None: return false;
    case TTextToolChangedArea::Custom: return !Data.IsEmpty();
    case TTextToolChangedArea::Complete:
    case TTextToolChangedArea::CurrentLine: break;
  }
  return true;
}
