/*
 * Bootstraps a container from a types registry and checks what arrives: the container itself as
 * the first registration, then the registry's entries in the order they were added. A registry
 * with entries is emptied and the container built, while an empty one leaves the container
 * unbuilt. Most tests use their own container and registry; the last two work on process-wide
 * state, the global container and the application state.
 */
#include "core/Velmira.Application.h"

#include <gtest/gtest.h>

namespace {

class ICommand {
public:
  virtual ~ICommand() = default;
  virtual QString Name() const = 0;
};
class TUndoCommand : public ICommand {
public:
  QString Name() const override { return QStringLiteral("Undo"); }
};
class TRedoCommand : public ICommand {
public:
  QString Name() const override { return QStringLiteral("Redo"); }
};

class IHistory {
public:
  virtual ~IHistory() = default;
};
class TStandInHistory : public IHistory {};

} // namespace

TEST(TApplicationHelper, CopiesMoreThan536RegistrationsInOrderClearsAndBuilds) {
  TContainer container;
  TTypesRegistry registry;
  for (int i = 0; i < 600; ++i)
    registry.InternalAdd<ICommand, TUndoCommand>(QString::number(i));
  // Added last and the only singleton, so it lands at index 1 + 600 = 601, and two resolves of it
  // can be compared for the same instance.
  registry.InternalAdd<IHistory, TStandInHistory>().AsSingleton();

  TApplicationHelper::Bootstrap(container, registry);

  const std::vector<TContainerRegistration> received = container.Registrations();
  // One container, 600 commands and one history make 602. The assertion ends the test here on a
  // mismatch, as the indexes below run up to 601.
  ASSERT_EQ(received.size(), 602u);
  EXPECT_EQ(received[0].ServiceType, std::type_index(typeid(TContainer)));
  for (int i = 0; i < 600; ++i) {
    EXPECT_EQ(received[static_cast<std::size_t>(i) + 1].Name, QString::number(i));
    EXPECT_FALSE(received[static_cast<std::size_t>(i) + 1].IsSingleton);
  }
  EXPECT_TRUE(received[601].IsSingleton);
  EXPECT_EQ(registry.Count(), 0);
  EXPECT_TRUE(container.IsBuilt());
  EXPECT_EQ(container.Resolve<IHistory>(), container.Resolve<IHistory>());
  EXPECT_EQ(container.ResolveAll<ICommand>().size(), 600u);
}

TEST(TApplicationHelper, BootstrapRegistersTheContainerForInjection) {
  TContainer container;
  TTypesRegistry registry;
  registry.InternalAdd<IHistory, TStandInHistory>();
  TApplicationHelper::Bootstrap(container, registry);
  // Compares addresses, so a copy of the container would fail. The container is a local object, so
  // the pointer it hands out must not delete it.
  EXPECT_EQ(container.Resolve<TContainer>().get(), &container);
}

TEST(TApplicationHelper, EmptyRegistryRegistersOnlyTheContainerAndDoesNotBuild) {
  TContainer container;
  TTypesRegistry registry;
  TApplicationHelper::Bootstrap(container, registry);
  ASSERT_EQ(container.Registrations().size(), 1u);
  EXPECT_EQ(container.Registrations()[0].ServiceType, std::type_index(typeid(TContainer)));
  EXPECT_FALSE(container.IsBuilt());
}

TEST(TApplicationHelper, OneContractUnderTwoNamesIsResolvableByEach) {
  TContainer container;
  TTypesRegistry registry;
  // Both entries have the same service type and differ only in name; the Name() of the resolved
  // object shows which class came back.
  registry.InternalAdd<ICommand, TUndoCommand>(QStringLiteral("Undo"));
  registry.InternalAdd<ICommand, TRedoCommand>(QStringLiteral("Redo"));
  TApplicationHelper::Bootstrap(container, registry);
  EXPECT_EQ(container.Resolve<ICommand>(QStringLiteral("Undo"))->Name(), QStringLiteral("Undo"));
  EXPECT_EQ(container.Resolve<ICommand>(QStringLiteral("Redo"))->Name(), QStringLiteral("Redo"));
}

TEST(TApplicationHelper, ContainerIsTheGlobalOneBeforeAndAfterBootstrap) {
  TContainer& before = TApplicationHelper::Container();
  EXPECT_EQ(&before, &GlobalContainer());
  TApplicationHelper::Bootstrap();
  EXPECT_EQ(&TApplicationHelper::Container(), &before);
}

TEST(TApplicationHelper, StateStartsInitializingAndKeepsWhatIsSet) {
  // Holds only while nothing earlier in the process has set the state. The loop below ends on
  // Initializing, so the state is left as it was found.
  EXPECT_EQ(TApplicationHelper::GetState(), TApplicationState::Initializing);
  for (TApplicationState state : {TApplicationState::Starting, TApplicationState::Running,
                                  TApplicationState::Stopping, TApplicationState::Finalizing,
                                  TApplicationState::Initializing}) {
    TApplicationHelper::SetState(state);
    EXPECT_EQ(TApplicationHelper::GetState(), state);
  }
  EXPECT_EQ(static_cast<int>(TApplicationState::Finalizing), 4);
}
