#pragma once
// Builds the apply/cancel pair into a layout of an option frame: the layout takes the pair's
// width, the pair sits at its top left, and its buttons call the given handlers.

#include "core/Core.Container.h"
#include "ui/panels/ApplyCancelFrameUnit.h"

#include <memory>

class IMessenger;
class IPaletteImages;
class QWidget;

class IApplyCancelFrameFactory {
public:
  virtual ~IApplyCancelFrameFactory() = default;
  // Nothing without a parent. The pair lives as long as parent.
  virtual void CreateAndAttachTo(QWidget* parent, TNotifyEvent onApply, TNotifyEvent onCancel) = 0;
};

class TApplyCancelFrameFactory : public IApplyCancelFrameFactory {
public:
  // images: the buttons' icons; none without them.
  TApplyCancelFrameFactory(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IPaletteImages> images);

  void CreateAndAttachTo(QWidget* parent, TNotifyEvent onApply, TNotifyEvent onCancel) override;

private:
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IPaletteImages> FImages;
};

// Registers TApplyCancelFrameFactory for IApplyCancelFrameFactory, one instance.
void RegisterApplyCancelFrameFactoryTypes();
