#pragma once
// Loads an event file for playback: converts files of the older item format on the way, asks
// about recordings of another program version, refuses recordings that do not start by
// creating a document, and reports failures in message boxes.

#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/Core.Container.h"

#include <memory>

class TEventsLoader : public IEventsLoader {
public:
  using Inject = TInject<IDialogs, IProgress, ILocalization>;
  TEventsLoader(std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IProgress> progress,
                std::shared_ptr<ILocalization> localization);

  bool LoadFromFile(const QString& fileName, TEvents* events, int32_t& historyCount) override;

  // The window of items in which a recording must create its document; embedded presets,
  // which stand in front of the recorded items, do not count.
  static constexpr int32_t NewDocumentWindow = 10;
  // Whether one of the first items that are not presets creates a document.
  static bool StartsWithNewDocument(const TEvents& events);

private:
  QString Translate(const QString& text) const;
  bool ConfirmCreator(uint8_t creator);
  void ShowError(const QString& text);

  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
  QString FFileName;
  bool FProgressShown = false;
};
