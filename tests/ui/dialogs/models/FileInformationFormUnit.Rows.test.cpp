// The file information rows over Exif data written with exiv2: which sections and rows are
// shown, how values read, and what damaged or hostile values give.

#include "ui/dialogs/models/FileInformationFormUnit.Rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace FileInformationRowsTests {

using TRows = std::vector<TFileInformationRow>;

TFileInformationRow H(const char* text) { return {true, QString::fromUtf8(text), QString()}; }
TFileInformationRow V(const char* label, const QString& value) { return {false, QString::fromUtf8(label), value}; }

// The value of the row with the label, or a null string when there is none.
QString ValueOf(const TRows& rows, const char* label) {
  // The first match wins. Headers are skipped, so a section title with the same text is not taken
  // for a row.
  for (const TFileInformationRow& row : rows)
    if (!row.Header && row.Label == QString::fromUtf8(label))
      return row.Value;
  // Tests use isNull() on this to tell a missing row from one that is present with an empty text.
  return {};
}

// Counts value rows whose label starts with the prefix; a section title starting with the same
// word does not add to the number.
int CountWith(const TRows& rows, const char* prefix) {
  return int(std::count_if(rows.begin(), rows.end(), [prefix](const TFileInformationRow& row) {
    return !row.Header && row.Label.startsWith(QString::fromUtf8(prefix));
  }));
}

// The whole list is compared, so an extra row, another order or a header for a section without
// values would fail. Data without any tag gives no header either.
TEST(FileInformationRows, MakeAndModelOnlyShowTwoRowsUnderMainIfd) {
  Exiv2::ExifData exif;
  exif["Exif.Image.Make"] = "Maker";
  exif["Exif.Image.Model"] = "Model 7";
  EXPECT_EQ(FileInformationRows(exif),
            (TRows{H("Main IFD"), V("Camera producer", QStringLiteral("Maker")),
                   V("Camera model", QStringLiteral("Model 7"))}));
  EXPECT_TRUE(FileInformationRows(Exiv2::ExifData()).empty());
}

TEST(FileInformationRows, ResolutionCodesAndFractionsReadAsTheirTexts) {
  Exiv2::ExifData exif;
  exif["Exif.Image.XResolution"] = Exiv2::URational(300, 1);
  exif["Exif.Image.YResolution"] = Exiv2::URational(300, 1);
  // Unit 1 adds no text, which leaves the blank after "300 x 300 "; unit 2 further down adds
  // "inches".
  exif["Exif.Image.ResolutionUnit"] = uint16_t(1);
  // Orientation 0 and light source 16 have no text to show, and such a code drops its row instead
  // of showing the bare number.
  exif["Exif.Image.Orientation"] = uint16_t(0);
  exif["Exif.Photo.LightSource"] = uint16_t(16);
  exif["Exif.Photo.ColorSpace"] = uint16_t(1);
  // 1/250 reads as 0.004, and the signed -3/2 keeps its sign as -1.5.
  exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
  exif["Exif.Photo.BrightnessValue"] = Exiv2::Rational(-3, 2);
  exif["Exif.Photo.FNumber"] = Exiv2::URational(28, 0);
  const TRows rows = FileInformationRows(exif);
  EXPECT_EQ(ValueOf(rows, "Resolution"), QStringLiteral("300 x 300 "));
  EXPECT_TRUE(ValueOf(rows, "Orientation").isNull());
  EXPECT_TRUE(ValueOf(rows, "Light source").isNull());
  EXPECT_EQ(ValueOf(rows, "Color space"), QStringLiteral("RGB"));
  EXPECT_EQ(ValueOf(rows, "Exposure time"), QStringLiteral("0.004 seconds"));
  EXPECT_EQ(ValueOf(rows, "Brightness value"), QStringLiteral("-1.5"));
  // A zero denominator gives no row.
  EXPECT_TRUE(ValueOf(rows, "F number").isNull());
  exif["Exif.Image.ResolutionUnit"] = uint16_t(2);
  EXPECT_EQ(ValueOf(FileInformationRows(exif), "Resolution"), QStringLiteral("300 x 300 inches"));
}

TEST(FileInformationRows, FlashRowsFollowTheFlashTag) {
  Exiv2::ExifData exif;
  exif["Exif.Photo.ColorSpace"] = uint16_t(1);
  // Other Exif.Photo data alone brings no flash rows; the flash tag itself has to be there.
  EXPECT_EQ(CountWith(FileInformationRows(exif), "Flash"), 0);
  exif["Exif.Photo.Flash"] = uint16_t(0);
  const TRows rows = FileInformationRows(exif);
  // The value 0 still counts as a tag that is present, so the rows appear and say that a flash
  // exists but did not fire.
  EXPECT_EQ(CountWith(rows, "Flash"), 3);
  EXPECT_EQ(ValueOf(rows, "Flash present"), QStringLiteral("Yes"));
  EXPECT_EQ(ValueOf(rows, "Flash fired"), QStringLiteral("No"));
  // Fired, auto mode, return light detected.
  exif["Exif.Photo.Flash"] = uint16_t(0x1F);
  const TRows fired = FileInformationRows(exif);
  // 0x1F sets bit 0 (fired), bits 1 and 2 (return light detected) and bits 3 and 4 (auto mode).
  // Bit 5, which would mean that there is no flash function, is clear, as it is for 0.
  EXPECT_EQ(ValueOf(fired, "Flash mode"), QStringLiteral("Auto"));
  EXPECT_EQ(ValueOf(fired, "Flash fired"), QStringLiteral("Yes"));
  EXPECT_EQ(ValueOf(fired, "Flash strobe light"), QStringLiteral("Detected"));
}

TEST(FileInformationRows, GpsSpeedWithoutUnitIsInKilometresPerHour) {
  Exiv2::ExifData exif;
  exif["Exif.GPSInfo.GPSSpeed"] = Exiv2::URational(25, 2);
  exif["Exif.GPSInfo.GPSTrack"] = Exiv2::URational(90, 1);
  const TRows rows = FileInformationRows(exif);
  // No tag of the main IFD is set, so the GPS header comes first.
  EXPECT_EQ(rows.front(), H("GPS sub-IFD"));
  // 25/2 is 12.5. A missing speed reference counts as km/h, while a missing track reference adds
  // no text and leaves only the blank after 90.
  EXPECT_EQ(ValueOf(rows, "Speed"), QStringLiteral("12.5 km/h"));
  EXPECT_EQ(ValueOf(rows, "Track"), QStringLiteral("90 "));
  exif["Exif.GPSInfo.GPSSpeedRef"] = "N";
  exif["Exif.GPSInfo.GPSTrackRef"] = "M";
  EXPECT_EQ(ValueOf(FileInformationRows(exif), "Speed"), QStringLiteral("12.5 knots"));
  EXPECT_EQ(ValueOf(FileInformationRows(exif), "Track"), QStringLiteral("90 Magnetic north"));
}

TEST(FileInformationRows, OutsideTextsStayPlainShortAndFreeOfControls) {
  Exiv2::ExifData exif;
  exif["Exif.Image.Copyright"] = "<b>x</b>";
  // 1 << 20 is 1048576 characters, which has to come back cut to exactly MaxFileInformationValue.
  exif["Exif.Image.Artist"] = std::string(1 << 20, 'a');
  // The byte 0x01 and the tab each turn into one blank, hence the two blanks in "a  b". 0xFF and
  // 0xFE are not valid UTF-8; what they read as is left open, and the checks only ask for the
  // right start and for no control characters.
  exif["Exif.Image.ImageDescription"] = std::string("a\x01\tb\xff\xfe");
  const TRows rows = FileInformationRows(exif);
  // The markup comes through as typed, neither stripped nor escaped.
  EXPECT_EQ(ValueOf(rows, "Copyright"), QStringLiteral("<b>x</b>"));
  EXPECT_EQ(ValueOf(rows, "Author").size(), MaxFileInformationValue);
  const QString description = ValueOf(rows, "Image description");
  EXPECT_TRUE(description.startsWith(QStringLiteral("a  b")));
  EXPECT_FALSE(std::any_of(description.begin(), description.end(),
                           [](QChar c) { return c.category() == QChar::Other_Control; }));
}

TEST(FileInformationRows, DatesBeforeTheYearOneOrDamagedGiveNoRow) {
  Exiv2::ExifData exif;
  // Qt's calendar has no year 0, so this date is invalid although it has the right form. The year
  // 9999 is still accepted, and for it only the presence of a text is checked, not its format.
  exif["Exif.Image.DateTime"] = "0000:01:01 00:00:00";
  exif["Exif.Photo.DateTimeOriginal"] = "9999:12:31 23:59:59";
  exif["Exif.Photo.DateTimeDigitized"] = "not a date";
  const TRows rows = FileInformationRows(exif);
  EXPECT_TRUE(ValueOf(rows, "Date/time").isNull());
  EXPECT_FALSE(ValueOf(rows, "Date/time original").isEmpty());
  EXPECT_TRUE(ValueOf(rows, "Date/time digitized").isNull());
}

TEST(FileInformationRows, FiveHundredGpsTagsAreReadWithoutFault) {
  Exiv2::ExifData exif;
  // The entries are added with a null value, so the rows have to cope with tags that exist but
  // hold nothing, and with tag numbers that have no known name.
  for (uint16_t tag = 0; tag < 500; ++tag)
    exif.add(Exiv2::ExifKey(tag, "GPSInfo"), nullptr);
  // Latitude is among the tags added above, so this gives that entry a value: three fractions that
  // all have a zero denominator.
  exif["Exif.GPSInfo.GPSLatitude"] = "1/0 2/0 3/0";
  EXPECT_EQ(FileInformationRows(exif).front(), H("GPS sub-IFD"));
}

} // namespace FileInformationRowsTests
