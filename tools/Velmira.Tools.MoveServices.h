#pragma once
// What the tools' move work classes use: the documents, the blocking of the interface, the
// quick info, the translations, the preferences (snapping, repaint rate) and the messenger
// that publishes the changes.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"

#include <memory>

struct TToolMoveServices {
  std::shared_ptr<IDocuments> Documents;
  std::shared_ptr<IUserInteraction> UserInteraction;
  std::shared_ptr<IQuickInfo> QuickInfo;
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<IPreferences> Preferences;
  std::shared_ptr<IMessenger> Messenger;
};
