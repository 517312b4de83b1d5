#pragma once
// Message boxes, shown modally on the main thread from any thread.

#include "engine/ZTK.EnumSet.h"

#include <QString>

#include <cstdint>

enum class TMsgDlgType : uint8_t { Warning, Error, Information, Confirmation, Custom };
enum class TMsgDlgBtn : uint8_t { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help, Close };
using TMsgDlgButtons = TZTKEnumSet<TMsgDlgBtn>;

class IDialogs {
public:
  virtual ~IDialogs() = default;
  // Answers the modal result of the button that closed the box.
  virtual int MessageBox(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
};
