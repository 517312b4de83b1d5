#pragma once
// Thumbnails of pixel layers: the whole document frame fitted into a square, the layer's
// pixels stretched to their place in it over the transparency checkerboard, and a one-pixel
// black frame. The layer's pixels are read through its shared tiles, never copied whole: a
// low-resolution sample of each layer is kept, as plain pixels, while its pixels do not change.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/ZTK.StretchSamples.h"
#include "engine/base/ZTK.Types.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <memory>

class TDocumentData;
class TZTKBackBuffer;
class TZTKBitmap;

// Opaque black, the fill and the frame of every thumbnail.
inline constexpr uint32_t PreviewBlack = 0xFF000000u;
// The narrowest mark an item leaves in a thumbnail, in pixels per side.
inline constexpr int32_t PreviewMinimumMark = 4;

// A document of width × height fitted into size: the single-precision scale and the picture's
// size. The longer side (the height for a square) fills its side of size; the other is
// rounded up. Nothing (scale 0, empty size) for a document without pixels.
struct TPreviewFit {
  float Scale = 0;
  QSize Size{0, 0};
  bool IsEmpty() const { return Scale <= 0 || Size.isEmpty(); }
};
TPreviewFit FitPreviewSize(int32_t width, int32_t height, QSize size);

// A rounded thumbnail coordinate held to what 32 bits keep, for an item placed far outside
// its document.
int32_t ClampPreviewCoordinate(double rounded);
// A rectangle of a thumbnail grown to PreviewMinimumMark pixels where it is narrower.
TRect WidenPreviewMark(TRect rect);
// Sizes the buffer to the document's fitted size and fills it with black; an empty fit, the
// buffer untouched, when there is nothing to draw.
TPreviewFit StartPreview(TZTKBackBuffer& buffer, const TDocumentData& data, QSize size);
// Stretches the whole of source into rect of the buffer with the Blend routine of its format.
void StretchIntoPreview(TZTKBackBuffer& buffer, const TZTKBitmap& source, const TRect& rect);
// Draws the frame and answers the buffer's pixels as a new image.
QImage FinishPreview(TZTKBackBuffer& buffer);

// What the layer and selection thumbnails share: the documents and the preferences they are
// drawn with, and the picture shown while there is none.
class TPreviewGenerator {
public:
  TPreviewGenerator(std::shared_ptr<IDocuments> documents, std::shared_ptr<IPreferences> preferences);

  // The picture shown while the cache has none: opaque black of the fitted size; null when the
  // document is not open or the fitted size is empty.
  QImage GetDefault(int32_t documentID, QSize size) const;

protected:
  // The open document's data, or none.
  TDocumentData* Data(int32_t documentID) const;

  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPreferences> FPreferences;
};

class TLayerPreviewGenerator : public TPreviewGenerator {
public:
  using TPreviewGenerator::TPreviewGenerator;

  // The thumbnail of a pixel layer; null for a missing document or layer, a text layer or a
  // group, and an empty fitted size.
  QImage Get(int32_t documentID, int32_t layerID, QSize size) const;
  // The layer samples kept between calls.
  int32_t KeptSamples() const { return FSamples.Count(); }

private:
  // What Get keeps between calls; it answers as if it sampled every time. It holds no engine
  // object, so the generator may outlive the engine.
  mutable TZTKStretchSamples FSamples;
};
