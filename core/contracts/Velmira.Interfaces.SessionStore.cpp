#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <array>

namespace {
constexpr std::array<const char*, 10> SectionNames{"MRU",     "Colors",   "Tools",          "Palettes", "ProductUpdate",
                                                   "Presets", "Messages", "PalettesLayout", "Stylus",   "Windows"};
}

QString SessionSectionName(TSessionSection section) {
  return QString::fromLatin1(SectionNames.at(static_cast<size_t>(section)));
}

ISessionStore::~ISessionStore() = default;
ISessionEntry::~ISessionEntry() = default;
