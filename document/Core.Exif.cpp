/*
 * Fills in the tags the program sets itself: fixed ones at construction, dates and resolution on
 * each Update. Other tags in the Exif data stay as they are.
 */
#include "document/Core.Exif.h"

#include "engine/ZTK.Document.h"

#include <algorithm>

namespace {

// The date layout of the Exif standard.
const QString ExifDateFormat = QStringLiteral("yyyy:MM:dd HH:mm:ss");

// The 16-bit type matters: exiv2 chooses the stored Exif type from the C++ type assigned, and
// these tags are of type SHORT.
constexpr uint16_t TopLeft = 1;
constexpr uint16_t SRGB = 1;
constexpr uint16_t Inches = 2;

}  // namespace

TExif::TExif(TZTKDocument& document, const QString& software) : FDocument(document) {
  SetSoftware(software);
  FExifData["Exif.Image.Orientation"] = TopLeft;
  FExifData["Exif.Photo.ColorSpace"] = SRGB;
}

void TExif::SetSoftware(const QString& software) {
  FExifData["Exif.Image.Software"] = software.toStdString();
}

void TExif::Update(const QString& software) {
  Update(software, QDateTime::currentDateTime());
}

void TExif::Update(const QString& software, const QDateTime& now) {
  // Formatted once, so the date tags written by one call agree.
  const std::string stamp = now.toString(ExifDateFormat).toStdString();
  if (!software.isEmpty()) SetSoftware(software);
  FExifData["Exif.Image.DateTime"] = stamp;
  KeepValidDate("Exif.Photo.DateTimeOriginal", stamp);
  KeepValidDate("Exif.Photo.DateTimeDigitized", stamp);
  // Exif rationals are unsigned, so a negative DPI becomes 0; 300 DPI is stored as 300/1.
  const Exiv2::URational resolution(uint32_t(std::max(FDocument.DPI(), 0)), 1);
  FExifData["Exif.Image.XResolution"] = resolution;
  FExifData["Exif.Image.YResolution"] = resolution;
  FExifData["Exif.Image.ResolutionUnit"] = Inches;
}

// A missing tag or an unreadable date such as 0000:00:00 00:00:00 takes the stamp, while a real
// capture date survives.
void TExif::KeepValidDate(const char* key, const std::string& now) {
  const auto found = FExifData.findKey(Exiv2::ExifKey(key));
  if (found != FExifData.end() &&
      QDateTime::fromString(QString::fromStdString(found->toString()), ExifDateFormat).isValid())
    return;
  FExifData[key] = now;
}
