/*
 * Instantiates the gradient file updater and checks a preview before passing it to the general
 * Insert.
 */
#include "presets/Velmira.GradientLibrary.GRDUpdater.h"

template class TPresetFileUpdater<TGradientGRDTraits>;

TGradientGRDItem TGradientGRDUpdater::Insert(const QUuid& id, const QString& name, const TPreviewSurface* preview,
                                             const TGradientData& data) {
  if (id.isNull() || !IsStorablePresetName(name) || !preview || preview->Width != GradientPreviewSide ||
      preview->Height != GradientPreviewSide)
    return TGradientGRDItem::Clear();
  // Comes after the null test above, which it needs.
  if (!preview->HasRgbaOrBgraPixels())
    throw ENotImplementedError(QString::asprintf("Gradient preview for PixelFormat %d", int(preview->Format)));
  // Three arguments select the inherited Insert, so this does not call itself.
  return Insert(id, name, TGradientInsert{preview, &data});
}
