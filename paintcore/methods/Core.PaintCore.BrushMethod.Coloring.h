#pragma once
// Colouring-book painting: inside each dab the paint floods out from the dab's centre over
// the layer as it was when the stroke began and stops at pixels of the border colour (black,
// grey or the background colour, within a tolerance), so line art stays untouched and the
// colour does not cross the lines. Where it flooded it paints as the mild cover does.

#include "paintcore/methods/Core.PaintCore.BrushMethod.MildCover.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TPaintCoreBrushMethodColoring : public TPaintCoreBrushMethodMildCover {
public:
  static constexpr TPaintCoreMethod MethodID = 6;

  explicit TPaintCoreBrushMethodColoring(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  // The stroke attribute and the colouring settings; grain only for the grainy categories.
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;
  // Takes the tolerance and the border colour of the stroke.
  void PaintStart(TPaintCorePaintData& paintData) override;
  // The flood touches a small part of a large dab: only the flooded rectangle's pixels are
  // read, painted and written back.
  bool ReadsPixelsOnDemand() const override { return true; }

  uint16_t BorderTolerance() const { return FBorderTolerance; }
  TColorRGB8 BorderColor() const { return FBorderColor; }
  TColorRGB8 BorderColorOf(TPaintCoreColoringBorderColor choice) const;

  // A Gray8 mask of start's size, 255 where the flood from seed (clamped into it) reaches:
  // four-connected, through pixels whose squared distance to border (with (A - 255)^2 on
  // formats with alpha) is above tolerance. The seed itself is marked only when a neighbour
  // reaches it.
  static TPaintCoreBuffer BuildFillMask(const TPaintCoreBuffer& start, TPoint seed, uint32_t tolerance,
                                        TColorRGB8 border);
  // The same into fill, which keeps its memory from dab to dab; empty for an empty start.
  static void BuildFillMask(const TPaintCoreBuffer& start, TPoint seed, uint32_t tolerance, TColorRGB8 border,
                            TPaintCoreBuffer& fill);

  // The flood's working marks. Pixels are judged and flooded in chunks of a row, each held as
  // bits, so that runs of a row are found and marked a chunk at a time. Only the rows the
  // flood comes to are set up, so a small flood in a large dab costs little.
  struct TFloodMarks {
    // Per chunk: the open pixels, and a flag above them once they were judged (0 before).
    std::unique_ptr<uint32_t[]> Open;
    // Per chunk: the flooded pixels.
    std::unique_ptr<uint16_t[]> Flooded;
    std::size_t Capacity = 0;
    // Whether the flood has set up a row's chunks.
    std::vector<uint8_t> RowReady;
    // Queued open pixels, row and column; a pixel's whole run is flooded when it is taken.
    struct TSeed {
      int32_t Y, X;
    };
    std::vector<TSeed> Seeds;
  };

protected:
  void PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category) override;

private:
  // Floods FFill from seed over the stroke-start pixels of bounds, reading them from the undo
  // recorder a piece at a time as the flood reaches them. Answers the flooded rectangle,
  // nothing when the stroke-start pixels cannot be read.
  std::optional<TRect> Flood(const TRect& bounds, TZTKColorFormat format, TPoint seed);

  // The stroke-start pixels of the current dab, read where the flood looked; kept between
  // dabs for their memory, like the buffers below.
  TPaintCoreBuffer FBefore;
  // One piece of stroke-start pixels on its way into FBefore.
  TPaintCoreBuffer FPiece;
  // Which pieces of the dab FBefore holds.
  std::vector<uint8_t> FPiecesRead;
  // The flooded pixels of the current dab; 0 outside FFillUsed, the part the last flood
  // wrote.
  TPaintCoreBuffer FFill;
  TRect FFillUsed;
  TFloodMarks FMarks;
  uint16_t FBorderTolerance = 0;
  TColorRGB8 FBorderColor{0, 0, 0};
};
