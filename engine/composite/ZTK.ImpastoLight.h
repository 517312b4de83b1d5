#pragma once
// What the compositing reads of a document's impasto lighting: whether it is shown, the light
// position and the light and vertex tables. The document's TZTKImpasto keeps them up to date.

#include "engine/base/ZTK.Types.h"

#include <array>
#include <cstdint>

// Stored channel value to slope component in -1 .. 1.
using TZTKImpastoVertextTable8 = std::array<float, 256>;
using TZTKImpastoVertextTable16 = std::array<float, 32769>;
// Lit channel value by light index 0 .. 200 and channel value.
inline constexpr int ZTKImpastoLightRows = 201;
using TZTKImpastoLightTable8 = std::array<std::array<uint8_t, 256>, ZTKImpastoLightRows>;
using TZTKImpastoLightTable16 = std::array<std::array<uint16_t, 32769>, ZTKImpastoLightRows>;
using pZTKImpastoVertextTable8 = const TZTKImpastoVertextTable8*;
using pZTKImpastoVertextTable16 = const TZTKImpastoVertextTable16*;
using pZTKImpastoLightTable8 = const TZTKImpastoLightTable8*;
using pZTKImpastoLightTable16 = const TZTKImpastoLightTable16*;

static_assert(sizeof(TZTKImpastoLightTable8) == 51456);
static_assert(sizeof(TZTKImpastoLightTable16) == 13173138);

class TZTKImpastoLight {
public:
  static constexpr TVector3 DefaultLightPosition = {-0.5f, -0.5f, 1.0f};

  const TVector3& LightPosition() const { return FLightPosition; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { FVisible = value; }

  pZTKImpastoLightTable8 LightTable8() const { return FLightTable8; }
  pZTKImpastoLightTable16 LightTable16() const { return FLightTable16; }
  pZTKImpastoVertextTable8 VertexTable8() const { return FVertexTable8; }
  pZTKImpastoVertextTable16 VertexTable16() const { return FVertexTable16; }

protected:
  TVector3 FLightPosition = DefaultLightPosition;
  pZTKImpastoLightTable8 FLightTable8 = nullptr;
  pZTKImpastoLightTable16 FLightTable16 = nullptr;
  pZTKImpastoVertextTable8 FVertexTable8 = nullptr;
  pZTKImpastoVertextTable16 FVertexTable16 = nullptr;
  bool FVisible = true;
};
