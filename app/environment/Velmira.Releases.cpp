/*
 * Builds a history of one release, whose label and folder both come from the short version: 1.0
 * would give the label "Velmira 1.0" and the folder "Velmira/1.0".
 */
#include "app/environment/Velmira.Releases.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "core/Core.TypesRegistry.h"

TVelmiraReleaseHistory TVelmiraReleases::History() {
  const QString version = GetShortVersion();
  TVelmiraReleaseHistory history;
  history.HomePath = GetHomePath();
  history.CachePath = GetCachePath();
  history.Releases.push_back({QStringLiteral("Velmira %1").arg(version), JoinPath(QStringLiteral("Velmira"), version)});
  return history;
}

void RegisterVelmiraReleasesTypes() { TTypesRegistry::Add<IVelmiraReleases, TVelmiraReleases>().AsSingleton(); }
