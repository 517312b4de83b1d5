#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

IStartupShutdownTask::~IStartupShutdownTask() = default;

IStartupShutdown::~IStartupShutdown() = default;
