#pragma once
// The painter's foreground and background colours, which of them is active, and the clone
// mode that the clone brush and the colours palette share; and the colour dialog.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>

enum class TActiveColor : uint8_t { Foreground, Background };

class IColors {
public:
  virtual ~IColors() = default;
  // Section Colors: "Foreground", "Background" (RRGGBB) and "CloneMode". Sends nothing.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  virtual bool SaveSession(TSessionValues& values) = 0;
  virtual TColorRGB8 GetForegroundColor() = 0;
  virtual void SetForegroundColor(TColorRGB8 color) = 0;
  virtual TColorRGB8 GetBackgroundColor() = 0;
  virtual void SetBackgroundColor(TColorRGB8 color) = 0;
  virtual TColorRGB8 GetActiveColor() = 0;
  virtual void SetActiveColor(TColorRGB8 color) = 0;
  virtual TActiveColor GetActive() = 0;
  virtual void SetActive(TActiveColor active) = 0;
  virtual bool GetCloneMode() = 0;
  virtual void SetCloneMode(bool enabled) = 0;
  virtual void SwapColors() = 0;
  // Black foreground, white background.
  virtual void DefaultColors() = 0;
};

// A colour changed (one message for both colours).
class TColorsColorChanged : public TNotifyMessage {};
class TColorsActiveChanged : public TNotifyMessage {};
class TColorsCloneModeChanged : public TNotifyMessage {};

enum class TColorDialogOption : uint8_t { ShowAddColorSet };
using TColorDialogOptions = TZTKEnumSet<TColorDialogOption>;

class IColorDialog {
public:
  virtual ~IColorDialog() = default;
  // Lets the user choose a colour, from any thread; True when confirmed, color then holds it.
  virtual bool Show(const QString& caption, TColorRGB8& color, TColorDialogOptions options = {}) = 0;
};
