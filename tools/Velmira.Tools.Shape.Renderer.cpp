/*
 * Checks a shape request and draws it into an existing layer or a new one. Render is the entry: it
 * limits the opacity, asks CanExecute, and runs Execute inside a changes scope that is published
 * afterwards. Execute opens the history entry and records the event before it extends the layer,
 * builds the mask and merges the colour. It unwraps GetShapeRect without a test, so it relies on
 * CanExecute having accepted the same request.
 */
#include "tools/Velmira.Tools.Shape.Renderer.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.Layer.Extender.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Progress.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Gradient.Fill.HistoryData.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/Velmira.Tools.PaintBucket.Fill.h"
#include "tools/Velmira.Tools.Shape.EventsItem.h"
#include "tools/Velmira.Tools.Shape.Iterator.h"
#include "tools/Velmira.Tools.Shape.Mask.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using ShapeRendererLog = TLog<TShapeToolRenderer>;

// The shape's entry while it lives, closed on every path, so that the drawing happens inside it.
class TShapeHistoryEntry {
public:
  // FHistory is declared before FItem and so is initialized first, which the BeginAdd call on it
  // needs. BeginAdd may give null; then no entry is open and the destructor must not end one.
  TShapeHistoryEntry(TDocumentData& data, const ILocalization& localization)
      : FHistory(data.History()),
        FItem(FHistory.BeginAdd(localization.TranslateText(QStringLiteral("Shape tool")),
                                THistoryEntryKind::ShapeTool)) {}
  ~TShapeHistoryEntry() {
    if (FItem)
      FHistory.EndAdd();
  }
  TShapeHistoryEntry(const TShapeHistoryEntry&) = delete;
  TShapeHistoryEntry& operator=(const TShapeHistoryEntry&) = delete;
  THistoryItem* Item() const { return FItem; }

private:
  THistory& FHistory;
  THistoryItem* FItem;
};

}  // namespace

TShapeToolRenderer::TShapeToolRenderer(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                                       std::shared_ptr<IProgress> progress,
                                       std::shared_ptr<ILocalization> localization,
                                       std::shared_ptr<IMessenger> messenger,
                                       std::shared_ptr<ICustomShapeLibrary> customShapes)
    : FDocuments(std::move(documents)), FCheck(std::move(check)), FProgress(std::move(progress)),
      FLocalization(std::move(localization)), FMessenger(std::move(messenger)),
      FCustomShapes(std::move(customShapes)) {}

// The result is normalized and cut. For pos (10, 10) and size (-30, 5) in a 100 x 100 document, x
// runs from -20 to 10 and is cut to 0 to 10, giving (0, 10, 10, 15). No value comes back without
// data or when a cut leaves nothing.
std::optional<TRect> TShapeToolRenderer::GetShapeRect(const TDocumentData* data, TPoint pos, TSize size,
                                                      bool clipToDocument) {
  if (!data)
    return std::nullopt;
  // The far corner is summed in 64 bits, since a position and a size can together leave the 32-bit
  // range.
  const int64_t x2 = int64_t(pos.X) + size.cx, y2 = int64_t(pos.Y) + size.cy;
  int64_t left = std::min<int64_t>(pos.X, x2), top = std::min<int64_t>(pos.Y, y2);
  int64_t right = std::max<int64_t>(pos.X, x2), bottom = std::max<int64_t>(pos.Y, y2);
  // Closed intervals: a horizontal or vertical line has no area but lies in the document.
  const auto cut = [&](int64_t l, int64_t t, int64_t r, int64_t b) {
    left = std::max(left, l);
    top = std::max(top, t);
    right = std::min(right, r);
    bottom = std::min(bottom, b);
    return left <= right && top <= bottom;
  };
  if (clipToDocument && !cut(0, 0, data->Width(), data->Height()))
    return std::nullopt;
  // The selection cuts even when the document does not, so a shape for a new layer may reach past
  // the canvas but still has to meet the selection.
  if (data->Selection().IsPresent()) {
    const TRect selection = RoundRect(data->Selection().Location());
    if (!cut(selection.Left, selection.Top, selection.Right, selection.Bottom))
      return std::nullopt;
  }
  return TRect{Saturated(left), Saturated(top), Saturated(right), Saturated(bottom)};
}

// Sizes are measured after the cut, so a large shape with only a sliver inside the document is
// refused. A line counts by its rounded length: 3 x 1 has length 3.16, rounds to 3 and fails,
// while 3 x 2 has 3.61, rounds to 4 and passes. Other shapes need both sides above 3.
bool TShapeToolRenderer::IsValid(const TDocumentData* data, TShapeToolShape shape, TPoint pos, TSize size,
                                 bool newLayer) {
  const std::optional<TRect> r = GetShapeRect(data, pos, size, !newLayer);
  if (!r)
    return false;
  if (shape == TShapeToolShape::Line)
    return RoundToInt64(std::hypot(double(r->Width()), double(r->Height()))) > 3;
  return r->Width() > 3 && r->Height() > 3;
}

bool TShapeToolRenderer::IsValid(int32_t documentID, TShapeToolShape shape, TPoint pos, TSize size,
                                 bool newLayer) const {
  return IsValid(GetDocumentData(*FDocuments, documentID), shape, pos, size, newLayer);
}

// Covers the fill itself only; CanExecute adds the pixels of a new layer on top.
int64_t TShapeToolRenderer::RequiredBytes(const TDocumentData& data) { return TPaintBucketToolFill::RequiredBytes(data); }

TToolResult TShapeToolRenderer::CanExecute(const TDocumentData* data, const TShapeRenderRequest& request) const {
  if (!data || !IsValid(data, request.Shape, request.Pos, request.Size, request.NewLayer))
    return TToolResult::Invalid;
  const TLayerAccess& layers = data->Layer();
  int64_t extra = 0;
  if (request.NewLayer) {
    // The new layer goes in at LayerIndex + 1, so -1 is allowed and means the bottom position.
    if (request.LayerIndex < -1)
      return TToolResult::Invalid;
    // The optional holds a value here, because IsValid has just passed with the same clipping. The
    // line width is added because Execute makes the layer that much larger.
    const TRect r = InflatedRect(*GetShapeRect(data, request.Pos, request.Size, false), request.LineWidth);
    // The width of a saturated 32-bit rectangle can itself exceed 32 bits, so it is limited before
    // the narrowing.
    if (!FCheck->IsSizeOk(int32_t(std::min<int64_t>(r.Width(), INT32_MAX)),
                          int32_t(std::min<int64_t>(r.Height(), INT32_MAX))))
      return TToolResult::SizeUnsupported;
    // A 100 x 50 shape with line width 1 needs 102 x 52 pixels, which at 4 bytes each is 21216
    // bytes.
    extra = r.Width() * r.Height() * BytesPerPixel(data->ToColorFormat(TZTKColorFormat::RGBA8));
  } else {
    const TPixelLayer* layer = layers.GetLayer(request.LayerIndex);
    if (!layer || layer->Style() != TLayerStyle::Pixel)
      return TToolResult::Invalid;
  }
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, RequiredBytes(*data) + extra))
    return TToolResult::NotEnoughMemory;
  return TToolResult::Ok;
}

TToolResult TShapeToolRenderer::Render(int32_t documentID, const TShapeRenderRequest& request) {
  std::shared_ptr<IDocument> document;
  TDocumentData* data = GetDocumentAndData(*FDocuments, documentID, document);
  TShapeRenderRequest checked = request;
  // The limit is set on a copy before the check, so CanExecute, Execute and the recorded event all
  // see the same opacity.
  checked.Opacity = std::min<uint8_t>(request.Opacity, 100);
  const TToolResult result = CanExecute(data, checked);
  if (result != TToolResult::Ok)
    return result;
  // Opened only after the check, so a refused request leaves the document and its listeners alone.
  TDocumentChangesScope changes(document, FMessenger);
  if (Execute(*data, checked))
    data->SetModified(true);
  changes.Publish();
  return TToolResult::Ok;
}

bool TShapeToolRenderer::Execute(TDocumentData& data, const TShapeRenderRequest& request) {
  // Held in a named local so that the progress lasts until the merge is over.
  const TToolProgress progress(*FProgress, *FLocalization, 0);
  const TRect shapeRect = *GetShapeRect(&data, request.Pos, request.Size, !request.NewLayer);
  const TRect r = InflatedRect(shapeRect, request.LineWidth);
  TLayerAccess& layers = data.Layer();
  // Taken before NewPixel, which makes the new layer the active one; afterwards the earlier layer
  // could no longer be told for the undo.
  const TPixelLayer* previous = layers.Active();
  int32_t target = request.LayerIndex;
  if (request.NewLayer) {
    // A replay into a document with fewer layers puts the layer on top.
    const QString name =
        ToolText(*FLocalization, QStringLiteral("Layer %d"), {QString::number(data.Statistics().PixelLayerCount() + 1)});
    if (!layers.NewPixel(name, int32_t(r.Width()), int32_t(r.Height()), data.ToColorFormat(TZTKColorFormat::RGBA8),
                         TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, true,
                         std::min(request.LayerIndex + 1, layers.Count())))
      return false;
    layers.Active()->SetLocation({float(r.Left), float(r.Top), float(r.Right), float(r.Bottom)});
    target = layers.ActiveIndex();
  }
  TPixelLayer& layer = *layers.GetLayer(target);
  // Being a local, the entry stays open until Execute returns, so that extending and merging both
  // fall inside it.
  const TShapeHistoryEntry entry(data, *FLocalization);
  if (THistoryItem* item = entry.Item()) {
    if (request.NewLayer) {
      if (previous)
        item->ActiveLayer().Push(previous);
      // Undoing the creation removes the layer: its state serves the redo only.
      const TRestoreDirections forward{TRestoreDirection::Forward};
      item->LayerProperties().SetPopDirections(forward);
      item->LayerProperties().Push(&layer);
      item->PixelLayerData().SetPopDirections(forward);
      item->PixelLayerData().Push(&layer);
      item->LayerCreation().Push(&layer);
    } else {
      // The layer's state must be stored before Extend and the merge change it, or undo would
      // bring back the altered pixels.
      PushFillLayerState(*item, data, layer);
    }
  }
  TShapeRenderRequest recorded = request;
  recorded.LayerIndex = target;
  data.Events().Add(std::make_shared<TShapeToolEventsItem>(recorded));
  // Extends by the grown rectangle, so that an outline lying on the shape's edge also finds pixels
  // to land on.
  TLayerExtender(data, target).Extend(r);

  // Read after Extend, since an extension to the left or upwards would move the corner that the
  // offsets below are taken from.
  const TRect bounds = layer.Bounds();
  // Built from the request and not from the cut shapeRect, so that a shape partly outside is
  // clipped and not squeezed. With bounds at (10, 5), pos (50, 40) and size (-20, 10), it is (40,
  // 35, 20, 45), still mirrored.
  const TRect inLayer{Saturated(int64_t(request.Pos.X) - bounds.Left), Saturated(int64_t(request.Pos.Y) - bounds.Top),
                      Saturated(int64_t(request.Pos.X) + request.Size.cx - bounds.Left),
                      Saturated(int64_t(request.Pos.Y) + request.Size.cy - bounds.Top)};
  // Kept as a local copy because BuildShapeMask receives a plain pointer into it.
  std::optional<TVectorFigureGroup> figures;
  if (request.Shape == TShapeToolShape::Custom)
    figures = Figures(request.CustomShape);
  const TShapeDrawing drawing{request.Shape,     request.AntiAlias,    request.Fill,
                              request.LineWidth, request.CornerRadius, request.PolygonPoints};
  const TShapeMask mask = BuildShapeMask(data, layer, drawing, inLayer, figures ? &*figures : nullptr);
  return TShapeToolIterator::Process(&data, target, mask, TPaintBucketToolFill::Opacity8(request.Opacity),
                                     request.Color);
}

// A null id means the active shape and goes there without a warning. An id whose item or data is
// absent is logged and falls back to the active shape too. The group is returned by value, so it
// does not depend on the library keeping the item; with no value DrawShape paints nothing.
std::optional<TVectorFigureGroup> TShapeToolRenderer::Figures(const QUuid& id) const {
  if (!FCustomShapes)
    return std::nullopt;
  if (!id.isNull())
    if (const std::shared_ptr<ICustomShapeItem> item = FCustomShapes->GetItem(id))
      if (const std::shared_ptr<const TVectorFigureGroup> data = item->GetData())
        return *data;
  if (!id.isNull())
    ShapeRendererLog::Warning("Custom shape %s not found, drawing the active one", id.toString());
  if (const std::shared_ptr<const TVectorFigureGroup> active = FCustomShapes->GetActiveItemData())
    return *active;
  return std::nullopt;
}
