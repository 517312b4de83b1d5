#pragma once
// The fonts service as the program sees it while the FontsInit task builds the font list
// beside the main thread: a question about the fonts waits until the list is there.

#include "app/startup/Velmira.StartupJobs.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"

#include <memory>

class TStartupFontsManager : public IFontsManager {
public:
  using Inject = TInject<TStartupJobs>;
  // Over the process's fonts manager.
  explicit TStartupFontsManager(std::shared_ptr<TStartupJobs> jobs);
  TStartupFontsManager(std::shared_ptr<TStartupJobs> jobs, std::unique_ptr<IFontsManager> fonts);

  // The FontsInit task's own call: builds the list without waiting for the task.
  void Initialize() override;
  int32_t Count() override;
  TFontsManagerFont GetFont(const QString& faceName) override;
  TFontsManagerFont GetFont(int32_t index) override;
  int32_t IndexOf(const QString& faceName) override;

private:
  IFontsManager& Ready();

  std::shared_ptr<TStartupJobs> FJobs;
  std::unique_ptr<IFontsManager> FFonts;
};
