/*
 * Builds gradient records, either from the settings in an entry's head or from a finished
 * gradient.
 */
#include "presets/Velmira.GradientLibrary.GRDItem.h"

#include <utility>

TGradientGRDItem TGradientGRDItem::Create(const QString& caption, uint32_t filePos, const QUuid& id,
                                          TGradientType typ, int32_t angle, TGradientBlendMode blendMode) {
  return {caption, filePos, id, TGradientData::Create(typ, angle, blendMode)};
}

// The gradient is taken by value and moved in, so passing a temporary avoids copying its segments.
TGradientGRDItem TGradientGRDItem::Create(const QString& caption, uint32_t filePos, const QUuid& id,
                                          TGradientData data) {
  return {caption, filePos, id, std::move(data)};
}
