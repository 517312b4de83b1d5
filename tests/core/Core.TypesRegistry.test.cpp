/*
 * Registers pairs of service and component types and checks that they keep their order, names and
 * indexes. Adding returns a small handle with the new index, through which the registration can
 * later be marked as a singleton. The handle works by that index, so it is of use only while the
 * entry exists.
 */
#include "core/Core.TypesRegistry.h"

#include <gtest/gtest.h>

namespace {

class IService {
public:
  virtual ~IService() = default;
};
class TServiceA : public IService {};
class TServiceB : public IService {};

} // namespace

TEST(TTypesRegistry, StartsEmptyWithRoomFor536) {
  TTypesRegistry registry;
  EXPECT_EQ(registry.Count(), 0);
  EXPECT_GE(registry.Capacity(), 536u);
}

TEST(TTypesRegistry, AddAnswersTheNewIndexAndKeepsTheValues) {
  TTypesRegistry registry;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((registry.InternalAdd<IService, TServiceA>().FIndex), 0);
  EXPECT_EQ((registry.InternalAdd<IService, TServiceB>(QStringLiteral("B")).FIndex), 1);
  // Duplicates are kept.
  EXPECT_EQ((registry.InternalAdd<IService, TServiceB>(QStringLiteral("B")).FIndex), 2);

  const TTypesRegistryItem item = registry.GetItem(1);
  EXPECT_EQ(item.ServiceType, std::type_index(typeid(IService)));
  EXPECT_EQ(item.ComponentType, std::type_index(typeid(TServiceB)));
  EXPECT_EQ(item.RegisterName, QStringLiteral("B"));
  EXPECT_FALSE(item.AsSingleton);
  EXPECT_EQ(registry.Count(), 3);
}

TEST(TTypesRegistry, GrowsPastItsInitialCapacityInOrder) {
  TTypesRegistry registry;
  for (int i = 0; i < 600; ++i)
    registry.InternalAdd<IService, TServiceA>(QString::number(i));
  ASSERT_EQ(registry.Count(), 600);
  for (int i = 0; i < 600; ++i)
    EXPECT_EQ(registry.GetItem(i).RegisterName, QString::number(i));
}

TEST(TTypesRegistry, GetItemOutsideTheListRaises) {
  TTypesRegistry registry;
  registry.InternalAdd<IService, TServiceA>();
  // 1 equals the count, the first index past the end, and 536 lies at the edge of the reserved
  // room. The limit is the number of items, not the capacity.
  for (int32_t index : {-1, 1, 536})
    EXPECT_THROW(registry.GetItem(index), EArgumentOutOfRange) << index;
}

TEST(TTypesRegistry, AsSingletonTwiceLeavesOneSingletonRegistration) {
  TTypesRegistry registry;
  const TTypesRegistryType added = registry.InternalAdd<IService, TServiceA>();
  added.AsSingleton();
  added.AsSingleton();
  EXPECT_EQ(registry.Count(), 1);
  EXPECT_TRUE(registry.GetItem(0).AsSingleton);
}

TEST(TTypesRegistry, AsSingletonOnAStaleIndexRaisesAndChangesNothing) {
  TTypesRegistry registry;
  const TTypesRegistryType stale = registry.InternalAdd<IService, TServiceA>();
  // The handle still carries index 0, which an empty list no longer has.
  registry.Clear();
  EXPECT_THROW(stale.AsSingleton(), EArgumentOutOfRange);
  EXPECT_EQ(registry.Count(), 0);
}

TEST(TTypesRegistry, InstanceIsCreatedOnceOnFirstUse) {
  TTypesRegistry& first = TTypesRegistry::Instance();
  EXPECT_TRUE(TTypesRegistry::HasInstance());
  EXPECT_EQ(&first, &TTypesRegistry::Instance());
}

TEST(TTypesRegistry, AsSingletonWithoutARegistryDoesNothing) {
  // A default-constructed handle belongs to no registry, so marking it has nothing to change and
  // must not raise.
  const TTypesRegistryType detached;
  EXPECT_NO_THROW(detached.AsSingleton());
}
