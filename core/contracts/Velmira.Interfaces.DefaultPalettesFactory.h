#pragma once
// The built-in frames of the palettes registry: the bars at the window's edges and the
// palettes, each made by its class's virtual constructor.

#include <QString>

#include <memory>
#include <vector>

class TOVTDockFrame;

// One built-in frame class, registered by the module that defines it.
class IDockFrameClass {
public:
  virtual ~IDockFrameClass() = default;
  // The frame's class name, such as "TLayersFrame".
  virtual QString ClassName() const = 0;
  // A new frame without owner.
  virtual std::unique_ptr<TOVTDockFrame> Create() = 0;
};

class IDefaultPalettesFactory {
public:
  virtual ~IDefaultPalettesFactory() = default;
  // New frames, in the registry's order; the caller owns them.
  virtual std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() = 0;
};
