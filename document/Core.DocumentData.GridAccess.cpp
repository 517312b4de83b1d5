#include "document/Core.DocumentData.GridAccess.h"

#include "document/Core.DocumentData.Changes.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.UpdateBracket.h"

TGridAccess::TGridAccess(TZTKDocument& document) : FDocument(document) {
  ResetPerspective();
}

TZTKGrid& TGridAccess::Grid() const {
  return FDocument.Grid();
}

void TGridAccess::Record(TDocumentChange kind) const {
  if (TDocumentDataChanges* changes = DocumentChangesOf(FDocument)) changes->Record(kind);
}

int32_t TGridAccess::GuidesCount() const {
  return FDocument.Guides().Count();
}

TZTKGuideItem TGridAccess::GetGuide(int32_t index) const {
  return FDocument.Guides().GetItem(index);
}

void TGridAccess::SetGuide(int32_t index, const TZTKGuideItem& guide) {
  TZTKUpdateBracket update(FDocument);
  if (index < 0 || index >= GuidesCount()) return;
  FDocument.Guides().SetItem(index, guide);
  Record(TDocumentChange::Guides);
}

void TGridAccess::AddGuide(int32_t position, TZTKGuideOrientation orientation) {
  TZTKUpdateBracket update(FDocument);
  FDocument.Guides().Add(orientation, position);
  Record(TDocumentChange::Guides);
  SetGuidesVisible(true);
}

void TGridAccess::DeleteGuide(int32_t index) {
  TZTKUpdateBracket update(FDocument);
  FDocument.Guides().Delete(index);
  Record(TDocumentChange::Guides);
  if (GuidesCount() == 0) SetGuidesVisible(false);
}

void TGridAccess::ClearGuides() {
  TZTKUpdateBracket update(FDocument);
  if (GuidesCount() > 0) Record(TDocumentChange::Guides);
  FDocument.Guides().Clear();
  SetGuidesVisible(false);
}

void TGridAccess::ResetPerspective() {
  TZTKUpdateBracket update(FDocument);
  SetPerspectiveHVisible(true);
  SetPerspectiveVVisible(true);
  SetPerspectivePoint1({FDocument.Width() / 2, FDocument.Height() / 2});
  SetPerspectivePoint2({FDocument.Width(), FDocument.Height()});
  SetPerspectiveSpacing(100);
}

int32_t TGridAccess::GetGuideIndexAt(int32_t x, int32_t y, int32_t tolerance) const {
  for (int32_t i = 0; i < GuidesCount(); ++i) {
    const TZTKGuideItem guide = GetGuide(i);
    // In 64 bits: a tolerance near the integer limits must not wrap.
    const int64_t at = guide.Orientation == TZTKGuideOrientation::Vertical ? x : y;
    if (at - tolerance <= guide.Position && guide.Position <= at + tolerance) return i;
  }
  return -1;
}

TZTKGridElements TGridAccess::Elements() const {
  return Grid().Elements();
}

void TGridAccess::SetElements(TZTKGridElements value) {
  const TZTKGridElements before = Elements();
  if (value == before) return;
  TZTKUpdateBracket update(FDocument);
  Grid().SetElements(value);
  // Showing or hiding the guides belongs to the guides; every other element to the grids.
  const uint32_t changed = value.Bits() ^ before.Bits();
  if (changed & TZTKGridElements{TZTKGridElement::Guides}.Bits()) Record(TDocumentChange::Guides);
  if (changed & ~TZTKGridElements{TZTKGridElement::Guides}.Bits()) Record(TDocumentChange::Grid);
}

bool TGridAccess::GetElement(TZTKGridElement element) const {
  return Elements().Contains(element);
}

void TGridAccess::SetElement(TZTKGridElement element, bool value) {
  TZTKGridElements elements = Elements();
  if (value)
    elements.Include(element);
  else
    elements.Exclude(element);
  SetElements(elements);
}

int32_t TGridAccess::GridSize() const {
  return Grid().GridSize();
}

void TGridAccess::SetGridSize(int32_t value) {
  TZTKUpdateBracket update(FDocument);
  Grid().SetGridSize(value);
  Record(TDocumentChange::Grid);
}

int32_t TGridAccess::PerspectiveSpacing() const {
  return Grid().PerspectiveSpacing();
}

void TGridAccess::SetPerspectiveSpacing(int32_t value) {
  TZTKUpdateBracket update(FDocument);
  Grid().SetPerspectiveSpacing(value);
  Record(TDocumentChange::Grid);
}

void TGridAccess::SetColor(int engineIndex, TColorRGB8 value) {
  TZTKUpdateBracket update(FDocument);
  Grid().SetColor(engineIndex, value);
  Record(TDocumentChange::Grid);
}

TColorRGB8 TGridAccess::GridColor() const {
  return Grid().GridColor();
}

void TGridAccess::SetGridColor(TColorRGB8 value) {
  SetColor(TZTKGrid::GridColorIndex, value);
}

TColorRGB8 TGridAccess::GuidesColor() const {
  return Grid().GuidesColor();
}

void TGridAccess::SetGuidesColor(TColorRGB8 value) {
  SetColor(TZTKGrid::GuidesColorIndex, value);
}

TColorRGB8 TGridAccess::PerspectiveHColor() const {
  return Grid().PerspectiveHColor();
}

void TGridAccess::SetPerspectiveHColor(TColorRGB8 value) {
  SetColor(TZTKGrid::PerspectiveHColorIndex, value);
}

TColorRGB8 TGridAccess::PerspectiveVColor() const {
  return Grid().PerspectiveVColor();
}

void TGridAccess::SetPerspectiveVColor(TColorRGB8 value) {
  SetColor(TZTKGrid::PerspectiveVColorIndex, value);
}

bool TGridAccess::GuidesLocked() const {
  return Grid().GuidesLocked();
}

void TGridAccess::SetGuidesLocked(bool value) {
  TZTKUpdateBracket update(FDocument);
  Grid().SetGuidesLocked(value);
}

TPoint TGridAccess::PerspectivePoint1() const {
  return Grid().PerspectivePoint1();
}

void TGridAccess::SetPerspectivePoint1(TPoint value) {
  TZTKUpdateBracket update(FDocument);
  Grid().SetPerspectivePoint1(value);
  Record(TDocumentChange::Grid);
}

TPoint TGridAccess::PerspectivePoint2() const {
  return Grid().PerspectivePoint2();
}

void TGridAccess::SetPerspectivePoint2(TPoint value) {
  TZTKUpdateBracket update(FDocument);
  Grid().SetPerspectivePoint2(value);
  Record(TDocumentChange::Grid);
}
