#pragma once
// Which drawing aids of a document are shown (grid, guides, perspective grid) with their
// sizes and colours. Plain data: it draws nothing and notifies nobody.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

enum class TZTKGridElement : uint8_t { Grid, Guides, Perspective, HPerspective, VPerspective, EPerspective };
using TZTKGridElements = TZTKEnumSet<TZTKGridElement>;

class TZTKGrid {
public:
  // Indexes of the four colours of SetColor.
  static constexpr int GridColorIndex = 0;
  static constexpr int GuidesColorIndex = 1;
  static constexpr int PerspectiveHColorIndex = 2;
  static constexpr int PerspectiveVColorIndex = 3;

  TZTKGridElements Elements() const { return FElements; }
  void SetElements(TZTKGridElements value) { FElements = value; }
  // Stored without bounds; zero and negative sizes are the overlay's business.
  int32_t GridSize() const { return FGridSize; }
  void SetGridSize(int32_t value) { FGridSize = value; }

  TColorRGB8 GridColor() const { return FGridColor; }
  TColorRGB8 GuidesColor() const { return FGuidesColor; }
  TColorRGB8 PerspectiveHColor() const { return FPerspectiveHColor; }
  TColorRGB8 PerspectiveVColor() const { return FPerspectiveVColor; }
  // Sets the colour of one of the four indexes above; any other index changes nothing.
  void SetColor(int index, TColorRGB8 value);

  bool GuidesLocked() const { return FGuidesLocked; }
  void SetGuidesLocked(bool value) { FGuidesLocked = value; }
  // The vanishing points, limited by ClampPerspectivePoint to the document size last given to
  // SetDocumentSize; before any size is given they are stored as they come.
  TPoint PerspectivePoint1() const { return FPerspectivePoint1; }
  void SetPerspectivePoint1(TPoint value) { FPerspectivePoint1 = Clamped(value); }
  TPoint PerspectivePoint2() const { return FPerspectivePoint2; }
  void SetPerspectivePoint2(TPoint value) { FPerspectivePoint2 = Clamped(value); }
  // The size of the document the grid belongs to; a positive size pulls the stored
  // vanishing points in to it.
  void SetDocumentSize(int32_t width, int32_t height);
  int32_t PerspectiveSpacing() const { return FPerspectiveSpacing; }
  // Spacings below 10 pixels become 10.
  void SetPerspectiveSpacing(int32_t value);

private:
  TPoint Clamped(TPoint point) const;

  TZTKGridElements FElements;
  int32_t FGridSize = 15;
  TColorRGB8 FGridColor{127, 127, 127};
  TColorRGB8 FGuidesColor{255, 0, 0};
  bool FGuidesLocked = false;
  TPoint FPerspectivePoint1{100, 100};
  TPoint FPerspectivePoint2{255, 255};
  int32_t FPerspectiveSpacing = 100;
  TColorRGB8 FPerspectiveHColor{191, 191, 191};
  TColorRGB8 FPerspectiveVColor{127, 127, 127};
  int32_t FDocumentWidth = 0;
  int32_t FDocumentHeight = 0;
};

// Limits a vanishing point to the document grown on every side by four times its larger
// side (at least 1024 pixels). The perspective fans are walked along their extent, so a
// damaged point far away would stall every paint.
TPoint ClampPerspectivePoint(TPoint point, int32_t width, int32_t height);
