#pragma once
// How the preset windows' access services take what they need from the container: a service
// that is not registered is left out, and the window works without it (no translation, no
// colour dialog, default cursors).

#include "core/Core.Container.h"

#include <memory>

template <class T>
std::shared_ptr<T> PresetFormService(TContainer& container) {
  return container.HasService<T>() ? container.Resolve<T>() : nullptr;
}
