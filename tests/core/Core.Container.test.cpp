/*
 * Exercises a dependency injection container through its life: register, Build, resolve, release.
 * Small local interfaces and classes serve as the services, and their Inject aliases name what the
 * container passes to each constructor. Pointer comparisons tell shared objects from new ones, and
 * the differing Greet texts tell which registration answered. The destructors of TFixedClock and
 * TGreeter write to one shared log, from which the last two tests read the order of destruction.
 */
#include "core/Core.Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lives as long as the test program and also collects entries from tests that never look at it, so
// a test that checks it must clear it first.
std::vector<std::string> DestroyedLog;

class IClock {
public:
  virtual ~IClock() = default;
  virtual int Now() const = 0;
};

class TFixedClock : public IClock {
public:
  ~TFixedClock() override { DestroyedLog.push_back("clock"); }
  // A constant makes the greeting predictable: "hello at 42" proves that a clock was injected and
  // used.
  int Now() const override { return 42; }
};

class IGreeter {
public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

// Takes its clock by constructor injection.
class TGreeter : public IGreeter {
public:
  using Inject = TInject<IClock>;
  explicit TGreeter(std::shared_ptr<IClock> clock) : FClock(std::move(clock)) {}
  ~TGreeter() override { DestroyedLog.push_back("greeter"); }
  std::string Greet() const override { return "hello at " + std::to_string(FClock->Now()); }

private:
  // Shared ownership keeps the clock alive at least as long as the greeter.
  std::shared_ptr<IClock> FClock;
};

// Has no Inject alias and no constructor parameters, so it can be created without any other
// registration.
class TLoudGreeter : public IGreeter {
public:
  std::string Greet() const override { return "HELLO"; }
};

class IChicken {
public:
  virtual ~IChicken() = default;
};
class IEgg {
public:
  virtual ~IEgg() = default;
};
// TChicken needs an IEgg and TEgg needs an IChicken, so neither can be constructed first.
class TChicken : public IChicken {
public:
  using Inject = TInject<IEgg>;
  explicit TChicken(std::shared_ptr<IEgg>) {}
};
class TEgg : public IEgg {
public:
  using Inject = TInject<IChicken>;
  explicit TEgg(std::shared_ptr<IChicken>) {}
};

// Takes every greeter registered, and a clock.
class TChoir {
public:
  using Inject = TInject<TAll<IGreeter>, IClock>;
  // The parameters follow the order of the Inject list: TAll<IGreeter> arrives as a vector, IClock
  // as a single pointer.
  TChoir(std::vector<std::shared_ptr<IGreeter>> greeters, std::shared_ptr<IClock> clock)
      : FGreeters(std::move(greeters)), FClock(std::move(clock)) {}
  std::vector<std::shared_ptr<IGreeter>> FGreeters;
  std::shared_ptr<IClock> FClock;
};

} // namespace

TEST(TContainer, ResolvesTransientsAsNewInstancesAndSingletonsAsOne) {
  TContainer container;
  container.RegisterType<IClock, TFixedClock>().AsSingleton();
  container.RegisterType<IGreeter, TGreeter>();
  container.Build();

  EXPECT_EQ(container.Resolve<IClock>(), container.Resolve<IClock>());
  // Holding the first greeter matters: if it were already destroyed, the second could be placed at
  // the same address and compare equal.
  const std::shared_ptr<IGreeter> first = container.Resolve<IGreeter>();
  EXPECT_NE(first, container.Resolve<IGreeter>());
  EXPECT_EQ(first->Greet(), "hello at 42");
}

TEST(TContainer, ResolvesByServiceAndName) {
  TContainer container;
  container.RegisterType<IClock, TFixedClock>();
  container.RegisterType<IGreeter, TGreeter>(QStringLiteral("Quiet"));
  container.RegisterType<IGreeter, TLoudGreeter>(QStringLiteral("Loud"));
  container.Build();

  EXPECT_EQ(container.Resolve<IGreeter>(QStringLiteral("Quiet"))->Greet(), "hello at 42");
  EXPECT_EQ(container.Resolve<IGreeter>(QStringLiteral("Loud"))->Greet(), "HELLO");
  // Named registrations do not answer for the unnamed service, and names are case-sensitive, so
  // "quiet" does not find "Quiet".
  EXPECT_FALSE(container.HasService<IGreeter>());
  EXPECT_THROW(container.Resolve<IGreeter>(), EContainerError);
  EXPECT_THROW(container.Resolve<IGreeter>(QStringLiteral("quiet")), EContainerError);
}

TEST(TContainer, ResolveAllAnswersAFamilyInRegistrationOrder) {
  TContainer container;
  container.RegisterType<IClock, TFixedClock>();
  // "B" is registered before "A", so a result sorted by name would fail the checks below.
  container.RegisterType<IGreeter, TLoudGreeter>(QStringLiteral("B"));
  container.RegisterType<IGreeter, TGreeter>(QStringLiteral("A"));
  container.Build();

  const std::vector<std::shared_ptr<IGreeter>> all = container.ResolveAll<IGreeter>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->Greet(), "HELLO");
  EXPECT_EQ(all[1]->Greet(), "hello at 42");
  // A family without members is an empty list, whereas Resolve throws for a service that is not
  // registered.
  EXPECT_TRUE(container.ResolveAll<IChicken>().empty());
}

TEST(TContainer, InjectsTheListOfEveryRegistrationInOrderAndNewObjectsPerResolution) {
  TContainer container;
  container.RegisterType<IClock, TFixedClock>();
  container.RegisterType<IGreeter, TLoudGreeter>(QStringLiteral("TLoudGreeter"));
  container.RegisterType<IGreeter, TGreeter>(QStringLiteral("TGreeter"));
  // A concrete class can be registered as its own service, with no interface between.
  container.RegisterType<TChoir, TChoir>();
  container.Build();

  const std::shared_ptr<TChoir> first = container.Resolve<TChoir>();
  ASSERT_EQ(first->FGreeters.size(), 2u);
  EXPECT_EQ(first->FGreeters[0]->Greet(), "HELLO");
  EXPECT_EQ(first->FGreeters[1]->Greet(), "hello at 42");
  ASSERT_NE(first->FClock, nullptr);
  const std::shared_ptr<TChoir> second = container.Resolve<TChoir>();
  // Both choirs are still held, so differing pointers really mean separate greeters.
  EXPECT_NE(first->FGreeters[0], second->FGreeters[0]);
}

TEST(TContainer, InjectsAnEmptyListWhenNothingIsRegistered) {
  TContainer container;
  container.RegisterType<IClock, TFixedClock>();
  container.RegisterType<TChoir, TChoir>();
  container.Build();
  EXPECT_TRUE(container.Resolve<TChoir>()->FGreeters.empty());
}

TEST(TContainer, LaterRegistrationOfTheSameServiceAndNameWins) {
  TContainer container;
  container.RegisterType<IClock, TFixedClock>();
  container.RegisterType<IGreeter, TGreeter>();
  container.RegisterType<IGreeter, TLoudGreeter>();
  container.Build();
  EXPECT_EQ(container.Resolve<IGreeter>()->Greet(), "HELLO");
}

TEST(TContainer, RegisteredInstanceIsSharedNotCopied) {
  TContainer container;
  const auto clock = std::make_shared<TFixedClock>();
  container.RegisterInstance<IClock>(clock);
  container.Build();
  // Equal pointers show that the container hands out the given object itself.
  EXPECT_EQ(container.Resolve<IClock>(), clock);
  EXPECT_THROW(container.RegisterInstance<IClock>(clock).AsSingleton(), EContainerError);
}

TEST(TContainer, RefusesResolutionBeforeBuildAndRegistrationAfter) {
  TContainer container;
  container.RegisterType<IClock, TFixedClock>();
  EXPECT_THROW(container.Resolve<IClock>(), EContainerError);
  container.Build();
  // The extra parentheses keep the preprocessor from splitting the macro argument at the comma in
  // the template list.
  EXPECT_THROW((container.RegisterType<IGreeter, TLoudGreeter>()), EContainerError);
  // The refused registration leaves nothing behind: only the clock is listed.
  EXPECT_EQ(container.Registrations().size(), 1u);
}

TEST(TContainer, ReportsDependencyCyclesInsteadOfRecursingForever) {
  TContainer container;
  container.RegisterType<IChicken, TChicken>().AsSingleton();
  container.RegisterType<IEgg, TEgg>();
  container.Build();
  // The cycle is entered once from each side, the singleton and the transient. The second call
  // also shows that a failed resolution does not stop the container from reporting the next one.
  EXPECT_THROW(container.Resolve<IChicken>(), EContainerError);
  EXPECT_THROW(container.Resolve<IEgg>(), EContainerError);
}

TEST(TContainer, DestroysSingletonsInReverseCreationOrder) {
  DestroyedLog.clear();
  {
    // The inner block destroys the container, and its singletons with it, before the log is read.
    TContainer container;
    container.RegisterType<IGreeter, TGreeter>().AsSingleton();
    container.RegisterType<IClock, TFixedClock>().AsSingleton();
    container.Build();
    container.Resolve<IGreeter>();  // creates the clock first, then the greeter
  }
  // The destructor body of TGreeter logs before its FClock member is let go, so "greeter" comes
  // ahead of the clock it uses.
  EXPECT_EQ(DestroyedLog, (std::vector<std::string>{"greeter", "clock"}));
}

// The program releases its services before its main block returns, in the same order as the
// destructor would, and nothing is built again after that.
TEST(TContainer, ReleaseDestroysSingletonsInReverseCreationOrderAndRefusesLaterResolutions) {
  DestroyedLog.clear();
  TContainer container;
  container.RegisterType<IGreeter, TGreeter>().AsSingleton();
  container.RegisterType<IClock, TFixedClock>().AsSingleton();
  // The temporary pointer leaves the container as the only owner, so releasing the container
  // destroys this clock too.
  container.RegisterInstance<IClock>(std::make_shared<TFixedClock>(), QStringLiteral("given"));
  container.Build();
  container.Resolve<IGreeter>();
  container.Release();
  // Three objects existed: the greeter, the singleton clock created for it and the given clock.
  EXPECT_EQ(DestroyedLog, (std::vector<std::string>{"greeter", "clock", "clock"}));
  EXPECT_TRUE(container.IsReleased());
  EXPECT_THROW(container.Resolve<IGreeter>(), EContainerError);
  EXPECT_THROW(container.Resolve<IClock>(QStringLiteral("given")), EContainerError);
  // A second Release does nothing, so the log keeps its three entries.
  container.Release();
  EXPECT_EQ(DestroyedLog.size(), 3u);
}
