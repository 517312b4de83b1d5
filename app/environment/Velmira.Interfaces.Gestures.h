#pragma once
// The touch-gestures contract: keeps the system's stylus gestures away from the main window
// for the whole run.

class IGestures {
public:
  virtual ~IGestures();
  // Switches the stylus gestures off and starts following the main window.
  virtual void Initialize() = 0;
  // Stops following the main window and switches the stylus gestures on again.
  virtual void Release() = 0;
};
