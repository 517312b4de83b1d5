/*
 * Checks the helpers that turn brush type and method ids into names, list rows and features. Names
 * come from the program's own tables with a numbered fallback, while the lists and their order
 * come from the engine. Features start from the type and are refined by the method only where the
 * type allows it. Most tests therefore need an initialized engine; the two input checks depend on
 * the type id alone.
 */
#include "ui/panels/GeneralBrushFrameUnit.BrushTypeHelper.h"

#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushMethodHelper.h"

#include <gtest/gtest.h>

namespace {

// Every text marked as translated.
std::shared_ptr<TStandInLocalization> MarkingLocalization() {
  return std::make_shared<TStandInLocalization>([](const QString& text) { return QStringLiteral("~") + text; });
}

class BrushTypeHelper : public testing::Test {
protected:
  // Fills the engine with its types and methods; the last test shows what the type helper answers
  // without it.
  BrushTypeHelper() { PaintCore->Initialize(); }
  TLogRecorder Log;
  std::shared_ptr<TPaintCore> PaintCore = std::make_shared<TPaintCore>(1);
  TBrushTypeHelper Types{MarkingLocalization(), PaintCore};
  // Both helpers share one engine, so their lists describe the same set of types and methods.
  TBrushMethodHelper Methods{MarkingLocalization(), PaintCore};
};

TEST_F(BrushTypeHelper, NamesEveryTypeAndMethodItsOwnWay) {
  const char* types[] = {"Circular", "Imagestamp", "Captured", "Airbrush", "Pixel Airbrush", "Pixel", "Hairy Brush",
                         "Watercolor"};
  // The id is the position in the table, so type 5 must be "Pixel" and method 5, further down,
  // "Clone".
  for (int32_t id = 0; id < 8; ++id)
    EXPECT_EQ(Types.GetName(id), QStringLiteral("~") + QString::fromLatin1(types[id]));
  const char* methods[] = {"Cover", "Mild Cover", "Buildup", "Eraser", "Smear", "Clone", "Colorize", "Warp", "Other"};
  for (int32_t id = 0; id < 9; ++id)
    EXPECT_EQ(Methods.GetName(id), QStringLiteral("~") + QString::fromLatin1(methods[id]));
}

// An id the program has no name for gets a fallback instead of failing the list, and is
// logged once.
TEST_F(BrushTypeHelper, AnUnnamedIdShowsAFallbackAndIsLoggedOnce) {
  EXPECT_EQ(Types.GetName(8), QStringLiteral("~Brush Type 8"));
  EXPECT_EQ(Types.GetName(8), QStringLiteral("~Brush Type 8"));
  EXPECT_EQ(Types.GetName(-1), QStringLiteral("~Brush Type -1"));
  // The largest id must come out unchanged in the text, without wrapping or being cut.
  EXPECT_EQ(Types.GetName(INT32_MAX), QStringLiteral("~Brush Type 2147483647"));
  EXPECT_EQ(Methods.GetName(9), QStringLiteral("~Brush Method 9"));
  // Asked for twice, logged once. The other ids still get lines of their own, so the memory is
  // kept per id.
  EXPECT_EQ(Log.Lines().count(QStringLiteral("{TBrushTypeHelper} Unknown brush type name 8")), 1);
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TBrushTypeHelper} Unknown brush type name -1")));
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TBrushMethodHelper} Unknown brush method name 9")));
}

TEST_F(BrushTypeHelper, TheListsHoldTheEnginesTypesAndMethodsInTheEnginesOrder) {
  // Starts with an old entry, so a helper that appended instead of replacing would fail the size
  // check below.
  QStringList names{QStringLiteral("old")};
  Types.UpdateNames(names);
  const std::vector<TPaintCoreBrushType*> types = PaintCore->BrushOperators().Types();
  ASSERT_EQ(names.size(), qsizetype(types.size()));
  for (size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(names[qsizetype(i)], Types.GetName(types[i]->ID()));
    EXPECT_EQ(Types.IndexToID(int32_t(i)), types[i]->ID());
    EXPECT_EQ(Types.IDToIndex(types[i]->ID()), int32_t(i));
  }
  // An unknown id gives -1, which a combo box shows as no selection, while a row outside the list
  // throws. Code passing on a box's current index has to rule out -1 first.
  EXPECT_EQ(Types.IDToIndex(99), -1);
  EXPECT_EQ(Types.IDToIndex(-1), -1);
  EXPECT_THROW(Types.IndexToID(-1), EArgumentOutOfRange);
  EXPECT_THROW(Types.IndexToID(int32_t(types.size())), EArgumentOutOfRange);

  // The same list still holds the type names here, so the size check again shows that they are
  // replaced.
  Methods.UpdateNames(names);
  const std::vector<TPaintCoreBrushMethod*> methods = PaintCore->BrushOperators().Methods();
  ASSERT_EQ(names.size(), qsizetype(methods.size()));
  for (size_t i = 0; i < methods.size(); ++i) {
    EXPECT_EQ(names[qsizetype(i)], Methods.GetName(methods[i]->ID()));
    EXPECT_EQ(Methods.IndexToID(int32_t(i)), methods[i]->ID());
  }
  EXPECT_THROW(Methods.IndexToID(int32_t(methods.size())), EArgumentOutOfRange);
}

TEST_F(BrushTypeHelper, TheFeaturesComeFromTheTypeRefinedByItsMethod) {
  const TPaintCoreBrushOperators& operators = PaintCore->BrushOperators();
  const TPaintCoreFeatures circular = operators.GetType(0)->Features();
  const TPaintCoreFeatures airbrush = operators.GetType(3)->Features();
  // These two checks secure the ground for the cases below: type 0 lets a method take part and
  // type 3 does not. If the engine changed that, the cases would no longer prove anything.
  ASSERT_TRUE(circular.Contains(TPaintCoreFeature::Method));
  ASSERT_FALSE(airbrush.Contains(TPaintCoreFeature::Method));
  const TPaintCoreFeatures erasing = operators.GetMethod(3)->GetFeatures(circular, 1);
  // The refined set must differ from the plain one, or the first case could not tell whether the
  // method was applied.
  ASSERT_NE(erasing, circular);

  // Type 0 with method 3 gives the refined set, and with the unknown methods -1 and 99 its own.
  // Type 3 ignores method 3, as it lacks the Method feature. An unknown type gives an empty set,
  // whatever the method.
  const struct {
    TPaintCoreType Type;
    TPaintCoreMethod Method;
    TPaintCoreCategory Category;
    TPaintCoreFeatures Expected;
  } cases[] = {
      {0, 3, 1, erasing},     {0, -1, 1, circular}, {0, 99, 1, circular},
      {3, 3, 1, airbrush},    {-1, 0, 0, {}},       {INT32_MAX, 0, 0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Types.GetFeatures(c.Type, c.Method, c.Category), c.Expected) << c.Type << "/" << c.Method;
    TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
    settings.General_BrushType = c.Type;
    settings.General_BrushMethod = c.Method;
    settings.General_BrushCategory = c.Category;
    // The overload for whole settings has to pick the same three fields and reach the same result.
    EXPECT_EQ(Types.GetFeatures(settings), c.Expected);
  }
}

TEST(BrushTypeHelperInput, ContinuousAndSmoothedInputBelongToTheirTypes) {
  // The position is the type's id. The two tables are independent: type 3 has only continuous
  // input, type 6 only smoothing, and type 5 neither.
  const bool continous[] = {true, true, true, true, true, false, false, true};
  const bool smoothing[] = {true, true, true, false, false, false, true, true};
  for (TPaintCoreType type = 0; type < 8; ++type) {
    EXPECT_EQ(TBrushTypeHelper::SupportsContinousInput(type), continous[type]) << type;
    EXPECT_EQ(TBrushTypeHelper::SupportsSmoothingInput(type), smoothing[type]) << type;
  }
  // Ids on both sides of the tables, with 8 the first one past the end: the answer is false, not
  // an error.
  for (TPaintCoreType type : {-1, 8, INT32_MAX}) {
    EXPECT_FALSE(TBrushTypeHelper::SupportsContinousInput(type));
    EXPECT_FALSE(TBrushTypeHelper::SupportsSmoothingInput(type));
  }
}

TEST(BrushTypeHelperEngine, BeforeTheEngineHasItsTypesEveryTypeHasNoFeatures) {
  // Initialize is left out on purpose, so even type 0 is unknown to this engine and gives the
  // empty set instead of failing.
  TBrushTypeHelper types(std::make_shared<TStandInLocalization>(), std::make_shared<TPaintCore>(1));
  EXPECT_TRUE(types.GetFeatures(0, 0, 0).IsEmpty());
}

} // namespace
