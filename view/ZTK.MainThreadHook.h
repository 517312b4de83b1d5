#pragma once
// Connects the main-thread call queue to Qt's event loop: a post from any thread schedules
// one drain on the application's thread, so synchronised calls run between events.

// Installs the wake-up hook; call on the main thread once the application object exists.
void ConnectMainThreadQueue();
// Removes the hook; calls posted afterwards wait for an explicit drain.
void DisconnectMainThreadQueue();
