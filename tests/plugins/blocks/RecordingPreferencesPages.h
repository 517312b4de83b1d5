#pragma once
// The preferences window as the preferences-page block sees it, recording what the block asks:
// pages by name, each with a form handle, an area, the controls handed to it and its restart
// hints. The block's suite cannot link the window layer; the window's own pages are tested there.

#include "core/contracts/Velmira.Interfaces.PreferencesPlugin.h"

#include <QByteArray>
#include <QRect>

#include <map>
#include <memory>
#include <vector>

class TRecordingPreferencesPage : public IPreferencesPluginFrame {
public:
  intptr_t GetDlgMgrForm() override { return Form; }
  QRect GetClientRect() override { return ClientRect; }
  void AddControl(void* control) override { Controls.push_back(control); }
  void ShowRestartHint() override { ++RestartHints; }

  intptr_t Form = -1;
  QRect ClientRect;
  std::vector<void*> Controls;
  int RestartHints = 0;
};

class TRecordingPreferencesPlugin : public IPreferencesPlugin {
public:
  std::vector<std::shared_ptr<IPreferencesEntry>> CreateEntries(QObject*) override { return {}; }
  void ReleaseEntries() override { Pages.clear(); }
  std::shared_ptr<IPreferencesPluginFrame> GetFrame(const QByteArray& name) override {
    auto it = Pages.find(name);
    return it == Pages.end() ? nullptr : it->second;
  }

  std::map<QByteArray, std::shared_ptr<TRecordingPreferencesPage>> Pages;
};
