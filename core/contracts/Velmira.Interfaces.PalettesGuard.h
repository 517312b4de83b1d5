#pragma once
// Keeps floating palette windows from covering a modal window while the application is blocked.

class IPalettesGuard {
public:
  virtual ~IPalettesGuard() = default;
  // Visible floating palette windows stop staying on top and are remembered.
  virtual void SendToBack() = 0;
  // The remembered windows stay on top again and are forgotten.
  virtual void BringToFront() = 0;
};
