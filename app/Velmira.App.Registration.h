#pragma once
// The application shell's registrations in the types registry, called once at start after
// every layer below it.

// The services, the settings, the environment, the pen tablets and their calibration, the
// palettes' layouts, then the start-up and shut-down with their tasks in the order they run.
void RegisterAppTypes();
