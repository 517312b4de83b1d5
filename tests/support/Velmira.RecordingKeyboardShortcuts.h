/*
 * Initialize and Release append their names to one list, so a test can check how often and in
 * which order they ran; the lookups answer -1 or an empty value whatever they are asked, and
 * SetShortcuts drops its argument.
 */
#pragma once
// An active shortcut set that only records what the start-up and shut-down ask of it.

#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"

#include <QStringList>

class TRecordingKeyboardShortcuts : public IKeyboardShortcuts {
public:
  void Initialize() override { FCalls.append(QStringLiteral("Initialize")); }
  void Release() override { FCalls.append(QStringLiteral("Release")); }
  int32_t FindShortcut(TShortCut) const override { return -1; }
  int32_t FindShortcutById(TKeyboardShortcutId) const override { return -1; }
  TKeyboardShortcut GetShortcut(int32_t) const override { return {}; }
  std::vector<TKeyboardShortcut> GetShortcuts() const override { return {}; }
  void SetShortcuts(const std::vector<TKeyboardShortcut>&) override {}
  QStringList Calls() const { return FCalls; }

private:
  QStringList FCalls;
};
