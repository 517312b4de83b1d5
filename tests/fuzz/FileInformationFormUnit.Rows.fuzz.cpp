// Exif bytes as a document file holds them, read as the document reader reads them and turned
// into the file information rows: no fault, every value plain and within its length.

#include "ui/dialogs/models/FileInformationFormUnit.Rows.h"

#include <exiv2/error.hpp>
#include <exiv2/exif.hpp>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
  Exiv2::ExifData exif;
  try {
    Exiv2::ExifParser::decode(exif, data, uint32_t(size));
  } catch (const std::exception&) {
    return 0;
  }
  for (const TFileInformationRow& row : FileInformationRows(exif))
    if (row.Value.size() > MaxFileInformationValue || (!row.Header && row.Value.isEmpty()))
      std::abort();
  return 0;
}
