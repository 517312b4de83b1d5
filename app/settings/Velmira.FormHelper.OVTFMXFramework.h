#pragma once
// Translates the context menus that the control framework's edit controls make, in the
// global context, in the user's language.

#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <memory>

class QMenu;

// Keeps the first localisation given and installs the framework's pop-up hook once.
void InstallPopupMenuTranslation(std::shared_ptr<ILocalization> localization);
// Forgets the localisation kept, so that the next one given is kept (the end of the program, tests).
void ResetPopupMenuTranslation();
// The hook: translates the menu's tree with context 0.
void OnCreatePopupMenu(QMenu* menu);
