#pragma once
// Blocking of user interaction while a command or a tool gesture runs. Each member is counted;
// the main window is blocked while Application's count is above zero.

#include "engine/ZTK.EnumSet.h"

#include <cstdint>

enum class TInteraction : uint8_t { MainMenu, Palettes, DocumentSwitching, Application };
using TInteractions = TZTKEnumSet<TInteraction>;

class IUserInteraction {
public:
  virtual ~IUserInteraction() = default;
  virtual void Block(TInteractions interactions) = 0;
  virtual void Unblock(TInteractions interactions) = 0;
  virtual bool IsBlocked(TInteraction interaction) = 0;
};
