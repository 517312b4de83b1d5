#pragma once
// One gradient of a file, as the library lists it: its gradient lives in memory from loading
// on, and only its preview is read from the file. Changes through SetData and SetType last
// while the program runs; the file keeps what it holds.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "presets/Velmira.GradientLibrary.GRDFileFormat.h"
#include "presets/Velmira.PresetFile.Item.h"

extern template class TPresetFileItem<TGradientGRDTraits>;

class TGradientItem : public TPresetFileItem<TGradientGRDTraits> {
public:
  using TPresetFileItem::TPresetFileItem;

  // The gradient becomes a copy of value; sends the item message with Data.
  void SetData(const TGradientData& value) override;
  // Sends the item message with Data when the type changed.
  void SetType(TGradientType value);
  // The entry's 24 x 24 preview from the file; an empty buffer when the file cannot be opened.
  TPaintCoreBuffer GetPreview();
};
