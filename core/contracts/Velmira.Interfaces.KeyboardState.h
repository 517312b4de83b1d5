#pragma once
// The keyboard's state at the moment of asking, independent of any event being handled.

class IKeyboardState {
public:
  virtual ~IKeyboardState() = default;
  // Whether a Control key is held down now.
  virtual bool IsControlDown() = 0;
};
