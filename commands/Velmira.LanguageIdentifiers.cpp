/*
 * Turns a Windows language identifier into a Qt locale by scanning a fixed table from the front
 * for an exact match.
 */
#include "commands/Velmira.LanguageIdentifiers.h"

#include <array>

namespace {

// One row of the table. Identifier holds the primary language in its low ten bits and the region
// above them: 3079 is 3 * 1024 + 7, German (7) in Austria.
struct TLanguageIdentifier {
  int32_t Identifier;
  QLocale::Language Language;
  QLocale::Territory Territory;
};

// The languages the program ships or may ship translations for, German in each of its regions.
constexpr std::array<TLanguageIdentifier, 18> LanguageIdentifiers{{
    {1031, QLocale::German, QLocale::Germany},
    {2055, QLocale::German, QLocale::Switzerland},
    {3079, QLocale::German, QLocale::Austria},
    {4103, QLocale::German, QLocale::Luxembourg},
    {5127, QLocale::German, QLocale::Liechtenstein},
    {1033, QLocale::English, QLocale::UnitedStates},
    {2057, QLocale::English, QLocale::UnitedKingdom},
    {1036, QLocale::French, QLocale::France},
    {1040, QLocale::Italian, QLocale::Italy},
    {3082, QLocale::Spanish, QLocale::Spain},
    {1043, QLocale::Dutch, QLocale::Netherlands},
    {1046, QLocale::Portuguese, QLocale::Brazil},
    {1045, QLocale::Polish, QLocale::Poland},
    {1049, QLocale::Russian, QLocale::Russia},
    {1041, QLocale::Japanese, QLocale::Japan},
    {1042, QLocale::Korean, QLocale::SouthKorea},
    {2052, QLocale::Chinese, QLocale::China},
    {1028, QLocale::Chinese, QLocale::Taiwan},
}};

}  // namespace

QLocale LocaleOfLanguageIdentifier(int32_t identifier) {
  for (const TLanguageIdentifier& entry : LanguageIdentifiers)
    if (entry.Identifier == identifier) return QLocale(entry.Language, entry.Territory);
  // There is no fallback by language: a bare 7 carries no region, equals no row and gets the C
  // locale, not German.
  return QLocale::c();
}
