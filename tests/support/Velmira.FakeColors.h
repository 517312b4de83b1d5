/*
 * Holds two colours and a selector in public fields that a test can set or read directly, without
 * a lock. The active colour is not stored apart: its getter and setter go through the selector to
 * one of the two fields.
 */
#pragma once
// The painter's colours for tests: plain fields, no session, no messages.

#include "core/contracts/Velmira.Interfaces.Colors.h"

#include <utility>

class TFakeColors : public IColors {
public:
  TColorRGB8 Foreground{0, 0, 0};
  TColorRGB8 Background{255, 255, 255};
  TActiveColor Active = TActiveColor::Foreground;
  bool CloneMode = false;

  // Answers success without touching the session or the fields, so values a test set beforehand
  // survive.
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  TColorRGB8 GetForegroundColor() override { return Foreground; }
  void SetForegroundColor(TColorRGB8 color) override { Foreground = color; }
  TColorRGB8 GetBackgroundColor() override { return Background; }
  void SetBackgroundColor(TColorRGB8 color) override { Background = color; }
  TColorRGB8 GetActiveColor() override { return Active == TActiveColor::Foreground ? Foreground : Background; }
  void SetActiveColor(TColorRGB8 color) override {
    (Active == TActiveColor::Foreground ? Foreground : Background) = color;
  }
  TActiveColor GetActive() override { return Active; }
  void SetActive(TActiveColor active) override { Active = active; }
  bool GetCloneMode() override { return CloneMode; }
  void SetCloneMode(bool enabled) override { CloneMode = enabled; }
  // Leaves Active as it is: with black in front, white behind and the foreground active,
  // GetActiveColor answers white afterwards.
  void SwapColors() override { std::swap(Foreground, Background); }
  void DefaultColors() override {
    Foreground = {0, 0, 0};
    Background = {255, 255, 255};
  }
};
