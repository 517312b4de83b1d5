/*
 * Treats the layer's parameters as the master data and rebuilds the whole matrix from them instead
 * of adjusting it. While the transformation is applied, a setter stores its value and
 * ParameterChanged rebuilds the matrix, prepares the inverse and bounds, and then notifies. While
 * it is off, setters only store, and a rebuild leaves the identity unprepared.
 */
#include "engine/ZTK.TransformationLayer.h"

#include "engine/ZTK.UpdateBracket.h"

TZTKTransformationLayer::TZTKTransformationLayer()
    : FTransformation(std::make_unique<TZTKAffineReverseTransformation>()) {
  TZTKTransformationLayer::ResetTransformation();
}

TZTKTransformationLayer::~TZTKTransformationLayer() = default;

void TZTKTransformationLayer::Assign(const TZTKPersistent* source) {
  if (const auto* other = dynamic_cast<const TZTKTransformationLayer*>(source)) {
    // The fields are written directly so that the matrix is prepared once from the complete set;
    // the setters would rebuild it after each value.
    TZTKUpdateBracket bracket(*this);
    FDoTransform = other->FDoTransform;
    FAngle = other->FAngle;
    FSkew = other->FSkew;
    FPosition = other->FPosition;
    FScaling = other->FScaling;
    FPivotPoint = other->FPivotPoint;
    PrepareTransformation();
  }
  TZTKPositionedLayer::Assign(source);
}

void TZTKTransformationLayer::SetLocation(const TFloatRect& value) {
  StoreLocation(Normalized(value));
  // Read back from the stored rectangle, so StoreLocation has to come first.
  FPosition = Location().TopLeft();
  Changed();
}

void TZTKTransformationLayer::UpdateTransformation() {
  TZTKAffineReverseTransformation& t = *FTransformation;
  t.Clear();
  if (!FDoTransform) {
    return;
  }
  // p lands at Position + Pivot + R·K·S·(p − Pivot).
  t.Translate(-FPivotPoint.X, -FPivotPoint.Y);
  t.Scale(FScaling.X, FScaling.Y);
  t.Skew(FSkew.X, FSkew.Y);
  // The pivot already lies at the origin here, so Rotate needs no centre of its own.
  t.Rotate(0, 0, FAngle);
  // With pivot (10, 0), position (5, 0) and scale 2, the point (12, 0) becomes (2, 0), (4, 0) and
  // finally (19, 0). The pivot itself lands at (15, 0) whatever the scale, skew or angle.
  t.Translate(FPosition.X + FPivotPoint.X, FPosition.Y + FPivotPoint.Y);
}

void TZTKTransformationLayer::PrepareTransformation() {
  UpdateTransformation();
  if (FDoTransform && !FTransformation->TransformValid) {
    FTransformation->PrepareTransform();
    // The bounds are cached on first use; computing them here keeps parallel paints read-only.
    FTransformation->GetTransformedBounds();
  }
}

void TZTKTransformationLayer::ParameterChanged() {
  if (FDoTransform) {
    PrepareTransformation();
    Changed();
    DoChange();
  }
}

void TZTKTransformationLayer::SetAngle(float value) {
  FAngle = value;
  ParameterChanged();
}

void TZTKTransformationLayer::SetPivotPoint(const TFloatPoint& value) {
  FPivotPoint = value;
  ParameterChanged();
}

void TZTKTransformationLayer::SetPosition(const TFloatPoint& value) {
  FPosition = value;
  ParameterChanged();
}

void TZTKTransformationLayer::SetScaling(const TFloatPoint& value) {
  FScaling = value;
  ParameterChanged();
}

void TZTKTransformationLayer::SetSkew(const TFloatPoint& value) {
  FSkew = value;
  ParameterChanged();
}

void TZTKTransformationLayer::SetApplyTransformation(bool value) {
  if (value == FDoTransform) {
    return;
  }
  FDoTransform = value;
  // Values set while it was off have not reached the matrix yet. Switching off leaves the last
  // matrix in place until the next rebuild.
  if (value) {
    PrepareTransformation();
  }
}

void TZTKTransformationLayer::DoChange() {
  if (OnChange) {
    OnChange(*this);
  }
}

TSize TZTKTransformationLayer::GetNativeSize() const {
  return {1, 1};
}

void TZTKTransformationLayer::ResetTransformation() {
  FPivotPoint = {0, 0};
  StoreParameters(0, {0, 0}, {1, 1});
  // Position is kept, so an applied transformation becomes a plain move by it. Unlike the setters,
  // this notifies even when none is applied.
  PrepareTransformation();
  Changed();
  DoChange();
}
