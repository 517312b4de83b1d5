#pragma once
// Enumerations of the product updater: the update channels.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <QString>

#include <cstdint>
#include <optional>

enum class TProductUpdaterChannel : uint8_t { Release, Prerelease, Beta, Nightly };

constexpr int ProductUpdaterChannelCount = static_cast<int>(TProductUpdaterChannel::Nightly) + 1;

// "Release", "Prerelease", "Beta", "Nightly": the value's name as the preferences store it.
QString ProductUpdaterChannelName(TProductUpdaterChannel channel);
// The channel whose name the text is, exactly; none for any other text.
std::optional<TProductUpdaterChannel> ProductUpdaterChannelFromName(const QString& text);
// The channel a preference value names, without regard to case; defaultChannel for an empty
// value, a value of another kind or a text that names no channel.
TProductUpdaterChannel ValueAsUpdaterChannelDef(const TVariantValue& value, TProductUpdaterChannel defaultChannel);
