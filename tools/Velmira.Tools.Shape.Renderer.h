#pragma once
// Draws one shape into a document: checks the shape's size, the target and the memory, makes
// a new layer when asked, records the undo entry "Shape tool" and the event item, enlarges the
// target layer to cover the shape, rasterises the shape into a coverage mask over its own
// rectangle, cuts it by the selection and merges the colour through it, then publishes what
// changed. Nothing is recorded for a request that fails the checks. Runs on any thread: a
// worker of the command factory for the tool, the player's thread during playback.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.ShapeTool.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <QUuid>

#include <cstdint>
#include <memory>
#include <optional>

class TDocumentData;
class TPixelLayer;
struct TVectorFigureGroup;

// One shape as drawn and recorded.
struct TShapeRenderRequest {
  // The target layer; with NewLayer the layer the new one goes above.
  int32_t LayerIndex = -1;
  // The shape rectangle is (Pos, Pos + Size), document pixels, unnormalized.
  TPoint Pos;
  TSize Size;
  TShapeToolShape Shape = TShapeToolShape::Line;
  bool NewLayer = false;
  // Percent; values above 100 count as 100.
  uint8_t Opacity = 100;
  bool AntiAlias = true;
  bool Fill = true;
  uint8_t LineWidth = 1;
  uint8_t CornerRadius = 10;
  uint8_t PolygonPoints = 3;
  // The custom shape drawn for Custom.
  QUuid CustomShape;
  TColorRGB8 Color{0, 0, 0};
};

class TShapeToolRenderer {
public:
  TShapeToolRenderer(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICheck> check,
                     std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization,
                     std::shared_ptr<IMessenger> messenger, std::shared_ptr<ICustomShapeLibrary> customShapes);

  // The shape rectangle normalized, computed in 64 bits; with clipToDocument cut to the
  // document; then cut to the selection's rectangle (whole pixels) when there is one. None
  // without data, for a rectangle that misses the document when clipped, or one beside the
  // selection: nothing of it can be drawn.
  static std::optional<TRect> GetShapeRect(const TDocumentData* data, TPoint pos, TSize size, bool clipToDocument);
  // The size test: a line longer than 3 pixels (rounded), another shape wider and higher than 3.
  static bool IsValid(const TDocumentData* data, TShapeToolShape shape, TPoint pos, TSize size, bool newLayer);
  bool IsValid(int32_t documentID, TShapeToolShape shape, TPoint pos, TSize size, bool newLayer) const;
  // The document's RGBA and gray copies and the selection mask, in 64 bits.
  static int64_t RequiredBytes(const TDocumentData& data);

  // Invalid for a shape IsValid refuses or a target that is not a pixel layer (with NewLayer:
  // a layer index below -1; one past the list puts the new layer on top); SizeUnsupported for a new layer larger than the engine's
  // bitmaps; NotEnoughMemory when the copies do not fit; Ok otherwise, nothing recorded before.
  // An exception of the drawing passes on, with the progress hidden and the entry closed.
  TToolResult Render(int32_t documentID, const TShapeRenderRequest& request);

private:
  TToolResult CanExecute(const TDocumentData* data, const TShapeRenderRequest& request) const;
  // Whether pixels were merged.
  bool Execute(TDocumentData& data, const TShapeRenderRequest& request);
  // The figures of the recorded custom shape when the library holds it, else of the active one;
  // a copy, so that the library may change meanwhile.
  std::optional<TVectorFigureGroup> Figures(const QUuid& id) const;

  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICustomShapeLibrary> FCustomShapes;
};
