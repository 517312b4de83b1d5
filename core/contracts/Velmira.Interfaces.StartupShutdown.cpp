#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <array>
#include <cstddef>

namespace {

// In value order.
constexpr std::array<const char*, 21> TaskNames{
    "PreInit",        "EnvironmentInit", "DefaultInit",       "PresetsInit",    "ZTKInit",
    "PluginInit",     "UserInterfaceInit", "SessionInit",     "ToolsInit",      "PaintCoreInit",
    "FontsInit",      "DevicesInit",     "PostInit",          "PluginRelease",  "DefaultRelease",
    "PresetsRelease", "SessionRelease",  "UserInterfaceRelease", "DevicesRelease", "PostRelease",
    "PreRelease"};

} // namespace

QString StartupShutdownTaskName(TStartupShutdownTask task) {
  const std::size_t index = static_cast<std::size_t>(task);
  // A value outside the enumeration (read from damaged data) is named by its number.
  return index < TaskNames.size() ? QString::fromLatin1(TaskNames[index]) : QString::number(index);
}

IStartupShutdownTask::~IStartupShutdownTask() = default;

IStartupShutdown::~IStartupShutdown() = default;
