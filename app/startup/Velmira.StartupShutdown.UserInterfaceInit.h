#pragma once
// The start-up task UserInterfaceInit: applies the Style preference and prepares the cursors, label scrubbing,
// palettes, document frames, keyboard shortcuts and touch gestures.

#include "app/environment/Velmira.Interfaces.Gestures.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/Core.Container.h"
#include "core/Velmira.StartupShutdown.Task.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "ui/mainwindow/Velmira.Interfaces.Frames.h"

#include "ui/controls/OVT.FMX.Styles.h"

class TVariantValue;

// The style a Style preference names (any letter case); anything else gives Light.
TOVTFMXStyleType StyleTypeFromName(const TVariantValue &value);

class TStartupShutdownUserInterfaceInitTask : public TStartupShutdownTaskBase {
public:
  using Inject = TInject<IMessenger, IErrorHandler, IPreferences, IPalettes, IFrames,
                         ICustomCursor, IKeyboardShortcuts, IGestures>;
  TStartupShutdownUserInterfaceInitTask(
      std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
      std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPalettes> palettes,
      std::shared_ptr<IFrames> frames, std::shared_ptr<ICustomCursor> customCursor,
      std::shared_ptr<IKeyboardShortcuts> keyboardShortcuts, std::shared_ptr<IGestures> gestures);

  TStartupShutdownTask Task() const override;
  // Sends "Initializing Application"; a failure is reported as StartupUserInterfaceInit and ends the process.
  void Execute() override;

private:
  std::shared_ptr<IPalettes> FPalettes;
  std::shared_ptr<IFrames> FFrames;
  std::shared_ptr<ICustomCursor> FCustomCursor;
  std::shared_ptr<IKeyboardShortcuts> FKeyboardShortcuts;
  std::shared_ptr<IGestures> FGestures;
};

// Registers the task as IStartupShutdownTask under "TStartupShutdownUserInterfaceInitTask".
void RegisterUserInterfaceInitTypes();
