#pragma once
// Whether a recorded filter run's settings block may be handed to the filter plug-in, which
// reads it as its own settings record.

#include <QByteArray>

#include <cstdint>

class IFilterSettingsCheck {
public:
  virtual ~IFilterSettingsCheck() = default;
  // True when a filter of that name is installed and takes a settings block of that many bytes.
  virtual bool Accepts(const QByteArray& filterName, int64_t size) = 0;
};
