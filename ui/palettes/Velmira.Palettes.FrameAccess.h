#pragma once
// How the rest of the program reaches a palette frame that the registry owns: one process-wide
// reference to the living frame of each class, adapters registered in the types registry that
// forward to it and do nothing while there is none, and the frame class through which the
// default palettes factory makes the frame.

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.DefaultPalettesFactory.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "ui/controls/OVT.FMX.DockFrame.h"

#include <QString>

#include <memory>

// The living frame of a class; main thread only.
template <class TFrame>
class TLiveFrame {
public:
  static TFrame* Get() { return FFrame; }
  static void Set(TFrame* frame) { FFrame = frame; }
  // Forgets the frame only when it is the one held.
  static void Clear(TFrame* frame) {
    if (FFrame == frame)
      FFrame = nullptr;
  }

private:
  static inline TFrame* FFrame = nullptr;
};

// Blocks and unblocks the living frame.
template <class TFrame>
class TFrameBlockablePalette : public IBlockablePalette {
public:
  void BlockPalette(const TBlockExceptions&) override {
    if (TFrame* frame = TLiveFrame<TFrame>::Get())
      frame->BlockPalette();
  }
  void UnblockPalette() override {
    if (TFrame* frame = TLiveFrame<TFrame>::Get())
      frame->UnblockPalette();
  }
};

// Makes frames of one class with the container's services.
template <class TFrame>
class TPaletteFrameClass : public IDockFrameClass {
public:
  TPaletteFrameClass(TContainer& container, QString className)
      : FContainer(container), FClassName(std::move(className)) {}
  QString ClassName() const override { return FClassName; }
  std::unique_ptr<TOVTDockFrame> Create() override { return std::make_unique<TFrame>(FContainer); }

private:
  TContainer& FContainer;
  QString FClassName;
};

// Registers the frame class under its class name.
template <class TFrame>
void RegisterPaletteFrameClass(const QString& className) {
  TTypesRegistry::Add(typeid(IDockFrameClass), typeid(TPaletteFrameClass<TFrame>), className,
                      [className](TContainer& container) -> std::shared_ptr<void> {
                        std::shared_ptr<IDockFrameClass> frameClass =
                            std::make_shared<TPaletteFrameClass<TFrame>>(container, className);
                        return frameClass;
                      });
}

// Registers the frame class under its class name, and the blockable adapter under blockableName.
template <class TFrame>
void RegisterPaletteFrame(const QString& className, const QString& blockableName) {
  RegisterPaletteFrameClass<TFrame>(className);
  TTypesRegistry::Add<IBlockablePalette, TFrameBlockablePalette<TFrame>>(blockableName);
}
