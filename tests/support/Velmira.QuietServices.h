#pragma once
// Services that do nothing, for programs that run commands without a user interface: a
// progress display that shows nothing and a tool registry without tools.

#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <memory>
#include <vector>

class TQuietProgress : public IProgress {
public:
  bool Show(const QString&, int32_t) override { return true; }
  bool Hide() override { return true; }
  void Update(int32_t) override {}
  void Step() override {}
  bool Visible() override { return false; }
};

class TNoTools : public ITools {
public:
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  void SetActive(TToolName) override {}
  std::shared_ptr<ITool> GetActive() const override { return nullptr; }
  std::shared_ptr<ITool> GetTool(TToolName) const override { return nullptr; }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {}; }
};
