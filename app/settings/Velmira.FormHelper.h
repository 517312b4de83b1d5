#pragma once
// How every window and frame of the program is prepared when it is made: its services are
// filled in from the container by an explicit inject step, the pop-up menus of its edit
// controls are translated, and its texts are translated in the context of its name.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <functional>

class QMenu;
class QWidget;

// Fills a window's service fields from the container.
using TInjectFields = std::function<void(TContainer& container)>;

class TFormHelper {
public:
  // Resolves the localisation once for all windows, runs `inject`, hooks the pop-up menus'
  // translation and translates the window's widget tree. A service the container cannot
  // give raises, and the window's creation fails with it. The window then joins the forms
  // registry.
  static void SetupForm(QWidget& form, TContainer& container, const TInjectFields& inject = {});
  // Centres the window on the main window (integer halves, truncating); nothing without one.
  static void CenterForm(QWidget& form);
  // The text in the window's context (the hash of its object name), then the global one.
  static QString _(const QWidget& form, const QString& text);
  static QString _(const QString& text, uint32_t source);
  // Preset names marked "!name!".
  static QString _P(const QString& text);
  // Enables or disables every top-level item of the menu but the separators.
  static void UpdatePopupMenuEntries(QMenu* menu, bool enabled);

  // The localisation the windows share; null before the first SetupForm.
  static std::shared_ptr<ILocalization> Localization();
  // Forgets it again, with the one the pop-up menus use (the end of the program, tests).
  static void Reset();
};
