/*
 * Puts a wait for the FontsInit job in front of each question about the fonts. The questions go
 * through Ready, which returns the wrapped manager once the job has run, or at once when none was
 * started.
 */
#include "app/startup/Velmira.StartupFontsManager.h"

#include "document/fonts/Velmira.FontsManager.h"

TStartupFontsManager::TStartupFontsManager(std::shared_ptr<TStartupJobs> jobs)
    : TStartupFontsManager(std::move(jobs), std::make_unique<TFontsManager>()) {}

TStartupFontsManager::TStartupFontsManager(std::shared_ptr<TStartupJobs> jobs, std::unique_ptr<IFontsManager> fonts)
    : FJobs(std::move(jobs)), FFonts(std::move(fonts)) {}

IFontsManager& TStartupFontsManager::Ready() {
  FJobs->Wait(TStartupShutdownTask::FontsInit);
  return *FFonts;
}

// Must not go through Ready: called from the FontsInit job, it would wait for the very job it runs
// in.
void TStartupFontsManager::Initialize() { FFonts->Initialize(); }

int32_t TStartupFontsManager::Count() { return Ready().Count(); }

TFontsManagerFont TStartupFontsManager::GetFont(const QString& faceName) { return Ready().GetFont(faceName); }

TFontsManagerFont TStartupFontsManager::GetFont(int32_t index) { return Ready().GetFont(index); }

int32_t TStartupFontsManager::IndexOf(const QString& faceName) { return Ready().IndexOf(faceName); }
