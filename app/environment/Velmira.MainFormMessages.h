#pragma once
// What the main window announces about its own life; the messages are part of its contract.

#include "core/contracts/Velmira.Interfaces.MainForm.h"
