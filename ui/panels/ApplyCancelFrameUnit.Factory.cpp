/*
 * Creates an apply/cancel frame inside a given parent, fits the parent's width to it and hooks up
 * the two handlers. The registration at the end makes the factory a singleton that the container
 * builds from the messenger and, where there are any, the palette images.
 */
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/CompactApplyCancelFrameUnit.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QWidget>

#include <cmath>

TApplyCancelFrameFactory::TApplyCancelFrameFactory(std::shared_ptr<IMessenger> messenger,
                                                   std::shared_ptr<IPaletteImages> images)
    : FMessenger(std::move(messenger)), FImages(std::move(images)) {}

void TApplyCancelFrameFactory::CreateAndAttachTo(QWidget* parent, TNotifyEvent onApply, TNotifyEvent onCancel) {
  if (parent == nullptr)
    return;
  // The frame is a child of parent, and Qt deletes it with parent. FImages may be null, and get()
  // then passes a null pointer.
  auto* frame = new TCompactApplyCancelFrame(FMessenger, FImages.get(), parent);
  // The size and the two handlers are reached through the interface, the rest through QWidget.
  auto* pair = dynamic_cast<IApplyCancelFrame*>(frame);
  if (pair == nullptr)
    return;
  // The layout keeps the pair's width whatever its design width was.
  parent->setFixedWidth(int(std::lround(pair->GetSize().width())));
  frame->move(0, 0);
  frame->show();
  pair->RegisterOnApply(std::move(onApply));
  pair->RegisterOnCancel(std::move(onCancel));
}

void RegisterApplyCancelFrameFactoryTypes() {
  // Unnamed: the frames look for the one factory of the interface.
  TTypesRegistry::Add(typeid(IApplyCancelFrameFactory), typeid(TApplyCancelFrameFactory), {},
                      [](TContainer& container) -> std::shared_ptr<void> {
                        // Held as a pointer to the interface before it becomes shared_ptr<void>:
                        // the void pointer then carries the interface's address, which is what a
                        // cast back to IApplyCancelFrameFactory needs.
                        std::shared_ptr<IApplyCancelFrameFactory> factory = std::make_shared<TApplyCancelFrameFactory>(
                            container.Resolve<IMessenger>(), OptionalFrameService<IPaletteImages>(container));
                        return factory;
                      })
      .AsSingleton();
}
