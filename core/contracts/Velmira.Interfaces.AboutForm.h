#pragma once
// The about window.

class IAboutForm {
public:
  virtual ~IAboutForm() = default;
  virtual void Show() = 0;
};
