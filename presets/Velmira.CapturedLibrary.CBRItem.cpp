/*
 * Fills the record by position, so the values must follow the struct's field order.
 */
#include "presets/Velmira.CapturedLibrary.CBRItem.h"

TCapturedCBRItem TCapturedCBRItem::Create(const QString& caption, uint32_t filePos, const QUuid& id, int32_t width,
                                          int32_t height) {
  return {caption, filePos, id, width, height};
}
