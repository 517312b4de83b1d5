/*
 * Builds a paper record from separate values, unchecked.
 */
#include "presets/Velmira.PaperLibrary.PAPItem.h"

TPaperPAPItem TPaperPAPItem::Create(const QString& caption, uint32_t filePos, const QUuid& id, int32_t width,
                                    int32_t height, float scale, int16_t contrast, int16_t brightness, bool invert) {
  // Filled by position: the order must match the struct's fields.
  return {caption, filePos, id, width, height, scale, contrast, brightness, invert};
}
