#pragma once
// What the size dialogs read besides the document: the preferences (DefaultUnit,
// ResampleQuality), the translations, the questions and the current colours.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <memory>

struct TDocumentSizeFormServices {
  std::shared_ptr<IPreferences> Preferences;
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<IDialogs> Dialogs;
  std::shared_ptr<IColors> Colors;
};
