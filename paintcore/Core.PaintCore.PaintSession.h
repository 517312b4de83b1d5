#pragma once
// The running stroke's brush type, brush method and paint data, handed to the engine modules
// when a stroke starts. It owns none of them.

class TPaintCoreBrushType;
class TPaintCoreBrushMethod;
class TPaintCorePaintData;

struct TPaintCorePaintSession {
  TPaintCoreBrushType* BrushType = nullptr;
  TPaintCoreBrushMethod* BrushMethod = nullptr;
  TPaintCorePaintData* PaintData = nullptr;

  static TPaintCorePaintSession Create() { return {}; }
  void Setup(TPaintCoreBrushType* brushType, TPaintCoreBrushMethod* brushMethod, TPaintCorePaintData* paintData) {
    BrushType = brushType;
    BrushMethod = brushMethod;
    PaintData = paintData;
  }
  void Clear() { *this = {}; }
};
