#pragma once
// What the preset boxes of the palettes ask of the preset manager: the preset menu of a kind,
// the remembered look and size of a kind's drop-down, and offering a kind's selection as a
// command of a custom palette. The looks and sizes are kept in the session.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QSize>
#include <QSizeF>

#include <cstdint>

class QWidget;

enum class TPresetManagerSelector : uint8_t { Captured, Paper, Imagestamp, Gradient, CustomShape, Category, Variant };

class IPresetManagerSelectorHelper {
public:
  virtual ~IPresetManagerSelectorHelper() = default;
  // Restore and keep the looks and sizes in a session section's pairs; nothing without them.
  // Both answer true.
  virtual bool LoadSession(const TSessionValues* values) = 0;
  virtual bool SaveSession(TSessionValues* values) = 0;
  // Unless a tool is in use, the kind's preset menu at the mouse position, for the control.
  virtual void ShowPopupMenu(QWidget* control, TPresetManagerSelector selector) = 0;
  // The drop-down's view style, as the ordinal of the preset view's style.
  virtual int32_t GetStyle(TPresetManagerSelector selector) = 0;
  virtual void SetStyle(TPresetManagerSelector selector, int32_t style) = 0;
  virtual QSizeF GetSize(TPresetManagerSelector selector) = 0;
  virtual void SetSize(TPresetManagerSelector selector, const QSizeF& size) = 0;
  virtual QSize GetMinSize(TPresetManagerSelector selector) = 0;
  // Unless a tool is in use, offers a command that selects a preset of the kind to a custom
  // palette.
  virtual void AsCommand(TPresetManagerSelector selector) = 0;
};
