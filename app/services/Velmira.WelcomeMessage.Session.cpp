/*
 * Assembles the welcome-message service from what the program knows about itself and registers it
 * with its session entry. The version and the update switch are read once, when the facts are
 * made; the key and the style are functions that look their value up at each call. Registration
 * only stores a factory, so file names, collaborators and facts are fetched when the service is
 * created.
 */
#include "app/services/Velmira.WelcomeMessage.Session.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QCoreApplication>

namespace {

QString WelcomeStyleName(TOVTFMXStyleType style) {
  switch (style) {
    case TOVTFMXStyleType::SystemDefault:
      return QStringLiteral("SystemDefault");
    case TOVTFMXStyleType::Dark:
      return QStringLiteral("Dark");
    case TOVTFMXStyleType::LightDark:
      return QStringLiteral("LightDark");
    case TOVTFMXStyleType::DarkLight:
      return QStringLiteral("DarkLight");
    case TOVTFMXStyleType::Light:
      break;
  }
  return QStringLiteral("Light");
}

bool StartedAfterUpdate() {
  const QStringList arguments = QCoreApplication::arguments();
  // Entry 0 is the program's path; std::min keeps the start inside an empty list.
  // "--UpdateInstalled", "/updateinstalled" and the bare word match, "UpdateInstalled=1" does not.
  return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                     [](QString argument) {
                       while (argument.startsWith(u'-') || argument.startsWith(u'/'))
                         argument.remove(0, 1);
                       return argument.compare(QLatin1String("UpdateInstalled"), Qt::CaseInsensitive) == 0;
                     });
}

}  // namespace

QString WelcomeMessagesKey(const IPreferences& preferences) {
  const TVariantValue key = preferences.GetValue(TPreferencesEntry::WelcomeMessagesKey);
  return key.IsText() ? key.AsText() : QString();
}

TWelcomeMessageFacts ProgramWelcomeMessageFacts(std::shared_ptr<IPreferences> preferences) {
  TWelcomeMessageFacts facts;
  // The lambda shares ownership of the preferences, which therefore live as long as the facts; the
  // pointer must not be null when the key is asked for.
  facts.Key = [preferences = std::move(preferences)] { return WelcomeMessagesKey(*preferences); };
  facts.Release = GetVersionRelease();
  facts.Build = GetVersionBuild();
  facts.Updated = StartedAfterUpdate();
  facts.ColorScheme = [] { return WelcomeStyleName(GetStyleType()); };
  return facts;
}

void RegisterWelcomeMessageTypes() {
  TTypesRegistry::Add(typeid(IWelcomeMessage), typeid(TWelcomeMessage), {}, [](TContainer& container) {
    // The hash is optional: without a registration the service receives a null pointer.
    const std::shared_ptr<IWelcomeMessagesHash> hash =
        container.HasService<IWelcomeMessagesHash>() ? container.Resolve<IWelcomeMessagesHash>() : nullptr;
    // The cast to the interface comes before the one to void, since a void pointer may only be
    // cast back to the type it was made from.
    return std::static_pointer_cast<void>(std::static_pointer_cast<IWelcomeMessage>(std::make_shared<TWelcomeMessage>(
        container.Resolve<IStandardResources>(), container.Resolve<IWelcomeMessageForm>(), hash,
        TWelcomeMessageFiles{GetUserMessagesFileName(), GetStandardMessagesFileName()},
        ProgramWelcomeMessageFacts(container.Resolve<IPreferences>()))));
  }).AsSingleton();
  TTypesRegistry::Add<ISessionEntry, TWelcomeMessageSession>(QStringLiteral("TWelcomeMessageSession"));
}
