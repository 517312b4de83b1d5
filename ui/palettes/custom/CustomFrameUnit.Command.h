#pragma once
// One command of a custom palette at run time: it builds the control the palette shows, keeps
// it at the palette's size and carries the command out when the control is clicked.

#include "core/contracts/Velmira.Interfaces.CustomPalettes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

enum class TCommandControlSize : uint8_t { Default, Big };

// "Default" or "Big".
QString CommandControlSizeToString(TCommandControlSize size);
// The size whose name is text in any letter case; defaultSize for any other text.
TCommandControlSize StringToCommandControlSize(const QString& text, TCommandControlSize defaultSize);

class TCustomFrameCommand {
public:
  virtual ~TCustomFrameCommand();
  TCustomFrameCommand(const TCustomFrameCommand&) = delete;
  TCustomFrameCommand& operator=(const TCustomFrameCommand&) = delete;

  // Takes the command's action and value and builds the control.
  void Initialize(TCommandControlSize size, const TCustomPaletteCommand& command);
  void SetSize(TCommandControlSize size);

  TCustomPaletteAction Action() const { return FAction; }
  const QString& Value() const { return FValue; }
  TCommandControlSize Size() const { return FSize; }
  // Owned by the command until the palette's layout takes it into the frame; freed with the
  // command either way.
  QWidget* Control() const { return FControl; }
  QString Caption() const { return GetCaption(); }

protected:
  TCustomFrameCommand() = default;

  virtual QString GetCaption() const = 0;
  virtual QWidget* CreateControl() = 0;
  virtual void UpdateControl() = 0;

private:
  TCustomPaletteAction FAction = TCustomPaletteAction::None;
  QString FValue;
  QPointer<QWidget> FControl;
  TCommandControlSize FSize = TCommandControlSize::Default;
};
