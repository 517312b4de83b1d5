#include "files/vmd/Core.VMD.Reader.Version4.Compatibility.h"

#include <algorithm>

bool TReaderVersion4Compatibility::CheckHeader() {
  uint8_t bytes[TVMDFileHeader5::ByteSize];
  if (!ReadVMDHeaderBytes(FStream, bytes))
    return false;
  // Version 4 stores the height first; the rest of the reader expects the version-5 order.
  std::swap_ranges(bytes + 4, bytes + 8, bytes + 8);
  FHeader = TVMDFileHeader5::Parse(bytes);
  return FHeader.HasID && FHeader.Version == 4 && FHeader.Reserved == VMDCompatibilityMarker &&
         FHeader.ColorMode <= 3;
}
