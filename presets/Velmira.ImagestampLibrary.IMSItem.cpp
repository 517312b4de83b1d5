/*
 * Builds a record from its values; the braces fill the members in declared order, so swapping two
 * sizes there would still compile.
 */
#include "presets/Velmira.ImagestampLibrary.IMSItem.h"

TImagestampIMSItem TImagestampIMSItem::Create(const QString& caption, uint32_t filePos, const QUuid& id, int32_t width,
                                              int32_t height, int32_t segmentWidth, int32_t segmentHeight,
                                              int32_t segmentCount) {
  return {caption, filePos, id, width, height, segmentWidth, segmentHeight, segmentCount};
}
