#pragma once
// The document's guides, square grid and perspective grid. Every change runs inside an update
// of the engine document, and the guides' visibility follows the list: adding a guide shows
// the guides, removing the last one hides them. Changes that show are recorded in the
// document's change set; locking the guides shows nothing.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/ZTK.Grid.h"
#include "engine/ZTK.Guides.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TZTKDocument;
enum class TDocumentChange : uint8_t;

class TGridAccess {
public:
  // Resets the perspective grid to the document's size.
  explicit TGridAccess(TZTKDocument& document);

  int32_t GuidesCount() const;
  // The index must be valid.
  TZTKGuideItem GetGuide(int32_t index) const;
  TZTKGuideItem Guides(int32_t index) const { return GetGuide(index); }
  // An index outside the list changes nothing.
  void SetGuide(int32_t index, const TZTKGuideItem& guide);
  void AddGuide(int32_t position, TZTKGuideOrientation orientation);
  // The index must be valid.
  void DeleteGuide(int32_t index);
  void ClearGuides();
  // Switches the horizontal and vertical perspective lines on, puts point 1 at the centre and
  // point 2 at the bottom-right corner, spacing 100. Visibility and edit mode stay.
  void ResetPerspective();
  // The first guide, in the order of adding, within tolerance of the point; -1 for none.
  int32_t GetGuideIndexAt(int32_t x, int32_t y, int32_t tolerance) const;

  TZTKGridElements Elements() const;
  void SetElements(TZTKGridElements value);
  bool GridVisible() const { return GetElement(TZTKGridElement::Grid); }
  void SetGridVisible(bool value) { SetElement(TZTKGridElement::Grid, value); }
  bool GuidesVisible() const { return GetElement(TZTKGridElement::Guides); }
  void SetGuidesVisible(bool value) { SetElement(TZTKGridElement::Guides, value); }
  bool PerspectiveVisible() const { return GetElement(TZTKGridElement::Perspective); }
  void SetPerspectiveVisible(bool value) { SetElement(TZTKGridElement::Perspective, value); }
  bool PerspectiveHVisible() const { return GetElement(TZTKGridElement::HPerspective); }
  void SetPerspectiveHVisible(bool value) { SetElement(TZTKGridElement::HPerspective, value); }
  bool PerspectiveVVisible() const { return GetElement(TZTKGridElement::VPerspective); }
  void SetPerspectiveVVisible(bool value) { SetElement(TZTKGridElement::VPerspective, value); }
  bool PerspectiveEditMode() const { return GetElement(TZTKGridElement::EPerspective); }
  void SetPerspectiveEditMode(bool value) { SetElement(TZTKGridElement::EPerspective, value); }

  int32_t GridSize() const;
  void SetGridSize(int32_t value);
  // At least 10.
  int32_t PerspectiveSpacing() const;
  void SetPerspectiveSpacing(int32_t value);
  TColorRGB8 GridColor() const;
  void SetGridColor(TColorRGB8 value);
  TColorRGB8 GuidesColor() const;
  void SetGuidesColor(TColorRGB8 value);
  TColorRGB8 PerspectiveHColor() const;
  void SetPerspectiveHColor(TColorRGB8 value);
  TColorRGB8 PerspectiveVColor() const;
  void SetPerspectiveVColor(TColorRGB8 value);
  bool GuidesLocked() const;
  void SetGuidesLocked(bool value);
  TPoint PerspectivePoint1() const;
  void SetPerspectivePoint1(TPoint value);
  TPoint PerspectivePoint2() const;
  void SetPerspectivePoint2(TPoint value);

private:
  bool GetElement(TZTKGridElement element) const;
  void SetElement(TZTKGridElement element, bool value);
  void SetColor(int engineIndex, TColorRGB8 value);
  TZTKGrid& Grid() const;
  void Record(TDocumentChange kind) const;

  TZTKDocument& FDocument;
};
