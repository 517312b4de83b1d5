#pragma once
// A menu item as the menu commands drive it; the main window adapts its own menu entries.

#include <cstdint>
#include <functional>

// Static: the item keeps the shortcut it was given; Dynamic: it follows the user's shortcut set.
enum class TShortCutMode : uint8_t { Static, Dynamic };

class IMenuItem {
public:
  virtual ~IMenuItem() = default;
  virtual void SetOnClick(std::function<void()> handler) = 0;
  virtual void SetVisible(bool value) = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual void SetShortCutMode(TShortCutMode mode) = 0;
};
