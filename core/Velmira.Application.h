#pragma once
// The application start: copies the types registry into the service container
// and builds it; holds the application state that the shell advances.

#include "core/Core.Container.h"
#include "core/Core.TypesRegistry.h"

#include <cstdint>

enum class TApplicationState : uint8_t { Initializing, Starting, Running, Stopping, Finalizing };

class TApplicationHelper {
public:
  // The program's container: the process-wide one, the same object on every call.
  static TContainer& Container();

  // The first step of the main block: registers the container itself, then RegisterTypes.
  static void Bootstrap();
  // Copies every registry item, in order, into the container, clears the registry and
  // builds the container; with an empty registry it does nothing of that.
  static void RegisterTypes();

  // The same two steps for a given container and registry.
  static void Bootstrap(TContainer& container, TTypesRegistry& registry);
  static void RegisterTypes(TContainer& container, TTypesRegistry& registry);

  // Safe to read from any thread.
  static TApplicationState GetState();
  static void SetState(TApplicationState state);
};
