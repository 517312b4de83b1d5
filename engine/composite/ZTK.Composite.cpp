/*
 * Owns the two dispatch tables and fills them. InitCompositeTables resets both to the no-op
 * routines, then gives each source format's registration function a registrar bound to that
 * format, whose setters store routines at the position CompositeIndex computes. Readers use the
 * const references and take no lock, so filling has to be finished before they rely on an entry.
 */
#include "engine/composite/ZTK.Composite.h"

#include "engine/composite/ZTK.CompositeGray16.h"
#include "engine/composite/ZTK.CompositeGray8.h"
#include "engine/composite/ZTK.CompositeImpasto16.h"
#include "engine/composite/ZTK.CompositeImpasto8.h"
#include "engine/composite/ZTK.CompositeRGB16.h"
#include "engine/composite/ZTK.CompositeRGB8.h"
#include "engine/composite/ZTK.CompositeRGBA16.h"
#include "engine/composite/ZTK.CompositeRGBA8.h"

#include <mutex>

void NoPixelCombine(const void*, void*, uint16_t, const TZTKImpastoLight*) {}

void NoLineCombine(const void*, void*, uint32_t, uint16_t, const TZTKImpastoLight*) {}

namespace {

template <class T, T Value>
constexpr std::array<T, CompositeTableSize> Filled() {
  std::array<T, CompositeTableSize> table{};
  table.fill(Value);
  return table;
}

// Constant-initialised with the no-op routines, so that an entry read too early is harmless.
constinit std::array<TPixelCombineEvent, CompositeTableSize> GPixelTable =
    Filled<TPixelCombineEvent, &NoPixelCombine>();
constinit std::array<TLineCombineEvent, CompositeTableSize> GLineTable =
    Filled<TLineCombineEvent, &NoLineCombine>();

void ClearCompositeTables() {
  GPixelTable.fill(&NoPixelCombine);
  GLineTable.fill(&NoLineCombine);
}

}  // namespace

// These refer to the arrays themselves, so routines stored later by a registrar show through them.
const std::array<TPixelCombineEvent, CompositeTableSize>& PixelCombineTable = GPixelTable;
const std::array<TLineCombineEvent, CompositeTableSize>& LineCombineTable = GLineTable;

// The source part of the index comes from the registrar, so a registration chooses only
// destination and mode; setting the same pair again replaces the earlier routine.
void TZTKCompositeRegistrar::SetPixel(TZTKColorFormat dest, TZTKBlendMode mode, TPixelCombineEvent routine) {
  GPixelTable[CompositeIndex(FSource, dest, mode)] = routine;
}

void TZTKCompositeRegistrar::SetLine(TZTKColorFormat dest, TZTKBlendMode mode, TLineCombineEvent routine) {
  GLineTable[CompositeIndex(FSource, dest, mode)] = routine;
}

void InitCompositeTables() {
  static std::once_flag once;
  // A thread arriving during the first call waits here until the tables are filled. If a
  // registration threw, the next call would run the whole lambda again, starting from cleared
  // tables.
  std::call_once(once, [] {
    ClearCompositeTables();
    // Each registration writes only the entries of its own source format.
    const auto registerSource = [](TZTKColorFormat source, void (*registration)(TZTKCompositeRegistrar&)) {
      // The registrar ends with this call, so a registration function must not keep the reference.
      TZTKCompositeRegistrar registrar(source);
      registration(registrar);
    };
    using F = TZTKColorFormat;
    registerSource(F::Gray8, RegisterCompositeGray8);
    registerSource(F::Gray16, RegisterCompositeGray16);
    registerSource(F::RGB8, RegisterCompositeRGB8);
    registerSource(F::RGB16, RegisterCompositeRGB16);
    registerSource(F::RGBA8, RegisterCompositeRGBA8);
    registerSource(F::RGBA16, RegisterCompositeRGBA16);
    registerSource(F::Impasto8, RegisterCompositeImpasto8);
    registerSource(F::Impasto16, RegisterCompositeImpasto16);
  });
}
