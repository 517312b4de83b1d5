#pragma once
// The document's layer accessor: finds layers by index and by ID, counts them, holds the
// active layer, and creates and deletes layers by the rules for backgrounds and groups.
// The rest of the program reaches the engine document's layers only through it.

#include "document/Core.Layer.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/composite/ZTK.Composite.h"

#include <QString>

#include <cstdint>

class TDocumentDataStatistics;
class TZTKDocument;

enum class TLayerCountType : uint8_t { PixelLayer, TextLayer, GroupLayer, GroupedLayer, NotGroupedLayer, ImpastoLayer };

class TLayerAccess {
public:
  TLayerAccess(TZTKDocument& document, TDocumentDataStatistics& statistics);

  // The layer at index, or null outside 0 .. Count - 1.
  TPixelLayer* GetLayer(int32_t index) const;
  TPixelLayer* Layers(int32_t index) const { return GetLayer(index); }
  int32_t Count() const;
  int32_t Count(TLayerCountType layerType) const;
  // The lowest layer with the ID; -1 when there is none.
  int32_t IndexOf(int32_t layerID) const;
  TPixelLayer* GetByID(int32_t layerID) const;
  bool HasBackground() const;
  bool HasImpasto() const;

  // Null without layers or while the active index lies outside the list.
  TPixelLayer* Active() const;
  // Null is ignored.
  void SetActive(TPixelLayer* value);
  int32_t ActiveIndex() const;
  // A value outside the list selects the top layer (-1 without layers). The engine document
  // announces the change every time, even for the same index.
  void SetActiveIndex(int32_t value);

  // An opaque layer of the document's size and RGB format at index 0, with all three locks,
  // made active. Does not look for an existing background.
  bool NewBackground(const QString& name, TColorRGB8 content, TLayerColor color);
  // With group, the layer joins the active layer's group (or the active expanded group
  // itself, taking its place so that it becomes the first member). Index -1 is on top. The
  // new layer becomes active.
  bool NewPixel(const QString& name, int32_t width, int32_t height, TZTKColorFormat format, TColorRGBA8 content,
                int32_t opacity, TLayerColor color, TZTKBlendMode blendMode, bool group, int32_t index);
  // An empty text layer, made active.
  bool NewText(const QString& name, int32_t opacity, TLayerColor color, TZTKBlendMode blendMode, bool group,
               int32_t index);
  // With group and an active member of a group, the new group goes directly above that group
  // rather than into it. Made active.
  bool NewGroup(const QString& name, TLayerColor color, bool group, int32_t index);
  // Deletes the layer, or the group (with its members when deleteGrouped). Refuses for a
  // background, the only layer and a last group that would leave no layer; answers the index
  // the deleted layer had, or index when nothing was deleted. The active index is left to
  // the caller.
  int32_t Delete(int32_t index, bool deleteGrouped);

private:
  // The group a new pixel or text layer goes into, moving index to the group's place when it
  // takes the place of an expanded active group.
  TGroupLayer* TargetGroup(bool group, int32_t& index) const;
  int32_t DeleteLayer(int32_t index, bool deleteGrouped);

  TZTKDocument& FDocument;
  TDocumentDataStatistics& FStatistics;
};
