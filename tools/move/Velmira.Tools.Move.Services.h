#pragma once
// What the move tool's work classes and executors use, and the block of the interface a move
// holds from its start to its stop.

#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.MoveServices.h"

#include <memory>
#include <utility>

using TMoveToolServices = TToolMoveServices;

// Blocks the main menu, the palettes and document switching for its lifetime.
class TMoveToolInteractionBlock {
public:
  static constexpr TInteractions Blocked{TInteraction::MainMenu, TInteraction::Palettes,
                                         TInteraction::DocumentSwitching};

  explicit TMoveToolInteractionBlock(std::shared_ptr<IUserInteraction> interaction)
      : FInteraction(std::move(interaction)) {
    FInteraction->Block(Blocked);
  }
  ~TMoveToolInteractionBlock() { FInteraction->Unblock(Blocked); }
  TMoveToolInteractionBlock(const TMoveToolInteractionBlock&) = delete;
  TMoveToolInteractionBlock& operator=(const TMoveToolInteractionBlock&) = delete;

private:
  std::shared_ptr<IUserInteraction> FInteraction;
};
