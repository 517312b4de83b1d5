/*
 * Checks how the paint engine's parts are registered, created and looked up. A registry maps an
 * exact class to an object; the brush operators build their types and methods from lists of
 * factories in one Initialize call and then serve them by id. The engine joins the two, and is
 * itself entered in the program-wide type registry. Lookups of operators before Initialize, and a
 * second Initialize, raise errors whose text is compared.
 */
#include "paintcore/Core.PaintCore.BrushOperators.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "paintcore/Core.PaintCore.Registry.h"

#include "core/Core.Container.h"
#include "core/Core.InvalidOperation.h"
#include "core/Core.TypesRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TBase {
  virtual ~TBase() = default;
};
struct TDerived : TBase {};

// A later registration of the same class replaces the earlier one. Lookup goes by the exact class,
// so an object registered as TDerived is not found as TBase.
TEST(PaintCoreRegistry, FindsExactlyTheRegisteredClass) {
  TPaintCoreRegistry registry;
  TDerived first, second;
  EXPECT_EQ(registry.Find<TDerived>(), nullptr);
  registry.Register<TDerived>(&first);
  registry.Register<TDerived>(&second);
  EXPECT_EQ(registry.Find<TDerived>(), &second);
  EXPECT_EQ(registry.Find<TBase>(), nullptr);
}

// Another kind of exception is not caught here and goes on to the test framework, which counts it
// as a failure.
void ExpectInvalidOp(const std::function<void()>& call, const char* message) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const EInvalidOperation& error) {
    EXPECT_STREQ(error.what(), message);
  }
}

// The two counts answer 0 before Initialize, while the other lookups raise. The second Initialize
// is refused even with empty lists.
TEST(BrushOperators, RefuseUseBeforeAndASecondInitialize) {
  TPaintCoreRegistry registry;
  TPaintCoreBrushOperators operators(registry);
  EXPECT_EQ(operators.TypeCount(), 0);
  EXPECT_EQ(operators.MethodCount(), 0);
  const char* notInitialized = "Brush operators not initialized";
  ExpectInvalidOp([&] { operators.Types(); }, notInitialized);
  ExpectInvalidOp([&] { operators.Methods(); }, notInitialized);
  ExpectInvalidOp([&] { operators.GetType(0); }, notInitialized);
  ExpectInvalidOp([&] { operators.GetMethod(0); }, notInitialized);
  ExpectInvalidOp([&] { operators.HasType(0); }, notInitialized);
  ExpectInvalidOp([&] { operators.HasMethod(0); }, notInitialized);
  operators.Initialize(GetBrushTypeClasses(), GetBrushMethodClasses());
  ExpectInvalidOp([&] { operators.Initialize({}, {}); }, "Brush operators already initialized");
}

// Ids start at 0, so eight types end at id 7 and nine methods at id 8. An id outside that gives
// null or false, not an error.
TEST(BrushOperators, FindByIdInCreationOrder) {
  TPaintCore engine;
  engine.Initialize(GetBrushTypeClasses(), GetBrushMethodClasses());
  TPaintCoreBrushOperators& operators = engine.BrushOperators();
  EXPECT_EQ(operators.TypeCount(), 8);
  EXPECT_EQ(operators.MethodCount(), 9);
  ASSERT_NE(operators.GetMethod(8), nullptr);
  EXPECT_EQ(operators.GetMethod(8)->ID(), 8);
  EXPECT_EQ(operators.GetType(8), nullptr);
  EXPECT_TRUE(operators.HasType(7));
  EXPECT_FALSE(operators.HasMethod(-1));
  EXPECT_EQ(operators.Types().front()->ID(), 0);
  EXPECT_EQ(engine.Find<TPaintCoreBrushOperators>(), &operators);
  EXPECT_EQ(engine.Find<TPaintCoreUndo>(), &engine.Undo());
  EXPECT_THROW(engine.Initialize({}, {}), EInvalidOperation);
}

// The failing factory stands third, so two types exist when its error passes out of Initialize.
// Methods are created after types, so there are none. The object still counts as initialized, and
// lookups reach the two types instead of raising.
TEST(BrushOperators, KeepWhatWasCreatedBeforeAConstructorFailed) {
  TPaintCoreRegistry registry;
  TPaintCoreBrushOperators operators(registry);
  std::vector<TPaintCoreBrushTypeClass> types = GetBrushTypeClasses();
  types.insert(types.begin() + 2, [](TPaintCoreRegistry&) -> std::unique_ptr<TPaintCoreBrushType> {
    throw std::runtime_error("broken type");
  });
  EXPECT_THROW(operators.Initialize(types, GetBrushMethodClasses()), std::runtime_error);
  EXPECT_TRUE(operators.Initialized());
  EXPECT_EQ(operators.TypeCount(), 2);
  EXPECT_EQ(operators.MethodCount(), 0);
  EXPECT_TRUE(operators.HasType(1));
}

TEST(PaintCoreRegistration, RegistersTheEngineAsASingleton) {
  // The registry is shared by the whole process and may already hold entries. The count beforehand
  // is therefore also the index of the new item.
  const int32_t before = TTypesRegistry::Instance().Count();
  RegisterPaintCoreTypes();
  ASSERT_EQ(TTypesRegistry::Instance().Count(), before + 1);
  const TTypesRegistryItem item = TTypesRegistry::Instance().GetItem(before);
  EXPECT_EQ(item.ServiceType, std::type_index(typeid(TPaintCore)));
  EXPECT_EQ(item.ComponentType, std::type_index(typeid(TPaintCore)));
  EXPECT_TRUE(item.AsSingleton);
  EXPECT_TRUE(item.RegisterName.isEmpty());
}

}  // namespace
