#pragma once
// The eraser tool's facet, enumerations and messages.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <cstdint>

enum class TEraserToolProfile : uint8_t { Soft, Hard, Square };

// The six settings of the eraser's brush, as its option panel reads and writes them.
class IEraserTool {
public:
  virtual ~IEraserTool() = default;
  virtual TEraserToolProfile GetProfile() const = 0;
  virtual void SetProfile(TEraserToolProfile value) = 0;
  virtual uint16_t GetSize() const = 0;
  virtual void SetSize(uint16_t value) = 0;
  virtual bool GetSizePressure() const = 0;
  virtual void SetSizePressure(bool value) = 0;
  virtual uint8_t GetOpacity() const = 0;
  virtual void SetOpacity(uint8_t value) = 0;
  virtual bool GetOpacityPressure() const = 0;
  virtual void SetOpacityPressure(bool value) = 0;
  virtual bool GetImpasto() const = 0;
  virtual void SetImpasto(bool value) = 0;
};

// The eraser's settings changed outside its option panel (the resize gesture).
class TEraserToolSettingsChangedMessage : public TNotifyMessage {};
