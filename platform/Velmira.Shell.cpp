/*
 * Answers false for an invalid address before the desktop services are asked at all.
 */
#include "platform/Velmira.Shell.h"

#include "core/Core.TypesRegistry.h"

#include <QDesktopServices>

bool TShell::OpenUrl(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

void RegisterShellTypes() { TTypesRegistry::Add<IShell, TShell>().AsSingleton(); }
