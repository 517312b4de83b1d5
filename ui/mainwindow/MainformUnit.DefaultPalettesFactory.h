#pragma once
// The built-in frames of the palettes registry, in the registry's order: the buttons,
// options and tools bars, then the palettes. Each frame class registers itself as an
// IDockFrameClass; the factory makes those that exist, in this order.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.DefaultPalettesFactory.h"

#include <QStringList>

class TDefaultPalettesFactory : public IDefaultPalettesFactory {
public:
  // The frame classes, in the order the registry receives their frames.
  static const QStringList FrameOrder;

  using Inject = TInject<TAll<IDockFrameClass>>;
  explicit TDefaultPalettesFactory(std::vector<std::shared_ptr<IDockFrameClass>> frameClasses);

  // A construction failure reaches the caller; the frames made before it are freed.
  std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() override;

private:
  std::vector<std::shared_ptr<IDockFrameClass>> FFrameClasses;
};

void RegisterDefaultPalettesFactoryTypes();
