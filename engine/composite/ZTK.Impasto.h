#pragma once
// The impasto lighting of one document: ambient, diffuse and specular strength, highlight
// exponent, light position and visibility, with the light tables that realise them and the
// vertex tables that turn stored impasto channels into slopes.

#include "engine/ZTK.ColorTypes.h"
#include "engine/ZTK.Persistent.h"
#include "engine/ZTK.Types.h"

#include <array>
#include <cstdint>
#include <memory>

class TZTKTileCache;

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

// Fills the light tables for the given strengths; either table may be nil. The light position
// does not enter the tables. Odd values (negative, infinite, NaN) give defined entries.
void CalculateLightTables(float ambient, float diffuse, float specular, float highlight,
                          TZTKImpastoLightTable8* table8, TZTKImpastoLightTable16* table16);

class TZTKImpasto : public TZTKPersistent {
public:
  // Indexes of SetLightValue and of the light position components.
  static constexpr int AmbientIndex = 0, DiffuseIndex = 1, SpecularIndex = 2, HighlightIndex = 3;
  static constexpr float DefaultAmbient = 0.01f, DefaultDiffuse = 0.5f, DefaultSpecular = 0.5f,
                         DefaultHighlight = 5.0f;
  static constexpr TVector3 DefaultLightPosition = {-0.5f, -0.5f, 1.0f};

  TZTKImpasto();
  ~TZTKImpasto() override;

  // Takes the shared default tables for default settings, own tables otherwise (computed at
  // once when doCalculate). Runs once.
  void Initialize(bool doCalculate = true);
  // Recomputes own tables from the settings (allocating them for non-default settings).
  // Does nothing before Initialize.
  void Calculate();

  float Ambient() const { return FAmbient; }
  float Diffuse() const { return FDiffuse; }
  float Specular() const { return FSpecular; }
  float Highlight() const { return FHighlight; }
  void SetAmbient(float value) { SetLightValue(AmbientIndex, value); }
  void SetDiffuse(float value) { SetLightValue(DiffuseIndex, value); }
  void SetSpecular(float value) { SetLightValue(SpecularIndex, value); }
  void SetHighlight(float value) { SetLightValue(HighlightIndex, value); }
  // Stores a changed value and recalculates when no update bracket is open.
  void SetLightValue(int index, float value);

  float GetLightPosition(int index) const;
  void SetLightPosition(int index, float value);
  const TVector3& LightPosition() const { return FLightPosition; }

  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }
  bool Initialized() const { return FInitialized; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { FVisible = value; }
  // Whether this object owns its light tables (non-default settings).
  bool CustomLight() const { return FCustomLight; }

  pZTKImpastoLightTable8 LightTable8() const { return FLightTable8; }
  pZTKImpastoLightTable16 LightTable16() const { return FLightTable16; }
  pZTKImpastoVertextTable8 VertexTable8() const { return FVertexTable8; }
  pZTKImpastoVertextTable16 VertexTable16() const { return FVertexTable16; }

  // Copies the settings and visibility of another TZTKImpasto, and its tables when this object
  // owns its own; any other source raises EZTKConvertError.
  void Assign(const TZTKPersistent* source) override;

  bool IsDefaultLight() const;

  // The neutral relief value (flat, no depth) and the full-depth flat value.
  static void Reset(TColorImp8& color);
  static void Reset(TColorImp16& color);
  static void Zero(TColorImp8& color);
  static void Zero(TColorImp16& color);

  // Builds the shared vertex tables and the default light tables, once per process.
  static void InitImpastoGlobals();
  // Whether InitImpastoGlobals has run.
  static bool GlobalsBuilt();

private:
  void CalculateIfDue();
  void AllocateCustomTables();
  void FreeCustomTables();
  // Counts an own table against the engine's memory budget.
  void ChargeLockedMemory(int64_t bytes);

  float FAmbient = DefaultAmbient;
  float FDiffuse = DefaultDiffuse;
  float FSpecular = DefaultSpecular;
  float FHighlight = DefaultHighlight;
  TVector3 FLightPosition = DefaultLightPosition;
  bool FModified = false;
  bool FInitialized = false;
  pZTKImpastoLightTable8 FLightTable8 = nullptr;
  pZTKImpastoLightTable16 FLightTable16 = nullptr;
  pZTKImpastoVertextTable8 FVertexTable8 = nullptr;
  pZTKImpastoVertextTable16 FVertexTable16 = nullptr;
  bool FVisible = true;
  bool FCustomLight = false;
  // The own tables while FCustomLight, and the bytes charged for them to the tile cache's
  // locked memory (none while no engine runs).
  std::unique_ptr<TZTKImpastoLightTable8> FOwnTable8;
  std::unique_ptr<TZTKImpastoLightTable16> FOwnTable16;
  TZTKTileCache* FChargedCache = nullptr;
  int64_t FChargedBytes = 0;
};
