/*
 * Checks the Exif tags a document carries from its creation through later calls of Update. The
 * tests read tags back through RoundTrip, so a value that fails to survive encoding shows up, and
 * Tag turns one tag into text for comparison. Together they fix which tags Update overwrites and
 * which it only fills in.
 */
#include "document/Core.Exif.h"

#include "tests/document/Core.DocumentTest.h"

#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>

namespace {

class Exif : public TDocumentTest {
protected:
  // The tags as another program would read them: encoded to an Exif block and parsed again.
  static Exiv2::ExifData RoundTrip(const Exiv2::ExifData& data) {
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, data);
    Exiv2::ExifData decoded;
    Exiv2::ExifParser::decode(decoded, blob.data(), blob.size());
    return decoded;
  }
  static std::string Tag(const Exiv2::ExifData& data, const char* key) {
    const auto found = data.findKey(Exiv2::ExifKey(key));
    return found == data.end() ? std::string("<none>") : found->toString();
  }
};

// The two times differ by two seconds only, enough to tell which Update call wrote a date.
const QDateTime First(QDate(2026, 3, 4), QTime(5, 6, 7));
const QDateTime Second(QDate(2026, 3, 4), QTime(5, 6, 9));

}  // namespace

TEST_F(Exif, ANewDocumentCarriesSoftwareOrientationAndColorSpaceOnly) {
  const Exiv2::ExifData tags = RoundTrip(NewDocument().Exif().ExifData());
  EXPECT_EQ(Tag(tags, "Exif.Image.Software"), "Velmira 1.0");
  EXPECT_EQ(Tag(tags, "Exif.Image.Orientation"), "1");
  EXPECT_EQ(Tag(tags, "Exif.Photo.ColorSpace"), "1");
  for (const char* date : {"Exif.Image.DateTime", "Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized"})
    EXPECT_EQ(Tag(tags, date), "<none>") << date;
  EXPECT_EQ(Tag(tags, "Exif.Image.XResolution"), "<none>");
}

TEST_F(Exif, UpdateKeepsTheFirstDatesAndWritesTheResolution) {
  TExif& exif = NewDocument().Exif();
  exif.Update(QString(), First);
  Doc->SetDpi(300);
  // The second call replaces the software name and Exif.Image.DateTime, while both photo dates
  // keep the 05:06:07 of the first.
  exif.Update(QStringLiteral("Velmira 2.0"), Second);
  const Exiv2::ExifData tags = RoundTrip(exif.ExifData());
  EXPECT_EQ(Tag(tags, "Exif.Image.Software"), "Velmira 2.0");
  EXPECT_EQ(Tag(tags, "Exif.Image.DateTime"), "2026:03:04 05:06:09");
  EXPECT_EQ(Tag(tags, "Exif.Photo.DateTimeOriginal"), "2026:03:04 05:06:07");
  EXPECT_EQ(Tag(tags, "Exif.Photo.DateTimeDigitized"), "2026:03:04 05:06:07");
  EXPECT_EQ(Tag(tags, "Exif.Image.XResolution"), "300/1");
  EXPECT_EQ(Tag(tags, "Exif.Image.YResolution"), "300/1");
  EXPECT_EQ(Tag(tags, "Exif.Image.ResolutionUnit"), "2");
}

TEST_F(Exif, UpdateKeepsSoftwareForAnEmptyNameAndReplacesBrokenDates) {
  TExif& exif = NewDocument().Exif();
  exif.ExifData()["Exif.Photo.DateTimeOriginal"] = std::string("1999:12:31 23:59:59");
  // A date of zeros counts as unset, so Update fills it from First; the valid 1999 date beside it
  // stays.
  exif.ExifData()["Exif.Photo.DateTimeDigitized"] = std::string("0000:00:00 00:00:00");
  exif.Update(QString(), First);
  const Exiv2::ExifData tags = RoundTrip(exif.ExifData());
  EXPECT_EQ(Tag(tags, "Exif.Image.Software"), "Velmira 1.0");
  EXPECT_EQ(Tag(tags, "Exif.Photo.DateTimeOriginal"), "1999:12:31 23:59:59");
  EXPECT_EQ(Tag(tags, "Exif.Photo.DateTimeDigitized"), "2026:03:04 05:06:07");
  // 72 is the resolution NewDocument passes; Update writes it as the fraction 72/1.
  EXPECT_EQ(Tag(tags, "Exif.Image.XResolution"), "72/1");
}
