#pragma once
// The keyboard state as the window system reports it at the moment of asking.

#include "core/contracts/Velmira.Interfaces.KeyboardState.h"

class TKeyboardState : public IKeyboardState {
public:
  bool IsControlDown() override;
};

void RegisterKeyboardStateTypes();
