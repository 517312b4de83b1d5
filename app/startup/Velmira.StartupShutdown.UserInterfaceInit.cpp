/*
 * Brings up the user interface at start-up: the style first, then the cursors, palettes, document
 * frames, shortcuts and gestures. The steps share one RunStartupSteps call, so a failure in one
 * skips those after it. StyleTypeFromName turns the stored preference into a style and has a
 * result for values it does not know, so an odd preference does not stop the start.
 */
#include "app/startup/Velmira.StartupShutdown.UserInterfaceInit.h"

#include "app/startup/Velmira.StartupShutdown.Steps.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/controls/Velmira.CustomCursor.h"

// Compares the whole text with each name in turn: "dark" gives Dark, and "lightdark" gives
// LightDark because Light does not match a part of it. "Blue", an empty text or a value that is
// not text matches no row and reaches the last return.
TOVTFMXStyleType StyleTypeFromName(const TVariantValue &value) {
  if (value.IsText()) {
    // A new style needs a row here; without one its name gives Light.
    static const std::pair<const char16_t *, TOVTFMXStyleType> names[] = {
        {u"SystemDefault", TOVTFMXStyleType::SystemDefault},
        {u"Dark", TOVTFMXStyleType::Dark},
        {u"LightDark", TOVTFMXStyleType::LightDark},
        {u"DarkLight", TOVTFMXStyleType::DarkLight},
        {u"Light", TOVTFMXStyleType::Light}};
    for (const auto &[name, type] : names)
      if (value.AsText().compare(QStringView(name), Qt::CaseInsensitive) == 0)
        return type;
  }
  return TOVTFMXStyleType::Light;
}

TStartupShutdownUserInterfaceInitTask::TStartupShutdownUserInterfaceInitTask(
    std::shared_ptr<IMessenger> messenger, std::shared_ptr<IErrorHandler> errorHandler,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPalettes> palettes,
    std::shared_ptr<IFrames> frames, std::shared_ptr<ICustomCursor> customCursor,
    std::shared_ptr<IKeyboardShortcuts> keyboardShortcuts, std::shared_ptr<IGestures> gestures)
    : TStartupShutdownTaskBase(std::move(messenger), std::move(errorHandler), std::move(preferences)),
      FPalettes(std::move(palettes)), FFrames(std::move(frames)), FCustomCursor(std::move(customCursor)),
      FKeyboardShortcuts(std::move(keyboardShortcuts)), FGestures(std::move(gestures)) {}

TStartupShutdownTask TStartupShutdownUserInterfaceInitTask::Task() const {
  return TStartupShutdownTask::UserInterfaceInit;
}

void TStartupShutdownUserInterfaceInitTask::Execute() {
  RunStartupSteps(*FErrorHandler, TErrorCode::StartupUserInterfaceInit, [this] {
    UpdateStatus(QStringLiteral("Initializing Application"));
    // Set before the palettes and frames are initialised, so that they start under the chosen
    // style.
    SetStyleType(StyleTypeFromName(FPreferences->GetValue(TPreferencesEntry::Style)));
    InitializeInterfaceCursors(*FCustomCursor);
    FPalettes->Initialize();
    FFrames->Initialize();
    FKeyboardShortcuts->Initialize();
    FGestures->Initialize();
  });
}

void RegisterUserInterfaceInitTypes() {
  TTypesRegistry::Add<IStartupShutdownTask, TStartupShutdownUserInterfaceInitTask>(
      QStringLiteral("TStartupShutdownUserInterfaceInitTask"));
}
