#include "app/services/Velmira.UserInteraction.h"

#include "core/Core.Format.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.PalettesGuard.h"

#include <bit>
#include <exception>
#include <chrono>
#include <thread>
#include <utility>

namespace {

QString InteractionName(uint32_t value) {
  switch (value) {
  case uint32_t(TInteraction::MainMenu): return QStringLiteral("MainMenu");
  case uint32_t(TInteraction::Palettes): return QStringLiteral("Palettes");
  case uint32_t(TInteraction::DocumentSwitching): return QStringLiteral("DocumentSwitching");
  case uint32_t(TInteraction::Application): return QStringLiteral("Application");
  default: return QString::number(value);
  }
}

// Raises for the first value of the set outside the enumeration.
void CheckInteractions(TInteractions interactions, const char* verb) {
  const uint32_t unknown = interactions.Bits() >> InteractionCount;
  if (unknown == 0)
    return;
  const uint32_t value = uint32_t(std::countr_zero(unknown)) + InteractionCount;
  throw ENotImplementedError(FormatText("Unsupported interaction %s to %s", qUtf8Printable(InteractionName(value)), verb));
}

template <class T, class F>
void ForEach(TContainer& container, F call) {
  for (const std::shared_ptr<T>& item : container.ResolveAll<T>())
    call(*item);
}

} // namespace

void TBlockCount::Reset() {
  for (std::atomic<int32_t>& value : FValues)
    value.store(0, std::memory_order_release);
}

int32_t TBlockCount::Get(TInteraction interaction) const {
  return FValues[std::size_t(interaction)].load(std::memory_order_acquire);
}

int32_t TBlockCount::Inc(TInteraction interaction) {
  return FValues[std::size_t(interaction)].fetch_add(1, std::memory_order_acq_rel) + 1;
}

int32_t TBlockCount::Dec(TInteraction interaction) {
  std::atomic<int32_t>& value = FValues[std::size_t(interaction)];
  int32_t current = value.load(std::memory_order_acquire);
  while (current > 0) {
    if (value.compare_exchange_weak(current, current - 1, std::memory_order_acq_rel))
      return current - 1;
  }
  TLog<TBlockCount>::Error("Invalid count for %s", InteractionName(uint32_t(interaction)));
  return Invalid;
}

TUserInteraction::TUserInteraction(std::shared_ptr<TContainer> container) : FContainer(std::move(container)) {}

std::unique_lock<std::recursive_mutex> TUserInteraction::LockTransition() {
  std::unique_lock lock(FTransition, std::defer_lock);
  if (!TMainThread::IsMainThread()) {
    lock.lock();
    return lock;
  }
  // The holder may be waiting for this thread to run its hand-over.
  while (!lock.try_lock()) {
    if (!TMainThread::CheckSynchronize())
      std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  return lock;
}

void TUserInteraction::Block(TInteractions interactions) { Block(interactions, {}); }

void TUserInteraction::Block(TInteractions interactions, const TBlockExceptions& exceptions) {
  CheckInteractions(interactions, "block");
  std::unique_lock lock = LockTransition();
  std::vector<TInteraction> reached;
  for (int32_t i = 0; i < InteractionCount; ++i) {
    if (interactions.Contains(TInteraction(i)))
      CountBlock(TInteraction(i), reached);
  }
  if (!reached.empty())
    TMainThread::Synchronize([&] { TellMembers(reached, [&](TInteraction member) { BlockMember(member, exceptions); }); });
}

void TUserInteraction::Unblock(TInteractions interactions) {
  CheckInteractions(interactions, "unblock");
  std::unique_lock lock = LockTransition();
  std::vector<TInteraction> reached;
  for (int32_t i = 0; i < InteractionCount; ++i) {
    if (interactions.Contains(TInteraction(i)))
      CountUnblock(TInteraction(i), reached);
  }
  if (!reached.empty())
    TMainThread::Synchronize([&] { TellMembers(reached, [&](TInteraction member) { UnblockMember(member); }); });
}

bool TUserInteraction::IsBlocked(TInteraction interaction) {
  return uint32_t(interaction) < uint32_t(InteractionCount) && FBlockCount.Get(interaction) > 0;
}

void TUserInteraction::CountBlock(TInteraction interaction, std::vector<TInteraction>& reached) {
  if (FBlockCount.Inc(interaction) == 1)
    reached.push_back(interaction);
  // Blocking the application also counts one palettes and one main menu block.
  if (interaction == TInteraction::Application) {
    CountBlock(TInteraction::Palettes, reached);
    CountBlock(TInteraction::MainMenu, reached);
  }
}

void TUserInteraction::CountUnblock(TInteraction interaction, std::vector<TInteraction>& reached) {
  if (interaction == TInteraction::Application) {
    // A stray Application unblock must not take away the menu and palette blocks of others.
    if (FBlockCount.Get(TInteraction::Application) == 0) {
      FBlockCount.Dec(TInteraction::Application);
      return;
    }
    CountUnblock(TInteraction::MainMenu, reached);
    CountUnblock(TInteraction::Palettes, reached);
  }
  if (FBlockCount.Dec(interaction) == 0)
    reached.push_back(interaction);
}

void TUserInteraction::TellMembers(const std::vector<TInteraction>& members,
                                   const std::function<void(TInteraction)>& tell) {
  // Every member is told even when one of its objects fails; the first failure goes on.
  std::exception_ptr failure;
  for (TInteraction member : members) {
    try {
      tell(member);
    } catch (...) {
      if (!failure)
        failure = std::current_exception();
    }
  }
  if (failure)
    std::rethrow_exception(failure);
}

void TUserInteraction::BlockMember(TInteraction interaction, const TBlockExceptions& exceptions) {
  TContainer& container = *FContainer;
  switch (interaction) {
  case TInteraction::MainMenu:
    ForEach<IBlockableMainMenu>(container, [&](IBlockableMainMenu& item) { item.BlockMainMenu(exceptions); });
    break;
  case TInteraction::Palettes:
    ForEach<IBlockablePalette>(container, [&](IBlockablePalette& item) { item.BlockPalette(exceptions); });
    break;
  case TInteraction::DocumentSwitching:
    ForEach<IBlockableDocumentSwitching>(container, [](IBlockableDocumentSwitching& item) { item.BlockDocumentSwitching(); });
    break;
  case TInteraction::Application:
    ForEach<IBlockableMainWindow>(container, [](IBlockableMainWindow& item) { item.BlockMainWindow(); });
    if (container.HasService<IPalettesGuard>())
      container.Resolve<IPalettesGuard>()->SendToBack();
    break;
  }
}

void TUserInteraction::UnblockMember(TInteraction interaction) {
  TContainer& container = *FContainer;
  switch (interaction) {
  case TInteraction::MainMenu:
    ForEach<IBlockableMainMenu>(container, [](IBlockableMainMenu& item) { item.UnblockMainMenu(); });
    break;
  case TInteraction::Palettes:
    ForEach<IBlockablePalette>(container, [](IBlockablePalette& item) { item.UnblockPalette(); });
    break;
  case TInteraction::DocumentSwitching:
    ForEach<IBlockableDocumentSwitching>(container, [](IBlockableDocumentSwitching& item) { item.UnblockDocumentSwitching(); });
    break;
  case TInteraction::Application:
    if (container.HasService<IPalettesGuard>())
      container.Resolve<IPalettesGuard>()->BringToFront();
    ForEach<IBlockableMainWindow>(container, [](IBlockableMainWindow& item) { item.UnblockMainWindow(); });
    break;
  }
}

void RegisterUserInteractionTypes() { TTypesRegistry::Add<IUserInteraction, TUserInteraction>().AsSingleton(); }
