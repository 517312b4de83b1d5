#pragma once
// Writers of the layer property blocks: the layer count and active index, then for every
// layer its general properties, colour tag, bitmap, impasto, text or group block.

#include "files/vmd/Core.VMD.Writer.Version5.h"

class TGroupLayer;
class TStreamHelper;
class TZTKBitmap;
class TTextLayer;

// Block 1001.
class TWriterVersion5DocLayerInfoBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Blocks 1003, 1007, 1004, 1015, 1005, 1014 and 1006, layer by layer.
class TWriterVersion5LayerPropsBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;

private:
  // Layer id, top, left, then the bitmap's width and height.
  void WritePlace(TStreamHelper& out, const TPixelLayer& layer, const TZTKBitmap& bitmap);
  void WriteGeneral(const TPixelLayer& layer);
  void WriteColor(const TPixelLayer& layer);
  void WriteBitmap(const TPixelLayer& layer);
  void WriteImpasto(const TPixelLayer& layer);
  void WriteText(const TTextLayer& layer);
  void WriteTextEx(const TTextLayer& layer);
  void WriteGroup(const TGroupLayer& layer);
};
