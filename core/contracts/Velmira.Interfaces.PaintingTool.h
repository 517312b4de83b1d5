#pragma once
// The facet of the painting tools (brush, eraser, stamp).

class IPaintingTool {
public:
  virtual ~IPaintingTool() = default;
  // Whether a stroke is in progress.
  virtual bool GetIsPainting() const = 0;
};
