#pragma once
// A document's Exif and XMP metadata, travelling with it through the files and plug-ins.
// The tags themselves are exiv2's; this adds the link to the document and the tags the
// program sets itself: software, orientation, colour space, dates and resolution.

#include <exiv2/exif.hpp>
#include <exiv2/xmp_exiv2.hpp>

#include <QDateTime>
#include <QString>

class TZTKDocument;

class TExif {
public:
  // Software := software, Orientation 1 (top-left), ColorSpace 1 (sRGB); no dates.
  TExif(TZTKDocument& document, const QString& software);

  // Refreshes the tags before the document is written: Software (unless software is empty),
  // DateTime, the original and digitised dates when they hold no valid date yet, and the
  // resolution as the document's DPI per inch. Takes the local time once.
  void Update(const QString& software);
  void Update(const QString& software, const QDateTime& now);

  Exiv2::ExifData& ExifData() { return FExifData; }
  const Exiv2::ExifData& ExifData() const { return FExifData; }
  Exiv2::XmpData& XmpData() { return FXmpData; }
  const Exiv2::XmpData& XmpData() const { return FXmpData; }

private:
  void SetSoftware(const QString& software);
  // Sets the date tag to now unless it holds a valid date.
  void KeepValidDate(const char* key, const std::string& now);

  TZTKDocument& FDocument;
  Exiv2::ExifData FExifData;
  Exiv2::XmpData FXmpData;
};
