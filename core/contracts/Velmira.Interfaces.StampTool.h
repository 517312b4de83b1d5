#pragma once
// Enumerations and messages of the stamp tool.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>

enum class TStampToolProfile : uint8_t { Soft, Hard, Square };

// A stroke needed a clone source and had none valid, so it painted nothing.
class TStampToolCloneSourceInvalidMessage : public TNotifyMessage {};
// The stamp's settings changed outside its option panel (the resize gesture).
class TStampToolSettingsChangedMessage : public TNotifyMessage {};
