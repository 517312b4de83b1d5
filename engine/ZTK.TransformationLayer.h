#pragma once
// A positioned layer that can carry an affine transformation built from five parameters:
// angle, pivot point, position, scaling and skew.

#include "engine/ZTK.Layers.h"
#include "engine/ZTK.Transformation.h"

#include <functional>
#include <memory>

class TZTKTransformationLayer : public TZTKPositionedLayer {
public:
  // No transformation applied, neutral parameters, an identity matrix.
  TZTKTransformationLayer();
  ~TZTKTransformationLayer() override;

  TLayerClass LayerClass() const override { return &CreateLayerOf<TZTKTransformationLayer>; }
  // Copies ApplyTransformation and the five parameters from a transformation layer and
  // prepares the matrix, then the positioned layer's properties.
  void Assign(const TZTKPersistent* source) override;
  // Stores the normalised rectangle and moves Position to its top-left corner; the matrix
  // stays as it was until the next parameter change or PrepareTransformation.
  void SetLocation(const TFloatRect& value) override;

  // Rebuilds the matrix from the parameters: scaled, skewed and rotated about the pivot,
  // then moved by Position. Only the identity while the transformation is not applied.
  virtual void UpdateTransformation();
  // Each setter stores the value; while the transformation is applied it also prepares the
  // matrix and notifies (Changed, then OnChange).
  virtual void SetAngle(float value);
  virtual void SetPivotPoint(const TFloatPoint& value);
  virtual void SetPosition(const TFloatPoint& value);
  virtual void SetScaling(const TFloatPoint& value);
  virtual void SetSkew(const TFloatPoint& value);
  // Prepares the matrix when switched on; no change notification.
  virtual void SetApplyTransformation(bool value);
  // Fires OnChange.
  virtual void DoChange();
  // The layer's size in its own pixels.
  virtual TSize GetNativeSize() const;
  // Back to neutral parameters: no pivot, skew or rotation, scale 1; Position stays.
  virtual void ResetTransformation();

  // UpdateTransformation, then prepares the mapping and its bounds when the transformation
  // is applied, so that concurrent paints only read it.
  void PrepareTransformation();

  TZTKAffineReverseTransformation& Transformation() const { return *FTransformation; }
  bool ApplyTransformation() const { return FDoTransform; }
  float Angle() const { return FAngle; }
  TFloatPoint Skew() const { return FSkew; }
  TFloatPoint Position() const { return FPosition; }
  TFloatPoint Scaling() const { return FScaling; }
  TFloatPoint PivotPoint() const { return FPivotPoint; }

  TZTKLayerNotifyEvent OnChange;

protected:
  void StoreParameters(float angle, TFloatPoint skew, TFloatPoint scaling) {
    FAngle = angle;
    FSkew = skew;
    FScaling = scaling;
  }
  void StorePosition(TFloatPoint value) { FPosition = value; }

private:
  // While the transformation is applied: prepares the matrix and notifies.
  void ParameterChanged();

  std::unique_ptr<TZTKAffineReverseTransformation> FTransformation;
  bool FDoTransform = false;
  float FAngle = 0;
  TFloatPoint FSkew;
  TFloatPoint FPosition;
  TFloatPoint FScaling{1, 1};
  TFloatPoint FPivotPoint;
};
