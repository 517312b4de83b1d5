/*
 * Turns ambient, diffuse, specular and highlight settings into light tables indexed by light level
 * and colour value. One process-wide set, built on first use, holds the vertex tables and the
 * light tables for the default settings; objects point at it until Initialize or Calculate finds
 * other settings. From then on an object keeps its own pair, charged to the tile cache's locked
 * memory and given back on destruction. Setters mark a change, and Calculate, which needs a prior
 * Initialize, refills the own tables when no update bracket is open.
 */
#include "engine/ZTK.Impasto.h"

#include "engine/base/ZTK.LowLevel.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

namespace {

// Round(value) limited to 0 .. full. The limit is taken in floating point first, so that
// infinities from odd settings never reach an integer conversion; NaN gives 0.
template <class T>
T LimitedRound(double value, double full) {
  // Written as a negated test so that NaN, which fails every comparison, takes this branch along
  // with zero and negatives.
  if (!(value > 0)) {
    return 0;
  }
  return static_cast<T>(std::nearbyint(std::min(value, full)));
}

// The shared tables, built once per process.
struct TImpastoGlobals {
  TZTKImpastoVertextTable8 Vertex8;
  TZTKImpastoVertextTable16 Vertex16;
  TZTKImpastoLightTable8 Light8;
  TZTKImpastoLightTable16 Light16;
};

std::atomic<const TImpastoGlobals*> GGlobals{nullptr};

void BuildGlobals() {
  // Every entry is written below; not clearing the 13 MB first leaves the pages to be touched
  // by the threads that fill them.
  static std::unique_ptr<TImpastoGlobals> globals = std::make_unique_for_overwrite<TImpastoGlobals>();
  for (int i = 0; i < 256; ++i) {
    // Maps 0 .. 255 to -1 .. 1 around 127.5, so no entry is exactly 0: 127 gives about -0.0039 and
    // 128 about 0.0039.
    globals->Vertex8[std::size_t(i)] = float((i - 127.5) * 0.00784313725490196);
  }
  // The bound is inclusive because 32768 is full scale here: 0 gives -1, 16384 gives 0 and 32768
  // gives 1.
  for (int i = 0; i <= 32768; ++i) {
    globals->Vertex16[std::size_t(i)] = float((i - 16384) * 0.00006103515625);
  }
  CalculateLightTables(TZTKImpasto::DefaultAmbient, TZTKImpasto::DefaultDiffuse, TZTKImpasto::DefaultSpecular,
                       TZTKImpasto::DefaultHighlight, &globals->Light8, &globals->Light16);
  // Published only after every table is filled; the release store pairs with the acquire loads, so
  // a thread that sees the pointer also sees finished tables.
  GGlobals.store(globals.get(), std::memory_order_release);
}

const TImpastoGlobals& Globals() {
  TZTKImpasto::InitImpastoGlobals();
  return *GGlobals.load(std::memory_order_acquire);
}

bool SameSingle(float a, float b) {
  // False for NaN, so a NaN setting counts as non-default and leads to own tables.
  return std::fabs(a - b) <= 1e-7f;
}

bool SameDouble(double a, double b) {
  return std::fabs(a - b) <= 1e-7;
}

}  // namespace

// ============================================================================================
// Light tables
// ============================================================================================

void CalculateLightTables(float ambient, float diffuse, float specular, float highlight,
                          TZTKImpastoLightTable8* table8, TZTKImpastoLightTable16* table16) {
  // Rows are independent and the 16-bit table is large: its rows are filled in parallel.
  ZTKRunRanges(ZTKImpastoLightRows, 8, [&](int64_t begin, int64_t end) {
    for (int64_t i = begin; i < end; ++i) {
      // Every named intermediate is a single; the expressions are evaluated in double.
      const float x = float(double(i) / 100.0);
      const float p = PowerF(x, highlight);
      float v = float(double(ambient) + double(diffuse) * x + double(specular) * p);
      v = float(double(v) - 1);
      const float k = float(double(v) * 0.5);
      if (table8 != nullptr) {
        for (int j = 0; j < 256; ++j) {
          const float c = float(j * 0.00392156862745098);
          // k is half the light's distance from 1, so k = 0 leaves the colour unchanged. With the
          // default strengths and x = 1, v = 0.01 + 0.5 + 0.5 - 1 = 0.01 and k = 0.005: j = 0
          // gives t = 0.0025, stored as 1, while j = 255 gives t = 1.005, which is limited to 255.
          const float t = float(c + double(k) * ((double(c) + 1) / 2));
          (*table8)[std::size_t(i)][std::size_t(j)] = LimitedRound<uint8_t>(double(t) * 255, 255);
        }
      }
      if (table16 != nullptr) {
        for (int j = 0; j <= 32768; ++j) {
          const float c = float(j * (1.0 / 32768));
          const float t = float(c + double(k) * ((double(c) + 1) / 2));
          (*table16)[std::size_t(i)][std::size_t(j)] = LimitedRound<uint16_t>(double(t) * 32768, 32768);
        }
      }
    }
  });
}

// ============================================================================================
// TZTKImpasto
// ============================================================================================

TZTKImpasto::TZTKImpasto() {
  // The first object constructed in the process pays for building the shared tables; later ones
  // just take the pointers, which makes the tables readable even before Initialize.
  const TImpastoGlobals& globals = Globals();
  FLightTable8 = &globals.Light8;
  FLightTable16 = &globals.Light16;
  FVertexTable8 = &globals.Vertex8;
  FVertexTable16 = &globals.Vertex16;
}

TZTKImpasto::~TZTKImpasto() {
  FreeCustomTables();
}

void TZTKImpasto::InitImpastoGlobals() {
  static std::once_flag once;
  std::call_once(once, BuildGlobals);
}

bool TZTKImpasto::GlobalsBuilt() {
  return GGlobals.load(std::memory_order_acquire) != nullptr;
}

void TZTKImpasto::Initialize(bool doCalculate) {
  if (FInitialized) {
    return;
  }
  if (!IsDefaultLight() || FCustomLight) {
    AllocateCustomTables();
    // Must be set before Calculate, which returns at once while the object is uninitialized.
    // Without doCalculate the new tables stay zero until Calculate or Assign fills them.
    FInitialized = true;
    if (doCalculate) {
      Calculate();
    }
    return;
  }
  FLightTable8 = &Globals().Light8;
  FLightTable16 = &Globals().Light16;
  FInitialized = true;
}

void TZTKImpasto::Calculate() {
  if (!FInitialized) {
    return;
  }
  if (!IsDefaultLight() && !FCustomLight) {
    AllocateCustomTables();
  }
  // Own tables are kept even when the settings return to the defaults; they are then refilled with
  // default values instead of switching back to the shared set.
  if (FCustomLight) {
    CalculateLightTables(FAmbient, FDiffuse, FSpecular, FHighlight, FOwnTable8.get(), FOwnTable16.get());
  }
  FModified = false;
}

void TZTKImpasto::CalculateIfDue() {
  // Inside a bracket the flag stays set, so several setter calls can share one table computation.
  if (FModified && UpdateCount() == 0) {
    Calculate();
  }
}

void TZTKImpasto::SetLightValue(int index, float value) {
  float* fields[] = {&FAmbient, &FDiffuse, &FSpecular, &FHighlight};
  // Compared in double; a NaN never equals anything, so it always counts as a change.
  if (index >= 0 && index <= HighlightIndex && !(double(*fields[index]) == double(value))) {
    *fields[index] = value;
    FModified = true;
  }
  // Called even when the value did not change, so a modification still pending from an earlier
  // bracket is worked off here.
  CalculateIfDue();
}

float TZTKImpasto::GetLightPosition(int index) const {
  return index >= 0 && index < 3 ? FLightPosition[std::size_t(index)] : 0.0f;
}

void TZTKImpasto::SetLightPosition(int index, float value) {
  if (index < 0 || index >= 3) {
    return;
  }
  float& field = FLightPosition[std::size_t(index)];
  if (!(double(field) == double(value))) {
    field = value;
    FModified = true;
    CalculateIfDue();
  }
}

bool TZTKImpasto::IsDefaultLight() const {
  // The light position takes part in the test, so moving only the light also makes the settings
  // non-default.
  return SameSingle(FAmbient, DefaultAmbient) && SameSingle(FDiffuse, DefaultDiffuse) &&
         SameSingle(FSpecular, DefaultSpecular) && SameSingle(FHighlight, DefaultHighlight) &&
         SameDouble(FLightPosition[0], DefaultLightPosition[0]) &&
         SameDouble(FLightPosition[1], DefaultLightPosition[1]) &&
         SameDouble(FLightPosition[2], DefaultLightPosition[2]);
}

void TZTKImpasto::Assign(const TZTKPersistent* source) {
  const auto* other = dynamic_cast<const TZTKImpasto*>(source);
  if (other == nullptr) {
    TZTKPersistent::Assign(source);
    return;
  }
  TZTKUpdateBracket bracket(*this);
  FAmbient = other->FAmbient;
  FDiffuse = other->FDiffuse;
  FSpecular = other->FSpecular;
  FHighlight = other->FHighlight;
  FLightPosition = other->FLightPosition;
  FVisible = other->FVisible;
  if (other->FInitialized) {
    // No calculation is needed because the tables are copied just below; on an object that is
    // already initialized this call does nothing.
    Initialize(false);
    // Copies through the other object's active pointers, so the source may be using either shared
    // or own tables. Shared tables must never be written, hence the test.
    if (FCustomLight) {
      *FOwnTable8 = *other->FLightTable8;
      *FOwnTable16 = *other->FLightTable16;
    }
  }
}

void TZTKImpasto::Reset(TColorImp8& color) {
  color = {128, 128, 0};
}

void TZTKImpasto::Reset(TColorImp16& color) {
  // 16448 lies 64 above the middle, a slope of 64 / 16384 = 0.0039, which matches what 128 means
  // in the 8-bit table.
  color = {16448, 16448, 0};
}

void TZTKImpasto::Zero(TColorImp8& color) {
  color = {128, 128, 255};
}

void TZTKImpasto::Zero(TColorImp16& color) {
  color = {16448, 16448, 32768};
}

// ============================================================================================
// Own tables
// ============================================================================================

void TZTKImpasto::AllocateCustomTables() {
  if (!FCustomLight) {
    FLightTable8 = nullptr;
    FLightTable16 = nullptr;
  }
  // Each table is charged only when it is newly allocated, so a repeated call neither replaces nor
  // charges it twice.
  if (!FOwnTable8) {
    FOwnTable8 = std::make_unique<TZTKImpastoLightTable8>();
    ChargeLockedMemory(sizeof(TZTKImpastoLightTable8));
  }
  if (!FOwnTable16) {
    FOwnTable16 = std::make_unique<TZTKImpastoLightTable16>();
    ChargeLockedMemory(sizeof(TZTKImpastoLightTable16));
  }
  FLightTable8 = FOwnTable8.get();
  FLightTable16 = FOwnTable16.get();
  FCustomLight = true;
}

void TZTKImpasto::FreeCustomTables() {
  if (!FCustomLight) {
    return;
  }
  FLightTable8 = nullptr;
  FLightTable16 = nullptr;
  FOwnTable8.reset();
  FOwnTable16.reset();
  TZTKMemoryManager* manager = MemoryManager();
  // The bytes go back only if the cache that was charged is still the current one; the stored
  // pointer is compared before it is used, since that cache may be gone.
  if (FChargedBytes != 0 && manager != nullptr && manager->Cache() == FChargedCache) {
    FChargedCache->UnLockMemory(FChargedBytes);
  }
  FChargedCache = nullptr;
  FChargedBytes = 0;
  FCustomLight = false;
}

void TZTKImpasto::ChargeLockedMemory(int64_t bytes) {
  TZTKMemoryManager* manager = MemoryManager();
  TZTKTileCache* cache = manager != nullptr ? manager->Cache() : nullptr;
  // One object charges a single cache, because only one cache and one byte total are remembered
  // for the refund. Without a cache, or with a different one, the table goes uncounted.
  if (cache == nullptr || (FChargedCache != nullptr && cache != FChargedCache)) {
    return;
  }
  cache->LockMemory(bytes);
  FChargedCache = cache;
  FChargedBytes += bytes;
}
