#pragma once
// The progress display; every member may be called from a command's worker thread.

#include <QString>

#include <cstdint>

class IProgress {
public:
  virtual ~IProgress() = default;
  // Steps: 0 without measured progress, 100 for a percentage.
  virtual bool Show(const QString& text, int32_t steps) = 0;
  virtual bool Hide() = 0;
  virtual void Update(int32_t step) = 0;
  virtual void Step() = 0;
  virtual bool Visible() = 0;
};
