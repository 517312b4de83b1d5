#pragma once
// Registers the recording services: the loader and saver of event files, the player, and the
// executors that replay recorded commands and presets.

void RegisterRecordingTypes();
