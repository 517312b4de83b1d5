#pragma once
// The engine's view of one image: size, resolution and colour mode, layers, selection, guides
// and grid settings, and the impasto lighting its layers share. It owns these parts.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/ZTK.Grid.h"
#include "engine/ZTK.Guides.h"
#include "engine/ZTK.Layers.h"
#include "engine/base/ZTK.Persistent.h"
#include "engine/ZTK.Selection.h"
#include "engine/ZTK.Impasto.h"

#include <cstdint>
#include <functional>
#include <memory>

// The application's document object that wraps an engine document; opaque to the engine.
class TDocumentData;

class TZTKDocument;
using TZTKDocumentNotifyEvent = std::function<void(TZTKDocument& sender)>;
using TZTKDocumentLayerChangedEvent = std::function<void(TZTKDocument& sender, int32_t oldIndex, int32_t newIndex)>;

// None of the operations takes the object lock: the document model and the projection's
// rebuild coordinate through it themselves. Events fire on the changing thread.
class TZTKDocument : public TZTKThreadPersistent {
public:
  // An empty document (not Valid), owned by owner or by nobody.
  explicit TZTKDocument(TDocumentData* owner = nullptr);
  TZTKDocument(TDocumentData* owner, int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode);
  // Frees the impasto lighting, the grid, the selection, the guides and the layers.
  ~TZTKDocument() override;

  // Stores all four and fires OnAdjust unless they equal the current values. Layers,
  // selection and guides are not touched.
  void Adjust(int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode);
  // A positive size and resolution and a colour mode.
  bool Valid() const;
  // Not Valid, or without layers.
  bool Empty() const;
  // Some bitmap layer has impasto data.
  bool HasImpasto() const;

  int32_t ActiveLayer() const { return FActiveLayer; }
  // Stores any value and fires OnActiveLayerChanged, also for the same index.
  void SetActiveLayer(int32_t value);

  // The format of the same kind in the bit depth of mode; None for mode None.
  static TZTKColorFormat AdjustColorFormat(TZTKColorMode mode, TZTKColorFormat format);

  TZTKLayerCollection& Layers() const { return *FLayers; }
  TZTKGuidesCollection& Guides() const { return *FGuides; }
  TZTKGrid& Grid() const { return *FGrid; }
  TZTKSelection& Selection() const { return *FSelection; }
  TZTKImpasto& Impasto() const { return *FImpasto; }
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t DPI() const { return FDPI; }
  TZTKColorMode ColorMode() const { return FColorMode; }
  TDocumentData* Owner() const { return FOwner; }

  TZTKDocumentNotifyEvent OnAdjust;
  TZTKDocumentLayerChangedEvent OnActiveLayerChanged;

private:
  std::unique_ptr<TZTKLayerCollection> FLayers;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  int32_t FDPI = 0;
  TZTKColorMode FColorMode = TZTKColorMode::None;
  int32_t FActiveLayer = 0;
  std::unique_ptr<TZTKGuidesCollection> FGuides;
  std::unique_ptr<TZTKGrid> FGrid;
  std::unique_ptr<TZTKSelection> FSelection;
  std::unique_ptr<TZTKImpasto> FImpasto;
  TDocumentData* FOwner;
};
