#pragma once
// The preset manager window.

class IPresetManagerForm {
public:
  virtual ~IPresetManagerForm() = default;
  // Any thread; returns when the window has closed.
  virtual void Show() = 0;
};
