#pragma once
// Registers the four preset items under their keys, 3000 to 3003.

void RegisterPresetEventsItems();
