#pragma once
// The colours service: foreground, background, the active one and the clone mode. Each change
// is announced through the messenger; the state lives in section Colors of the session.
// Main thread.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"

#include <memory>

// Six upper-case hexadecimal digits RRGGBB.
QString ColorToHex(TColorRGB8 color);
// Exactly six hexadecimal digits RRGGBB; false (color unchanged) otherwise.
bool HexToColor(const QString& text, TColorRGB8& color);

class TColors : public IColors {
public:
  using Inject = TInject<IMessenger>;

  explicit TColors(std::shared_ptr<IMessenger> messenger);

  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  TColorRGB8 GetForegroundColor() override { return FForegroundColor; }
  void SetForegroundColor(TColorRGB8 color) override;
  TColorRGB8 GetBackgroundColor() override { return FBackgroundColor; }
  void SetBackgroundColor(TColorRGB8 color) override;
  TColorRGB8 GetActiveColor() override;
  void SetActiveColor(TColorRGB8 color) override;
  TActiveColor GetActive() override { return FActive; }
  void SetActive(TActiveColor active) override;
  bool GetCloneMode() override { return FCloneMode; }
  void SetCloneMode(bool enabled) override;
  // Sends TColorsColorChanged even when both are equal.
  void SwapColors() override;
  void DefaultColors() override;

private:
  TColorRGB8 FForegroundColor{0, 0, 0};
  TColorRGB8 FBackgroundColor{255, 255, 255};
  TActiveColor FActive = TActiveColor::Foreground;
  bool FCloneMode = false;
  std::shared_ptr<IMessenger> FMessenger;
};

void RegisterColorsTypes();
