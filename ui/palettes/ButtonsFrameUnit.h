#pragma once
// The button bar: new, open and save document; cut, copy and paste; undo and redo. Each button
// runs the main window's menu command of the same action by its class name, so the bar
// behaves exactly as the menu does. A button whose command is not registered is disabled;
// beyond that the bar decides nothing.

#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

#include <array>

class IMenuCommandFactory;
class TOVTTransparentSpeedButton;

class TButtonsFrame : public TPaletteFrame {
  Q_OBJECT

public:
  struct TButton {
    const char* Name;
    int ImageIndex;
    const char* MenuCommand;
  };
  // Left to right; a separator follows the third and the sixth.
  static const std::array<TButton, 8> Buttons;
  static constexpr QSize FixedSize{210, 30};

  explicit TButtonsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TButtonsFrame() override;

  // "Button Bar": the bar shows no title of its own.
  QString GetTitle() const override;
  TOVTTransparentSpeedButton* Button(int index) const { return FButtons[size_t(index)]; }

private:
  std::array<TOVTTransparentSpeedButton*, 8> FButtons{};
  std::shared_ptr<IMenuCommandFactory> FMenuCommandFactory;
};

// The button bar offers nothing beyond being there.
class IButtonsFrame {
public:
  virtual ~IButtonsFrame() = default;
};

class TButtonsFrameAccess : public IButtonsFrame {};

using TButtonsFrameBlockablePalette = TFrameBlockablePalette<TButtonsFrame>;

void RegisterButtonsFrameTypes();
