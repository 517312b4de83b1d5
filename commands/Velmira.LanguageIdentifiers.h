#pragma once
// Windows language identifiers, which language files and plug-ins carry, and the locales they
// stand for.

#include <QLocale>

#include <cstdint>

// The locale of the identifier; the C locale for one the table does not know.
QLocale LocaleOfLanguageIdentifier(int32_t identifier);
