/*
 * Checks the impasto settings and the lookup tables computed from them. Objects with default
 * settings share one set of tables, while an initialised object with other settings gets its own
 * set and keeps it from then on. Setters recalculate at once, except before Initialize or inside
 * BeginUpdate and EndUpdate, where Modified marks the tables as out of date. Pointer comparisons
 * tell shared tables from own ones, and comparisons of contents check the values.
 */
#include "engine/ZTK.Impasto.h"

#include "engine/tiles/ZTK.MemoryManager.h"
#include "tests/engine/ZTK.TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Fresh tables for the given strengths, as a reference to compare an object's tables with.
struct TTables {
  // The tables live on the heap because the 16-bit one takes about 13 MB, too much for a usual
  // stack.
  std::unique_ptr<TZTKImpastoLightTable8> T8 = std::make_unique<TZTKImpastoLightTable8>();
  std::unique_ptr<TZTKImpastoLightTable16> T16 = std::make_unique<TZTKImpastoLightTable16>();
  TTables(float a, float d, float s, float h) { CalculateLightTables(a, d, s, h, T8.get(), T16.get()); }
};

// Initialize comes first so that SetAmbient computes the object's own tables at once. In the other
// order the value would only be stored until Initialize.
std::unique_ptr<TZTKImpasto> InitializedWithAmbient(float ambient) {
  auto impasto = std::make_unique<TZTKImpasto>();
  impasto->Initialize();
  impasto->SetAmbient(ambient);
  return impasto;
}

}  // namespace

TEST(ZTKImpasto, AFreshObjectUsesTheSharedDefaultTables) {
  TZTKImpasto impasto, other;
  EXPECT_TRUE(impasto.IsDefaultLight());
  EXPECT_TRUE(impasto.Visible());
  EXPECT_FALSE(impasto.Initialized());
  impasto.Initialize();
  EXPECT_TRUE(impasto.Initialized());
  EXPECT_FALSE(impasto.CustomLight());
  EXPECT_EQ(impasto.LightTable8(), other.LightTable8());
  EXPECT_EQ(impasto.LightTable16(), other.LightTable16());
  EXPECT_EQ(impasto.VertexTable16(), other.VertexTable16());
}

// Row 100 adds 0.0025 to the channel and limits the sum to full scale. In 8 bits that is 0.6375,
// so channel 0 rounds to 1, channel 1 gives 1.6375 and rounds to 2, and 255 stays 255.
TEST(ZTKImpasto, DefaultLightRowsMatchTheDocumentedValues) {
  const TZTKImpasto impasto;
  const TZTKImpastoLightTable8& t = *impasto.LightTable8();
  EXPECT_EQ(t[100][0], 1);
  EXPECT_EQ(t[100][1], 2);
  EXPECT_EQ(t[100][2], 3);
  EXPECT_EQ(t[100][3], 4);
  EXPECT_EQ(t[100][255], 255);
  EXPECT_EQ(t[0][255], 129);
  EXPECT_EQ(t[0][250], 125);
  EXPECT_EQ(t[0][0], 0);
  for (int j = 0; j < 256; ++j) {
    EXPECT_EQ(t[200][std::size_t(j)], 255) << "channel " << j;
  }
  const TZTKImpastoLightTable16& t16 = *impasto.LightTable16();
  EXPECT_EQ(t16[100][0], 82);  // 0.0025 * 32768 = 81.92
  EXPECT_EQ(t16[100][32768], 32768);
  EXPECT_EQ(t16[200][0], 32768);
  EXPECT_EQ(t16[0][0], 0);
}

// In 8 bits the midpoint 127.5 falls between two values, so 127 and 128 map to about -0.0039 and
// 0.0039 and none gives exactly 0. The 16-bit range has a true centre at 16384.
TEST(ZTKImpasto, VertexTablesMapChannelsOntoMinusOneToOne) {
  const TZTKImpasto impasto;
  const TZTKImpastoVertextTable8& v8 = *impasto.VertexTable8();
  EXPECT_FLOAT_EQ(v8[0], -1.0f);
  EXPECT_FLOAT_EQ(v8[255], 1.0f);
  EXPECT_NEAR(v8[127], -0.0039216f, 1e-6);
  EXPECT_NEAR(v8[128], 0.0039216f, 1e-6);
  const TZTKImpastoVertextTable16& v16 = *impasto.VertexTable16();
  EXPECT_EQ(v16[0], -1.0f);
  EXPECT_EQ(v16[16384], 0.0f);
  EXPECT_EQ(v16[32768], 1.0f);
}

TEST(ZTKImpasto, NonDefaultSettingsGetOwnTables) {
  const auto impasto = InitializedWithAmbient(0.2f);
  EXPECT_TRUE(impasto->CustomLight());
  EXPECT_FALSE(impasto->Modified());
  const TZTKImpasto shared;
  EXPECT_NE(impasto->LightTable16(), shared.LightTable16());
  const TTables expected(0.2f, 0.5f, 0.5f, 5.0f);
  EXPECT_EQ(*impasto->LightTable8(), *expected.T8);
  EXPECT_EQ(*impasto->LightTable16(), *expected.T16);
}

// Going back to the defaults does not return the object to the shared tables. It keeps its own, at
// the same address, and fills them with the default values.
TEST(ZTKImpasto, ReturningToTheDefaultsRecalculatesTheOwnTables) {
  const auto impasto = InitializedWithAmbient(0.2f);
  const pZTKImpastoLightTable16 own = impasto->LightTable16();
  impasto->SetAmbient(TZTKImpasto::DefaultAmbient);
  EXPECT_TRUE(impasto->CustomLight());
  EXPECT_EQ(impasto->LightTable16(), own);
  const TZTKImpasto shared;
  EXPECT_EQ(*impasto->LightTable8(), *shared.LightTable8());
  EXPECT_EQ(*impasto->LightTable16(), *shared.LightTable16());
}

TEST(ZTKImpasto, AnEqualValueRecalculatesOnlyAPendingChange) {
  const auto impasto = InitializedWithAmbient(0.2f);
  impasto->SetAmbient(0.2f);
  EXPECT_FALSE(impasto->Modified());

  // EndUpdate does not recalculate: the tables still match 0.2 although the ambient is 0.3, and
  // Modified stays true.
  impasto->BeginUpdate();
  impasto->SetAmbient(0.3f);
  impasto->EndUpdate();
  EXPECT_TRUE(impasto->Modified());
  const TTables stale(0.2f, 0.5f, 0.5f, 5.0f);
  EXPECT_EQ(*impasto->LightTable8(), *stale.T8);

  // Setting the same value again normally does nothing, but here a change is pending, so this call
  // brings the tables up to date.
  impasto->SetAmbient(0.3f);
  EXPECT_FALSE(impasto->Modified());
  const TTables fresh(0.3f, 0.5f, 0.5f, 5.0f);
  EXPECT_EQ(*impasto->LightTable8(), *fresh.T8);
}

TEST(ZTKImpasto, SettingsBeforeInitializeAreOnlyStored) {
  TZTKImpasto impasto;
  impasto.SetLightPosition(0, 0.25f);
  EXPECT_TRUE(impasto.Modified());
  EXPECT_FALSE(impasto.CustomLight());
  EXPECT_EQ(impasto.GetLightPosition(0), 0.25f);
  EXPECT_FALSE(impasto.IsDefaultLight());
  impasto.Initialize();
  EXPECT_TRUE(impasto.CustomLight());
  EXPECT_FALSE(impasto.Modified());
}

// Settings that are not finite or far out of range must end at 0 or full scale, never at an
// undefined conversion. Both depths have to agree, so an expected 255 stands for 32768 in the
// 16-bit table.
TEST(ZTKImpasto, OddSettingsGiveDefinedTables) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct TCase { const char* name; float a, d, s, h; uint8_t row100channel0; };
  const TCase cases[] = {
      {"NaN ambient reads as 0", nan, 0.5f, 0.5f, 5.0f, 0},
      {"infinite ambient saturates", inf, 0.5f, 0.5f, 5.0f, 255},
      {"minus infinite diffuse darkens to 0", 0.01f, -inf, 0.5f, 5.0f, 0},
      {"huge specular saturates", 0.01f, 0.5f, 1e30f, 5.0f, 255},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TTables tables(c.a, c.d, c.s, c.h);
    EXPECT_EQ((*tables.T8)[100][0], c.row100channel0);
    EXPECT_EQ((*tables.T16)[100][0], c.row100channel0 == 0 ? 0 : 32768);
  }
  // A negative exponent makes 0^h infinite in row 0; the row still holds defined values.
  const TTables negative(0.01f, 0.5f, 0.5f, -2.0f);
  EXPECT_EQ((*negative.T8)[0][10], 255);
}

// NaN compares unequal to everything, itself included, so it counts as a change and can never
// match a default.
TEST(ZTKImpasto, ANaNSettingCountsAsAChange) {
  TZTKImpasto impasto;
  impasto.SetHighlight(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(impasto.Modified());
  EXPECT_FALSE(impasto.IsDefaultLight());
}

// The target was never initialised, yet it takes over that state along with the settings. Its
// tables are compared by content, and an UpdateCount of 0 shows that Assign leaves no update open.
TEST(ZTKImpasto, AssignCopiesSettingsAndOwnTables) {
  const auto source = InitializedWithAmbient(0.2f);
  source->SetVisible(false);
  source->SetLightPosition(2, 0.5f);
  TZTKImpasto target;
  target.Assign(source.get());
  EXPECT_EQ(target.Ambient(), 0.2f);
  EXPECT_EQ(target.GetLightPosition(2), 0.5f);
  EXPECT_FALSE(target.Visible());
  EXPECT_TRUE(target.Initialized());
  EXPECT_TRUE(target.CustomLight());
  EXPECT_EQ(*target.LightTable16(), *source->LightTable16());
  EXPECT_EQ(target.UpdateCount(), 0);
}

TEST(ZTKImpasto, AssignFromAnotherClassRaises) {
  TZTKImpasto target;
  const TZTKPersistent other;
  EXPECT_THROW(target.Assign(&other), EZTKConvertError);
}

// Both values centre the first two channels and differ only in the third: Reset sets it to 0, Zero
// to full scale, which is 255 or 32768.
TEST(ZTKImpasto, ResetAndZeroValues) {
  TColorImp8 c8{};
  TColorImp16 c16{};
  TZTKImpasto::Reset(c8);
  EXPECT_EQ(c8, (TColorImp8{128, 128, 0}));
  TZTKImpasto::Zero(c8);
  EXPECT_EQ(c8, (TColorImp8{128, 128, 255}));
  TZTKImpasto::Reset(c16);
  EXPECT_EQ(c16, (TColorImp16{16448, 16448, 0}));
  TZTKImpasto::Zero(c16);
  EXPECT_EQ(c16, (TColorImp16{16448, 16448, 32768}));
}

TEST(ZTKImpasto, OwnTablesAreChargedToTheLockedMemory) {
  TTestEngine engine;
  TZTKTileCache& cache = engine.Cache();
  const int64_t before = cache.LockedMemory();
  {
    TZTKImpasto defaults;
    defaults.Initialize();
    EXPECT_EQ(cache.LockedMemory(), before);
    const auto impasto = InitializedWithAmbient(0.2f);
    // The charge is the size of the two tables, each with 201 rows: 201 * 256 bytes for 8 bits,
    // and 201 * 32769 values of 2 bytes, or 13173138, for 16 bits.
    EXPECT_EQ(cache.LockedMemory() - before, 51456 + 13173138);
    // The own tables are reused, so the charge is neither doubled nor given back here. It ends
    // with the object, at the close of this block.
    impasto->SetAmbient(TZTKImpasto::DefaultAmbient);
    EXPECT_EQ(cache.LockedMemory() - before, 51456 + 13173138);
  }
  EXPECT_EQ(cache.LockedMemory(), before);
}
