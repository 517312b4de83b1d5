#pragma once
// The mouse button held down at this moment, outside any mouse event (the colour pickers'
// timers ask it).

#include <cstdint>

enum class TPressedMouseButton : uint8_t { Left, Right, Middle };

// True with the button when one is down: left before right before middle.
bool GetPressedMouseButton(TPressedMouseButton& button);
