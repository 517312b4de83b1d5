#pragma once
// What the main window announces about its own life: it has finished initialising, and it
// is about to release its services before the shut-down tasks run.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

class TMainFormInitializedMessage : public TNotifyMessage {};

class TMainFormReleasingMessage : public TNotifyMessage {};
