#pragma once
// The flattened rendering of an engine document: every visible layer composited bottom to top
// into one tiled image of a single format, with the impasto relief lit into it, kept as level 0
// of a tile pyramid whose reduced levels serve views at scales below 1. Nothing is rendered
// ahead of need: a tile is rendered when its tile manager validates it.

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Persistent.h"
#include "engine/base/ZTK.Types.h"
#include "engine/ZTK.TilePyramid.h"

#include <cstdint>
#include <functional>
#include <memory>

class TZTKDocument;

// Raised when an operation does not fit the object's state.
class EZTKInvalidOperation : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// Auto: pixels lit by the impasto; PixelDataOnly: pixels only; ImpastoDataOnly: the relief.
enum class TZTKImageProjectionMode : uint8_t { Auto, PixelDataOnly, ImpastoDataOnly };

// What the render routines receive: the document to render (not owned) and the image's format.
struct TZTKImageProjectionUserData {
  TZTKDocument* Document = nullptr;
  TZTKColorFormat Format = TZTKColorFormat::None;
  TZTKTilePyramidQuality Quality = TZTKTilePyramidQuality::Linear;
  bool Is16BitMode = false;
};

// The render routines only read the document, which must not change while they run; an
// asynchronous rebuild renders from a private copy instead.
class TZTKImageProjection : public TZTKThreadPersistent {
public:
  TZTKImageProjection(TZTKDocument* document, TZTKColorFormat format, TZTKTilePyramidQuality quality);
  // A projection of document in projection's format and quality that starts with the tiles
  // projection has already rendered (all levels but its top one, which is recomputed).
  TZTKImageProjection(TZTKDocument* document, TZTKImageProjection& projection);
  ~TZTKImageProjection() override;

  // Creates the pyramid when there is none, and recreates it for a document of another size;
  // fires OnUpdate after creating one.
  void Update();
  // Installs the render routine of the mode on level 0.
  void UpdateValidation();
  TZTKImageProjectionMode Mode() const { return FMode; }
  // Tiles already rendered stay as they are until invalidated.
  void SetMode(TZTKImageProjectionMode value);
  bool UseLevels() const { return FUseLevels; }
  void SetUseLevels(bool value) { FUseLevels = value; }

  // The level that best fits scale (level 0 from scale 1 up or without levels); with
  // KeepLocked the pyramid stays locked for the caller.
  std::shared_ptr<TZTKTileManager> TileManager(double scale, TZTKTilePyramidOptions options, bool& isPremult);
  std::shared_ptr<TZTKTileManager> TileManager(double scale, TZTKTilePyramidOptions options);
  std::shared_ptr<TZTKTileManager> TopLevelTileManager(TZTKTilePyramidOptions options);
  // Invalidates the rectangle, clipped to the document; nothing before a pyramid exists.
  void Invalidate(const TRect& documentRect);
  // Renders the rectangle, clipped to the document, at the level of scale; true when a tile
  // was rendered.
  bool Validate(double scale, const TRect& documentRect);
  // Re-renders invalidRect within rebuildRect from the projection's own document.
  bool Rebuild(const TRect& invalidRect, const TRect& rebuildRect);
  // The same from userData's document, which must have the pyramid's size; otherwise raises
  // EZTKInvalidOperation.
  bool Rebuild(TZTKImageProjectionUserData& userData, const TRect& invalidRect, const TRect& rebuildRect);

  int32_t TopLevelWidth() const { return FTopLevelWidth; }
  int32_t TopLevelHeight() const { return FTopLevelHeight; }
  // nullptr until first needed.
  TZTKTilePyramid* Pyramid() const { return FPyramid.get(); }
  const TZTKImageProjectionUserData& UserData() const { return FUserData; }

  std::function<void(TZTKImageProjection& sender)> OnUpdate;

private:
  TRect DocumentRect() const;
  int32_t LevelFor(double scale) const;

  TZTKImageProjectionUserData FUserData;
  int32_t FTopLevelWidth;
  int32_t FTopLevelHeight;
  std::unique_ptr<TZTKTilePyramid> FPyramid;
  TZTKImageProjectionMode FMode = TZTKImageProjectionMode::Auto;
  bool FUseLevels = true;
};
