// The program's entry point, and the version note that the system information reads from the
// program file.

#include "app/Velmira.Main.h"
#include "app/environment/Velmira.BuildString.h"

#include <array>
#include <cstdint>

namespace {

// The four numbers after the hyphen of the build string "YYMMDD-major.minor.release.build".
constexpr std::array<uint16_t, 4> BuildVersion() {
  std::array<uint16_t, 4> parts{};
  std::size_t at = 0;
  while (VelmiraBuildString[at] != '-' && VelmiraBuildString[at] != '\0')
    ++at;
  for (std::size_t part = 0; part < parts.size() && VelmiraBuildString[at] != '\0'; ++part) {
    ++at;
    uint32_t value = 0;
    while (VelmiraBuildString[at] >= '0' && VelmiraBuildString[at] <= '9')
      value = value * 10 + uint32_t(VelmiraBuildString[at++] - '0');
    parts[part] = uint16_t(value);
  }
  return parts;
}

// An ELF note: name size, description size, type, "Velmira" padded to eight bytes, then the
// four version numbers.
struct TVersionNote {
  uint32_t NameSize = 8;
  uint32_t DescriptionSize = 8;
  uint32_t Type = 1;
  char Name[8] = {'V', 'e', 'l', 'm', 'i', 'r', 'a', '\0'};
  std::array<uint16_t, 4> Version = BuildVersion();
};

[[gnu::used, gnu::section(".note.velmira.version"), gnu::aligned(4)]] const TVersionNote VersionNote{};

} // namespace

int main(int argc, char** argv) { return VelmiraMain(argc, argv); }
