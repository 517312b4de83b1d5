/*
 * Forwards the version queries to the build-information functions and keeps no state, so one
 * shared instance is enough; the name alone is a literal written here.
 */
#include "app/environment/Velmira.ProductInfo.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "core/Core.TypesRegistry.h"

QString TProductInfo::Name() { return QStringLiteral("Velmira"); }

int32_t TProductInfo::VersionMajor() { return GetVersionMajor(); }

int32_t TProductInfo::VersionMinor() { return GetVersionMinor(); }

int32_t TProductInfo::VersionRelease() { return GetVersionRelease(); }

QString TProductInfo::Version() { return GetVersion(); }

void RegisterProductInfoTypes() { TTypesRegistry::Add<IProductInfo, TProductInfo>().AsSingleton(); }
