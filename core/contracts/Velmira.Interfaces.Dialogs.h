#pragma once
// Message boxes, shown modally on the main thread from any thread.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/base/ZTK.EnumSet.h"

#include <QString>

#include <cstdint>

// The platform's dialog types and buttons.
enum class TMsgDlgType : uint8_t { Warning, Error, Information, Confirmation, Custom };
enum class TMsgDlgBtn : uint8_t { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help, Close };
using TMsgDlgButtons = TZTKEnumSet<TMsgDlgBtn>;

// The control framework's own dialog types and buttons (ui/controls/OVT.FMX.DialogTypes.h),
// which the windows and the shell use.
enum class TOVTMsgDlgType : uint8_t;
class TOVTMsgDlgButtons;

class IDialogs {
public:
  virtual ~IDialogs() = default;
  // Answers the modal result of the button that closed the box.
  virtual int MessageBox(const QString& message, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
  virtual int MessageBox(const QString& message, TOVTMsgDlgType type, const TOVTMsgDlgButtons& buttons) = 0;
  // A message the user can switch off for good: while the Boolean preference is False it
  // answers 0 without showing anything. Ticking "Do not show again" and closing with OK,
  // Ignore, Yes, Continue, All or YesToAll stores False into it.
  virtual int MessageBox(const QString& message, TOVTMsgDlgType type, const TOVTMsgDlgButtons& buttons,
                         TPreferencesEntry preference) = 0;
  // The same with details shown in a framed panel of their own.
  virtual int NotificationBox(const QString& message, const QString& details, TMsgDlgType type,
                              TMsgDlgButtons buttons) = 0;
  virtual int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                              const TOVTMsgDlgButtons& buttons) = 0;
  virtual int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                              const TOVTMsgDlgButtons& buttons, TPreferencesEntry preference) = 0;
  // The check box starts as doNotShowAgain says and writes its state back, whatever the answer.
  virtual int NotificationBox(const QString& message, const QString& details, TOVTMsgDlgType type,
                              const TOVTMsgDlgButtons& buttons, bool& doNotShowAgain) = 0;
  // The same with the platform's type and buttons, for callers below the control framework.
  virtual int NotificationBox(const QString& message, const QString& details, TMsgDlgType type,
                              TMsgDlgButtons buttons, bool& doNotShowAgain) = 0;
  // A one-line input; True when confirmed, value then holds the text (unchanged otherwise).
  virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
  // The platform's folder chooser starting at value; True when a folder was chosen.
  virtual bool SelectDirectory(const QString& caption, QString& value) = 0;
};
