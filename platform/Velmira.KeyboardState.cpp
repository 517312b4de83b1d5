#include "platform/Velmira.KeyboardState.h"

#include "core/Core.TypesRegistry.h"

#include <QGuiApplication>

// Asks the window system rather than the last input event, so that a key held down before
// the command started counts.
bool TKeyboardState::IsControlDown() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void RegisterKeyboardStateTypes() { TTypesRegistry::Add<IKeyboardState, TKeyboardState>().AsSingleton(); }
