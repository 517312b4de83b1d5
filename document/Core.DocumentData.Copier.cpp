/*
 * Builds a second document from the source's basic properties, then fills it one kind of content
 * at a time, as the caller's set asks. Layers and selections go through their own copiers, impasto
 * lighting and grid state are carried over setter by setter, and events pass through a memory
 * stream. An update bracket on the source's data spans the whole copy, and the caller owns the
 * finished target.
 */
#include "document/Core.DocumentData.Copier.h"

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Copier.h"
#include "document/Core.Selections.Copier.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Reader.h"
#include "files/events/Core.Events.Writer.h"

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Gives a null string when the Exif data has no software tag, so the lookup never dereferences the
// end iterator.
QString SoftwareOf(const TDocumentData& document) {
  const Exiv2::ExifData& exif = document.Exif().ExifData();
  const auto tag = exif.findKey(Exiv2::ExifKey("Exif.Image.Software"));
  return tag == exif.end() ? QString() : QString::fromStdString(tag->toString());
}

}  // namespace

std::unique_ptr<TDocumentData> TDocumentDataCopier::CopyTo(const QString& name, TDocumentCopierContents contents,
                                                           const QString& undoCaption, bool flatten,
                                                           const QString& flattenName, uint8_t flattenOpacity) {
  TZTKUpdateBracket update(FDocument.Data());
  auto target = std::make_unique<TDocumentData>(name, FDocument.Width(), FDocument.Height(), FDocument.Dpi(),
                                                FDocument.Mode(), undoCaption, FDocument.History().Capacity(), true,
                                                SoftwareOf(FDocument));
  // The flatten arguments count only when Layer is in the set; without it no layer is copied or
  // rendered.
  if (contents.Contains(TDocumentCopierContent::Layer)) {
    if (flatten)
      CopyFlattened(*target, flattenName, flattenOpacity);
    else
      CopyLayers(*target);
  }
  // This covers the lighting settings alone. The impasto bitmaps belong to the layers and are
  // handled with them.
  if (contents.Contains(TDocumentCopierContent::Impasto)) CopyImpasto(*target);
  if (contents.Contains(TDocumentCopierContent::Grid)) CopyGrid(*target);
  if (contents.Contains(TDocumentCopierContent::Selections)) CopySelections(*target);
  if (contents.Contains(TDocumentCopierContent::Events)) CopyEvents(*target);
  return target;
}

// Walks the source from index 0 upwards, so that each layer lands above those already copied and
// the order is kept.
void TDocumentDataCopier::CopyLayers(TDocumentData& target) {
  TLayerCopier copier(target);
  TLayerAccess& layers = target.Layer();
  for (int32_t i = 0; i < FDocument.Layer().Count(); ++i) {
    const TPixelLayer& source = *FDocument.Layer().GetLayer(i);
    if (source.Options().Contains(TLayerOption::Grouped)) continue;  // comes with its group
    // The copy is fetched by the index CopyFrom returns, not by i, because a copied group brings
    // its members along and the two counts can differ while the loop runs.
    TPixelLayer& copy = *layers.GetLayer(copier.CopyFrom(FDocument, i, source.Name(),
                                                         {TLayerCopierOption::CopyProperties}));
    // After a group the active layer is one of its members, whose group a new layer would
    // join: a layer outside any group in the source stays outside, on top.
    if (copy.Master() != nullptr) {
      // The layer leaves the group first; visibility and colour are then taken from the source
      // again, and the last index puts it above everything copied so far.
      copy.Master()->UnlinkLayer(&copy);
      copy.SetVisible(source.Visible());
      copy.SetColor(source.Color());
      copy.SetIndex(layers.Count() - 1);
    }
  }
  // This has to follow the loop, since copying moves the active layer. Using the source's index
  // relies on the target having the same layers in the same order.
  layers.SetActiveIndex(FDocument.Layer().ActiveIndex());
}

// The colours are rendered without impasto and the relief is rendered separately into the layer's
// own impasto bitmap, so the flattened layer keeps its relief apart from its pixels.
void TDocumentDataCopier::CopyFlattened(TDocumentData& target, const QString& flattenName, uint8_t flattenOpacity) {
  TLayerAccess& layers = target.Layer();
  if (FDocument.Layer().HasBackground())
    layers.NewBackground(flattenName, TColorRGB8{255, 255, 255}, TLayerColor::Default());
  else
    layers.NewPixel(flattenName, target.Width(), target.Height(), TZTKColorFormat::RGBA8, TColorRGBA8{0, 0, 0, 0},
                    100, TLayerColor::Default(), TZTKBlendMode::Blend, true, 0);
  TPixelLayer& layer = *layers.GetLayer(0);
  // Percent becomes a byte: 40 gives 102 and 100 gives 255. The clamp holds larger values at 255,
  // where the cast to uint8_t would otherwise wrap.
  const auto opacity = uint8_t(std::clamp(RoundToInt32(flattenOpacity * 2.55), 0, 255));
  TDocumentDataRenderer renderer(FDocument);
  renderer.RenderTo(layer.Pixel(), TRenderOptions::NoImpasto, opacity);
  if (FDocument.Layer().HasImpasto()) {
    layer.AddImpasto();
    renderer.RenderTo(layer.Impasto(), TRenderOptions::ImpastoOnly, opacity);
  }
}

void TDocumentDataCopier::CopyImpasto(TDocumentData& target) {
  const TZTKImpasto& source = FDocument.Data().Impasto();
  TZTKImpasto& impasto = target.Data().Impasto();
  {
    // The inner block closes this bracket before Modified is asked, so all the settings are in
    // place when the lighting is calculated.
    TZTKUpdateBracket update(impasto);
    impasto.SetVisible(source.Visible());
    impasto.SetAmbient(source.Ambient());
    impasto.SetDiffuse(source.Diffuse());
    impasto.SetSpecular(source.Specular());
    impasto.SetHighlight(source.Highlight());
    for (int axis = 0; axis < 3; ++axis) impasto.SetLightPosition(axis, source.GetLightPosition(axis));
  }
  // Calculate runs once for the whole group of settings, and not at all when the impasto does not
  // report itself modified.
  if (impasto.Modified()) impasto.Calculate();
}

void TDocumentDataCopier::CopyGrid(TDocumentData& target) {
  const TGridAccess& source = FDocument.Grid();
  TGridAccess& grid = target.Grid();
  for (int32_t i = 0; i < source.GuidesCount(); ++i) {
    const TZTKGuideItem guide = source.GetGuide(i);
    grid.AddGuide(guide.Position, guide.Orientation);
  }
  grid.SetGuidesLocked(source.GuidesLocked());
  grid.SetGuidesColor(source.GuidesColor());
  // Adding guides switched them on: the source's state comes after.
  grid.SetGuidesVisible(source.GuidesVisible());
  grid.SetGridVisible(source.GridVisible());
  grid.SetGridSize(source.GridSize());
  grid.SetGridColor(source.GridColor());
  grid.SetPerspectivePoint1(source.PerspectivePoint1());
  grid.SetPerspectivePoint2(source.PerspectivePoint2());
  grid.SetPerspectiveSpacing(source.PerspectiveSpacing());
  grid.SetPerspectiveHColor(source.PerspectiveHColor());
  grid.SetPerspectiveVColor(source.PerspectiveVColor());
  grid.SetPerspectiveVisible(source.PerspectiveVisible());
  grid.SetPerspectiveHVisible(source.PerspectiveHVisible());
  grid.SetPerspectiveVVisible(source.PerspectiveVVisible());
  // Edit mode is always off in the copy, whatever the source's state; the other perspective
  // settings follow the source.
  grid.SetPerspectiveEditMode(false);
}

void TDocumentDataCopier::CopySelections(TDocumentData& target) {
  const TSelections& source = FDocument.Selections();
  // Without saved selections the target's active index is left as it was.
  if (source.Count() == 0) return;
  TSelectionCopier copier(target);
  for (int32_t i = 0; i < source.Count(); ++i) copier.CopyFrom(FDocument, i, source.Get(i)->Name(), false);
  // Set after the loop, when the entry that the index refers to exists in the target.
  target.Selections().SetActiveIndex(source.ActiveIndex());
}

void TDocumentDataCopier::CopyEvents(TDocumentData& target) {
  const TEvents& source = FDocument.Events();
  // Without events the protection is not copied either.
  if (source.Count() == 0) return;
  target.Events().Protection().CopyFrom(source.Protection());
  for (int32_t i = 0; i < source.Count(); ++i) {
    // Through the item record, so the copy shares nothing with the source's item.
    TMemoryStream stream;
    // An item that can't be written, or can't be read back below, is left out and the copying goes
    // on, so the target may hold fewer events than the source.
    if (!TEventsWriter::WriteItem(source.GetItem(i).get(), &stream)) continue;
    // Writing leaves the position behind the record; without the rewind the reader would start at
    // its end.
    stream.Seek(0, TSeekOrigin::Beginning);
    if (auto item = TEventsReader::ReadItem(stream)) target.Events().Add(std::move(item));
  }
}
