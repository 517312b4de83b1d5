#pragma once
// The impasto lighting of one document: ambient, diffuse and specular strength, highlight
// exponent, light position and visibility, with the light tables that realise them and the
// vertex tables that turn stored impasto channels into slopes (what the compositing reads of
// them is TZTKImpastoLight).

#include "engine/base/ZTK.Persistent.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"
#include "engine/composite/ZTK.ImpastoLight.h"

#include <cstdint>
#include <memory>

class TZTKTileCache;

// Fills the light tables for the given strengths; either table may be nil. The light position
// does not enter the tables. Odd values (negative, infinite, NaN) give defined entries.
void CalculateLightTables(float ambient, float diffuse, float specular, float highlight,
                          TZTKImpastoLightTable8* table8, TZTKImpastoLightTable16* table16);

class TZTKImpasto : public TZTKPersistent, public TZTKImpastoLight {
public:
  // Indexes of SetLightValue and of the light position components.
  static constexpr int AmbientIndex = 0, DiffuseIndex = 1, SpecularIndex = 2, HighlightIndex = 3;
  static constexpr float DefaultAmbient = 0.01f, DefaultDiffuse = 0.5f, DefaultSpecular = 0.5f,
                         DefaultHighlight = 5.0f;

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

  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }
  bool Initialized() const { return FInitialized; }
  // Whether this object owns its light tables (non-default settings).
  bool CustomLight() const { return FCustomLight; }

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
  bool FModified = false;
  bool FInitialized = false;
  bool FCustomLight = false;
  // The own tables while FCustomLight, and the bytes charged for them to the tile cache's
  // locked memory (none while no engine runs).
  std::unique_ptr<TZTKImpastoLightTable8> FOwnTable8;
  std::unique_ptr<TZTKImpastoLightTable16> FOwnTable16;
  TZTKTileCache* FChargedCache = nullptr;
  int64_t FChargedBytes = 0;
};
