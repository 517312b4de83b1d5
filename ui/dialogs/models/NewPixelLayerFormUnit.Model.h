#pragma once
// What the "New Layer", "New Layer Group" and "Layer from Background" dialogs show and hand on,
// without widgets: the proposed name counted from the document's layers, the blend mode, the
// opacity and the tag colour.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "document/Core.Layer.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QString>

#include <cstdint>

enum class TNewLayerFormKind : uint8_t { PixelLayer, GroupLayer, BackgroundToLayer };

class TNewLayerModel {
public:
  // layerCount is the document's count of pixel layers (group layers for a group), or -1
  // without a document, which leaves the name empty; activeIndex is the document's active
  // layer, the one a background turns into.
  TNewLayerModel(const TFormTexts& _, TNewLayerFormKind kind, int32_t layerCount, int32_t activeIndex);

  TNewLayerFormKind Kind() const { return FKind; }
  // Only a pixel layer and a layer from the background take a blend mode and an opacity.
  bool HasBlending() const { return FKind != TNewLayerFormKind::GroupLayer; }

  const QString& Name() const { return FName; }
  void SetName(const QString& value) { FName = value; }
  int32_t BlendItem() const { return FBlendItem; }
  void SetBlendItem(int32_t item);
  double Opacity() const { return FOpacity; }
  // Kept within 0 and 100; handed on rounded to a whole number.
  void SetOpacity(double value);
  int32_t ColorItem() const { return FColorItem; }
  void SetColorItem(int32_t item);

  TCommandParameterPtr Parameter() const;

private:
  TNewLayerFormKind FKind;
  int32_t FActiveIndex;
  QString FName;
  int32_t FBlendItem = 0;
  double FOpacity = 100;
  int32_t FColorItem = 0;
};
