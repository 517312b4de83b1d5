#pragma once
// The tip controls that the eraser and the stamp frames share: the profile (soft, hard or
// square, one of three pressed), the size and the opacity, each with a button that lets pen
// pressure control it, and the four custom shortcuts that step the size and the opacity.

#include "ui/controls/OVT.FMX.ImageList.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QButtonGroup;
class TOptionsRow;
class TOVTComboTrackBar;
class TOVTTransparentSpeedButton;
class QWidget;

// A tool's tip settings as the controls show them; the profile by its ordinal.
struct TTipValues {
  int Profile = 0;
  int Size = 20;
  bool SizePressure = true;
  int Opacity = 100;
  bool OpacityPressure = true;
};

// Writes into the frame's tool, reached each time; nothing without the tool.
struct TTipAccess {
  std::function<void(int profile)> SetProfile;
  std::function<void(int size)> SetSize;
  std::function<void(bool pressure)> SetSizePressure;
  std::function<void(int opacity)> SetOpacity;
  std::function<void(bool pressure)> SetOpacityPressure;
};

// The access to a tool with the shared tip settings (IEraserTool, IStampTool), reached through
// tool each time.
template <class TTool>
TTipAccess TipAccessOf(std::function<std::shared_ptr<TTool>()> tool) {
  using TProfile = decltype(std::declval<TTool&>().GetProfile());
  const auto write = [tool](auto setter) {
    return [tool, setter](auto value) {
      if (const auto found = tool())
        setter(*found, value);
    };
  };
  TTipAccess access;
  access.SetProfile = write([](TTool& t, int value) { t.SetProfile(TProfile(value)); });
  access.SetSize = write([](TTool& t, int value) { t.SetSize(uint16_t(value)); });
  access.SetSizePressure = write([](TTool& t, bool value) { t.SetSizePressure(value); });
  access.SetOpacity = write([](TTool& t, int value) { t.SetOpacity(uint8_t(value)); });
  access.SetOpacityPressure = write([](TTool& t, bool value) { t.SetOpacityPressure(value); });
  return access;
}

// The tip settings of such a tool.
template <class TTool>
TTipValues TipValuesOf(const TTool& tool) {
  return TTipValues{int(tool.GetProfile()), tool.GetSize(), tool.GetSizePressure(), tool.GetOpacity(),
                    tool.GetOpacityPressure()};
}

class TTipControls {
public:
  static constexpr int EditWidth = 48;

  // Appends the controls to row (Label1 to Separator3); the frame's update counter keeps their
  // handlers quiet while the frame writes into them, and is raised around every write.
  TTipControls(QWidget* frame, TOptionsRow& row, const std::function<QString(const QString&)>& text,
               const TOVTImageList& images, int32_t& updateCount, TTipAccess access);

  // Shows values, with the update counter raised by the caller.
  void Show(const TTipValues& values);
  // Steps the size or the opacity edit for the custom shortcut id when allowed; true when id is
  // one of the four.
  bool Shortcut(uint32_t id, bool allowed);

  TOVTTransparentSpeedButton* ProfileButton(int profile) const { return FProfileButtons[profile]; }
  TOVTComboTrackBar* SizeEdit() const { return FSizeEdit; }
  TOVTComboTrackBar* OpacityEdit() const { return FOpacityEdit; }
  TOVTTransparentSpeedButton* SizePressureBtn() const { return FSizePressureBtn; }
  TOVTTransparentSpeedButton* OpacityPressureBtn() const { return FOpacityPressureBtn; }

private:
  TOVTComboTrackBar* AddEdit(QWidget* frame, TOptionsRow& row, const QString& name, int minimum, int maximum);
  TOVTTransparentSpeedButton* AddPressureButton(QWidget* frame, TOptionsRow& row, const QString& name,
                                                const TOVTImageList& images);

  int32_t& FUpdateCount;
  TTipAccess FAccess;
  QButtonGroup* FProfileGroup = nullptr;
  TOVTTransparentSpeedButton* FProfileButtons[3] = {};
  TOVTComboTrackBar* FSizeEdit = nullptr;
  TOVTComboTrackBar* FOpacityEdit = nullptr;
  TOVTTransparentSpeedButton* FSizePressureBtn = nullptr;
  TOVTTransparentSpeedButton* FOpacityPressureBtn = nullptr;
};
