#pragma once
// The system information window.

class ISystemInformationForm {
public:
  virtual ~ISystemInformationForm() = default;
  virtual void Show() = 0;
};
