#pragma once
// The stamp tool's facet, enumerations and messages.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Core.PaintCore.CloneMode.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>

enum class TStampToolProfile : uint8_t { Soft, Hard, Square };

// The seven settings of the stamp's brush, as its option panel reads and writes them.
class IStampTool {
public:
  virtual ~IStampTool() = default;
  virtual TStampToolProfile GetProfile() const = 0;
  virtual void SetProfile(TStampToolProfile value) = 0;
  virtual uint16_t GetSize() const = 0;
  virtual void SetSize(uint16_t value) = 0;
  virtual bool GetSizePressure() const = 0;
  virtual void SetSizePressure(bool value) = 0;
  virtual uint8_t GetOpacity() const = 0;
  virtual void SetOpacity(uint8_t value) = 0;
  virtual bool GetOpacityPressure() const = 0;
  virtual void SetOpacityPressure(bool value) = 0;
  virtual uint8_t GetJitter() const = 0;
  virtual void SetJitter(uint8_t value) = 0;
  virtual TPaintCoreCloneMode GetMode() const = 0;
  virtual void SetMode(TPaintCoreCloneMode value) = 0;
};

// A stroke needed a clone source and had none valid, so it painted nothing.
class TStampToolCloneSourceInvalidMessage : public TNotifyMessage {};
// The stamp's settings changed outside its option panel (the resize gesture).
class TStampToolSettingsChangedMessage : public TNotifyMessage {};
