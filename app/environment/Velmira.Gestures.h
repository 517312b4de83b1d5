#pragma once
// The touch-gestures service. Qt hands the program no system gesture messages of its own
// accord, so there is no message filter to install: the service keeps the program-wide
// switch "GlobalDisableStylusGestures" and follows the main window's life, so that whatever
// reads the switch, and a filter where a platform needs one, sees one consistent state.

#include "app/environment/Velmira.Interfaces.Gestures.h"
#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"

#include <QPointer>
#include <QWidget>

#include <memory>

// The program-wide switch: while true, the stylus gestures are off.
bool GlobalDisableStylusGestures();

class TGestures : public IGestures {
public:
  using Inject = TInject<IMessenger>;
  explicit TGestures(std::shared_ptr<IMessenger> messenger);
  ~TGestures() override;

  void Initialize() override;
  void Release() override;

  // Whether the main window is being kept free of gestures, and which window that is.
  bool Disabled() const { return FDisabled; }
  QWidget* Handle() const { return FHandle; }

private:
  void MainFormInitialized();
  void MainFormReleasing();

  bool FDisabled = false;
  QPointer<QWidget> FHandle;
  std::shared_ptr<IMessenger> FMessenger;
  TMessageSubscriptions FMessageSubscriptions;
};

void RegisterGesturesTypes();
