#pragma once
// Enumerations of the product updater: the update channels.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TProductUpdaterChannel : uint8_t { Release, Prerelease, Beta, Nightly };
