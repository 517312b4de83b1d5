/*
 * Turns Exif tags into labelled rows for display. FileInformationRows makes one TRowBuilder over
 * the data and runs a row function for each of the three tag groups that occurs; these functions
 * append to the builder's shared Rows, so the order of their calls is the order shown. The
 * builder's readers report a missing tag as an empty text or nullopt, and Value drops empty texts.
 * That is why most tags below are listed without a check of their own.
 */
#include "ui/dialogs/models/FileInformationFormUnit.Rows.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

using TCodes = std::initializer_list<std::pair<int64_t, const char*>>;

// Reads tags and collects the rows made from them. It holds only a reference to the Exif data,
// which must outlive the builder.
class TRowBuilder {
public:
  explicit TRowBuilder(const Exiv2::ExifData& exif) : FExif(exif) {}

  std::vector<TFileInformationRow> Rows;

  // A header is added at once, so a section whose tags all turn out empty still shows its title.
  void Header(const char* text) { Rows.push_back({true, QString::fromLatin1(text), QString()}); }
  // The single gate for value rows: an empty text means "nothing to show", and everything that
  // passes goes through Clean.
  void Value(const char* label, const QString& value) {
    if (!value.isEmpty())
      Rows.push_back({false, QString::fromUtf8(label), Clean(value)});
  }

  // Gives a pointer into FExif, not a copy, or null when there is nothing to read. Every reader
  // below starts here, so they agree on what counts as missing.
  const Exiv2::Exifdatum* Find(const char* key) const {
    try {
      // The ExifKey constructor throws for a key that exiv2 cannot resolve; the catch turns that
      // into a missing tag, so one such key costs its own row and not the whole list.
      const auto found = FExif.findKey(Exiv2::ExifKey(key));
      // A tag that exists but holds no components is treated as missing too, so callers may read
      // component 0 of what they get.
      return found == FExif.end() || found->count() == 0 ? nullptr : &*found;
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  QString Text(const char* key) const {
    const Exiv2::Exifdatum* datum = Find(key);
    // Going through c_str() ends the text at the first null byte, so padding after a terminated
    // string is not carried into the row.
    return datum ? QString::fromUtf8(datum->toString().c_str()).trimmed() : QString();
  }
  // exiv2's own reading of the tag (versions, XP strings, coordinates).
  QString Printed(const char* key) const {
    const Exiv2::Exifdatum* datum = Find(key);
    if (!datum)
      return {};
    try {
      // print gets all the data because some of exiv2's formatters look at other tags to word
      // their result.
      return QString::fromUtf8(datum->print(&FExif).c_str()).trimmed();
    } catch (const std::exception&) {
      return {};
    }
  }
  // Reads component n as a whole number. An index past the tag's count gives nullopt, so a caller
  // can ask for a second number without knowing whether the tag has one.
  std::optional<int64_t> Integer(const char* key, size_t n = 0) const {
    const Exiv2::Exifdatum* datum = Find(key);
    if (!datum || n >= datum->count())
      return std::nullopt;
    return int64_t(datum->toLong(long(n)));
  }
  // A fraction with a non-zero denominator.
  std::optional<double> Fraction(const char* key, size_t n = 0) const {
    const Exiv2::Exifdatum* datum = Find(key);
    if (!datum || n >= datum->count())
      return std::nullopt;
    const Exiv2::Rational r = datum->toRational(long(n));
    // Dividing by zero would put infinity or NaN into the text, so such a fraction counts as no
    // value.
    if (r.second == 0)
      return std::nullopt;
    const double value = double(r.first) / double(r.second);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
  }

  // Four significant digits: 28/10 with no unit reads 2.8, 1/200 in seconds reads "0.005 seconds",
  // and 12000 turns into 1.2e+04. The unit is passed as UTF-8 because QString::asprintf reads %s
  // that way.
  QString FractionText(const char* key, const QString& unit) const {
    const std::optional<double> value = Fraction(key);
    return value ? QString::asprintf("%.4g %s", *value, unit.toUtf8().constData()) : QString();
  }
  QString SignedText(const char* key) const {
    const std::optional<double> value = Fraction(key);
    return value ? QString::asprintf("%.4g", *value) : QString();
  }
  // Needs both fractions; one alone gives no text. For example 72/1 and 72/1 with unit code 2 read
  // "72 x 72 inches".
  QString PairText(const char* x, const char* y, const char* unitKey) const {
    const std::optional<double> xv = Fraction(x), yv = Fraction(y);
    if (!xv || !yv)
      return {};
    const std::optional<int64_t> unit = Integer(unitKey);
    // A missing unit compares unequal to both numbers, so it ends in the empty name just as an
    // unlisted code does.
    const char* name = unit == 2 ? "inches" : unit == 3 ? "centimeters" : "";
    return QString::asprintf("%.4g x %.4g %s", *xv, *yv, name);
  }
  // Looks a number up in a short list and gives an empty text, hence no row, when the number is
  // absent or not listed. TCodes only refers to its pairs, so a list may be passed on like this
  // but must not be stored beyond the call.
  static QString Code(std::optional<int64_t> value, TCodes codes) {
    if (value)
      for (const auto& [code, text] : codes)
        if (code == *value)
          return QString::fromUtf8(text);
    return {};
  }
  QString Code(const char* key, TCodes codes) const { return Code(Integer(key), codes); }
  // "YYYY:MM:DD HH:MM:SS" in the locale's format; none before the year 1 or when damaged.
  static QString Date(const QString& text, bool utc = false) {
    // Only the first 19 characters are parsed, exactly the length of the pattern, so anything
    // after the seconds is ignored. A blank or zeroed date such as "0000:00:00 00:00:00" fails to
    // parse and gives no row.
    QDateTime at = QDateTime::fromString(text.left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!at.isValid() || at.date().year() < 1)
      return {};
    // setTimeZone keeps the clock reading and only declares it to be UTC; no hours are shifted.
    if (utc)
      at.setTimeZone(QTimeZone::utc());
    return QLocale().toString(at, QLocale::ShortFormat);
  }
  QString Date(const char* key) const { return Date(Text(key)); }

  // The group is the middle part of a key, "Photo" in "Exif.Photo.Flash". The scan stops at the
  // first tag of that group.
  bool HasGroup(const char* group) const {
    for (const Exiv2::Exifdatum& datum : FExif)
      if (datum.groupName() == group)
        return true;
    return false;
  }

private:
  // Works on its own copy of the text. Tabs and line feeds are control characters too and become
  // blanks one for one, so the length changes only by the cut, which counts UTF-16 units.
  static QString Clean(QString value) {
    for (QChar& c : value)
      if (c.category() == QChar::Other_Control)
        c = QLatin1Char(' ');
    if (value.size() > MaxFileInformationValue)
      value.truncate(MaxFileInformationValue);
    return value;
  }

  const Exiv2::ExifData& FExif;
};

// Lists the tags of the Image group.
void MainRows(TRowBuilder& b) {
  b.Header("Main IFD");
  b.Value("Camera producer", b.Text("Exif.Image.Make"));
  b.Value("Camera model", b.Text("Exif.Image.Model"));
  b.Value("Software", b.Text("Exif.Image.Software"));
  b.Value("Date/time", b.Date("Exif.Image.DateTime"));
  b.Value("Image description", b.Text("Exif.Image.ImageDescription"));
  b.Value("Copyright", b.Text("Exif.Image.Copyright"));
  // The degree signs are why Code decodes its texts as UTF-8, so this source must stay UTF-8 as
  // well. A 6 reads "Rotate 90°"; 0 or 9 is not listed and gives no row.
  b.Value("Orientation", b.Code("Exif.Image.Orientation",
                                {{1, "Normal"}, {2, "Mirror horizontal"}, {3, "Rotate 180°"}, {4, "Mirror vertical"},
                                 {5, "Mirror horizontal and rotate 270°"}, {6, "Rotate 90°"},
                                 {7, "Mirror horizontal and rotate 90°"}, {8, "Rotate 270°"}}));
  b.Value("Resolution", b.PairText("Exif.Image.XResolution", "Exif.Image.YResolution", "Exif.Image.ResolutionUnit"));
  b.Value("Author", b.Text("Exif.Image.Artist"));
  // The XP tags store UTF-16 text as plain bytes. Text would show those bytes as numbers, so these
  // four go through Printed.
  b.Value("Comments", b.Printed("Exif.Image.XPComment"));
  b.Value("Keywords", b.Printed("Exif.Image.XPKeywords"));
  b.Value("Subject", b.Printed("Exif.Image.XPSubject"));
  b.Value("Title", b.Printed("Exif.Image.XPTitle"));
}

// Unpacks the one Flash number into several rows. Take 25, binary 0011001: bit 5 is 0, so a flash
// is present; bits 3 and 4 give 3, "Auto"; bit 0 is 1, so it fired; bit 6 is 0, no red eye
// reduction; bits 1 and 2 give 0, which has no text and so no row.
void FlashRows(TRowBuilder& b) {
  const std::optional<int64_t> flash = b.Integer("Exif.Photo.Flash");
  // Without the Flash tag the whole block is left out, the separate FlashEnergy tag included.
  if (!flash)
    return;
  // Shifts the field down to bit 0, then masks off the higher ones. The result is wrapped as an
  // optional because that is what Code takes; reading *flash is valid after the check above.
  const auto bits = [&](int shift, int64_t mask) { return std::optional<int64_t>((*flash >> shift) & mask); };
  const TCodes yesNo{{0, "No"}, {1, "Yes"}};
  // Bit 5 says the camera has no flash function.
  b.Value("Flash present", TRowBuilder::Code(std::optional<int64_t>(((*flash >> 5) & 1) == 0 ? 1 : 0), yesNo));
  // Mode 0 is left out of the list on purpose of the lookup: an unknown mode gives no row.
  b.Value("Flash mode", TRowBuilder::Code(bits(3, 3), {{1, "Compulsory fire"}, {2, "Compulsory suppression"},
                                                       {3, "Auto"}}));
  b.Value("Flash fired", TRowBuilder::Code(bits(0, 1), yesNo));
  b.Value("Flash red eye reduction", TRowBuilder::Code(bits(6, 1), yesNo));
  b.Value("Flash strobe energy", b.FractionText("Exif.Photo.FlashEnergy", QString()));
  // Bits 1 and 2: return light not detected (2) or detected (3); 0 means no detection at all.
  b.Value("Flash strobe light", TRowBuilder::Code(bits(1, 3), {{2, "Undetected"}, {3, "Detected"}}));
}

// Lists the tags of the Photo group, with the flash rows set in between at their place in the
// order.
void ExifRows(TRowBuilder& b) {
  b.Header("Exif sub-IFD");
  b.Value("Exif version", b.Printed("Exif.Photo.ExifVersion"));
  b.Value("Aperture value", b.FractionText("Exif.Photo.ApertureValue", QString()));
  b.Value("Brightness value", b.SignedText("Exif.Photo.BrightnessValue"));
  b.Value("Color space", b.Code("Exif.Photo.ColorSpace", {{1, "RGB"}, {2, "Adobe RGB"}, {65533, "Wide-gamut RGB"},
                                                          {65534, "ICC profile"}, {65535, "Uncalibrated"}}));
  b.Value("Compressed bpp", b.FractionText("Exif.Photo.CompressedBitsPerPixel", QString()));
  b.Value("Date/time original", b.Date("Exif.Photo.DateTimeOriginal"));
  b.Value("Date/time digitized", b.Date("Exif.Photo.DateTimeDigitized"));
  b.Value("Digitial zoom ratio", b.FractionText("Exif.Photo.DigitalZoomRatio", QString()));
  b.Value("Exposure program", b.Code("Exif.Photo.ExposureProgram",
                                     {{1, "Manual"}, {2, "Normal"}, {3, "Aperture priority"}, {4, "Shutter priority"},
                                      {5, "Creative"}, {6, "Action"}, {7, "Portrait"}, {8, "Landscape"}}));
  b.Value("Exposure time", b.FractionText("Exif.Photo.ExposureTime", QStringLiteral("seconds")));
  b.Value("Exposure index", b.FractionText("Exif.Photo.ExposureIndex", QString()));
  b.Value("Exposure bias value", b.SignedText("Exif.Photo.ExposureBiasValue"));
  // The tag is a single raw byte, which Integer reads as a number: a byte of 3 gives "Digital
  // camera".
  b.Value("File source", b.Code("Exif.Photo.FileSource",
                                {{1, "Film scanner"}, {2, "Reflection print scanner"}, {3, "Digital camera"}}));
  FlashRows(b);
  b.Value("F number", b.FractionText("Exif.Photo.FNumber", QString()));
  b.Value("Focal length", b.FractionText("Exif.Photo.FocalLength", QString()));
  b.Value("Focal length 35mm film", b.Text("Exif.Photo.FocalLengthIn35mmFilm"));
  b.Value("Focal plane resolution", b.PairText("Exif.Photo.FocalPlaneXResolution", "Exif.Photo.FocalPlaneYResolution",
                                               "Exif.Photo.FocalPlaneResolutionUnit"));
  b.Value("Gain control", b.Code("Exif.Photo.GainControl", {{0, "None"}, {1, "Low gain up"}, {2, "High gain up"},
                                                            {3, "Low gain down"}, {4, "High gain down"}}));
  b.Value("Image unique ID", b.Text("Exif.Photo.ImageUniqueID"));
  // The tag may hold several numbers; Text keeps them all, separated by blanks, where Integer
  // would give the first alone.
  b.Value("ISO speed rating(s)", b.Text("Exif.Photo.ISOSpeedRatings"));
  // The codes have gaps, and a number in a gap, such as 16, gives no row.
  b.Value("Light source",
          b.Code("Exif.Photo.LightSource",
                 {{1, "Daylight"}, {2, "Fluorescent"}, {3, "Tungsten"}, {4, "Flash"}, {9, "Fine weather"},
                  {10, "Cloudy weather"}, {11, "Shade"}, {12, "Daylight fluorescent"}, {13, "Day white fluorescent"},
                  {14, "Cool white fluorescent"}, {15, "White fluorescent"}, {17, "Standard light A"},
                  {18, "Standard light B"}, {19, "Standard light C"}, {20, "D55"}, {21, "D65"}, {22, "D75"},
                  {23, "D50"}, {24, "ISO studio tungsten"}, {255, "Other"}}));
  b.Value("Offset schema", b.Text("Exif.Photo.OffsetSchema"));
  b.Value("Max aperture value", b.FractionText("Exif.Photo.MaxApertureValue", QString()));
  b.Value("Metering mode", b.Code("Exif.Photo.MeteringMode", {{1, "Average"}, {2, "Center weighted average"},
                                                              {3, "Spot"}, {4, "Multi spot"}, {5, "Pattern"},
                                                              {6, "Partial"}}));
  b.Value("Related sound file", b.Text("Exif.Photo.RelatedSoundFile"));
  b.Value("Rendering", b.Code("Exif.Photo.CustomRendered", {{0, "Normal"}, {1, "Custom"}}));
  b.Value("Scene capture type", b.Code("Exif.Photo.SceneCaptureType",
                                       {{0, "Standard"}, {1, "Landscape"}, {2, "Portrait"}, {3, "Night scene"}}));
  b.Value("Scene type", b.Code("Exif.Photo.SceneType", {{1, "Directly photographed"}}));
  b.Value("Sensing method",
          b.Code("Exif.Photo.SensingMethod", {{1, "Monochrome"}, {2, "One chip"}, {3, "Two chip"}, {4, "Three chip"},
                                              {5, "Color sequential"}, {7, "Triliniear"}, {8, "Sequential linear"}}));
  // The APEX value: 1 / 2^value seconds.
  if (const std::optional<double> apex = b.Fraction("Exif.Photo.ShutterSpeedValue")) {
    // A stored value of 8 means 1/256 second: 1000 / 2^8 = 3.906 milliseconds.
    const double ms = 1000.0 / std::pow(2.0, *apex);
    // Extreme values break the power: 2000 makes it infinite and the time 0, while -2000 makes it
    // 0 and the time infinite. Neither is shown.
    if (std::isfinite(ms) && ms != 0.0)
      b.Value("Shutter speed", QString::asprintf("%.4g %s", ms, "milliseconds"));
  }
  b.Value("Subject distance", b.FractionText("Exif.Photo.SubjectDistance", QString()));
  b.Value("Spectral sensitivity", b.Text("Exif.Photo.SpectralSensitivity"));
  b.Value("Subject distance range", b.Code("Exif.Photo.SubjectDistanceRange",
                                           {{1, "Macro"}, {2, "Close"}, {3, "Distant"}}));
  // Components 0 and 1 are the x and y of the point.
  const std::optional<int64_t> sx = b.Integer("Exif.Photo.SubjectLocation", 0),
                               sy = b.Integer("Exif.Photo.SubjectLocation", 1);
  // A tag with only one number gives no row. The casts match %lld, since int64_t need not be long
  // long on every platform.
  if (sx && sy)
    b.Value("Subject location", QString::asprintf("(%lld, %lld)", static_cast<long long>(*sx),
                                                  static_cast<long long>(*sy)));
  b.Value("White balance mode", b.Code("Exif.Photo.WhiteBalance", {{0, "Auto"}, {1, "Manual"}}));
}

// The text of a reference tag among its letters, as a code.
std::optional<int64_t> Reference(const TRowBuilder& b, const char* key, const char* letters, bool missingIsFirst) {
  // The code is the position of the tag's first character in letters, counted from 1: "N" among
  // "KMN" gives 3. Code 0 is kept free for a missing tag, which only callers passing
  // missingIsFirst receive; the others get nullopt.
  const QString text = b.Text(key);
  if (text.isEmpty())
    return missingIsFirst ? std::optional<int64_t>(0) : std::nullopt;
  // Only the tag's side is put in upper case, so letters must be given in capitals. A character
  // not among them gives nullopt even with missingIsFirst.
  const int at = QString::fromLatin1(letters).indexOf(text.at(0).toUpper());
  return at < 0 ? std::nullopt : std::optional<int64_t>(at + 1);
}

// An absent or unlisted code gives an empty unit, which FractionText accepts: the number is then
// shown without one.
QString Unit(std::optional<int64_t> code, TCodes codes) { return TRowBuilder::Code(code, codes); }

// Lists the tags of the GPSInfo group. Many values depend on a second tag that names their unit,
// side or reference direction.
void GpsRows(TRowBuilder& b) {
  b.Header("GPS sub-IFD");
  b.Value("Version", b.Printed("Exif.GPSInfo.GPSVersionID"));
  // Date and time lie in two tags: a text for the day and three fractions for hours, minutes and
  // seconds.
  const QString day = b.Text("Exif.GPSInfo.GPSDateStamp");
  const std::optional<double> h = b.Fraction("Exif.GPSInfo.GPSTimeStamp", 0), m = b.Fraction("Exif.GPSInfo.GPSTimeStamp", 1),
                              s = b.Fraction("Exif.GPSInfo.GPSTimeStamp", 2);
  // The ranges are checked before the casts to int, so each part fits its two digits. Parts of a
  // second are cut off: 12/1, 34/1 and 5678/100 give " 12:34:56", which with the ten characters of
  // the day makes the 19 that Date parses.
  if (!day.isEmpty() && h && m && s && *h >= 0 && *h < 24 && *m >= 0 && *m < 60 && *s >= 0 && *s < 61)
    b.Value("Date/time", TRowBuilder::Date(day.left(10) + QString::asprintf(" %02d:%02d:%02d", int(*h), int(*m),
                                                                             int(*s)),
                                           true));
  // Joins a coordinate with the text of its reference tag. Without that tag the coordinate stands
  // alone; without the coordinate there is no row.
  const auto coordinate = [&](const char* key, const char* ref) {
    const QString value = b.Printed(key);
    const QString side = b.Text(ref);
    return value.isEmpty() || side.isEmpty() ? value : value + QLatin1Char(' ') + side;
  };
  b.Value("Latitude", coordinate("Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef"));
  b.Value("Longitude", coordinate("Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef"));
  b.Value("Altitude", b.FractionText("Exif.GPSInfo.GPSAltitude", QStringLiteral("metres")));
  b.Value("Satellites", b.Text("Exif.GPSInfo.GPSSatellites"));
  // "A" is at the first place and gives code 1, "V" at the second gives 2.
  b.Value("Status", TRowBuilder::Code(Reference(b, "Exif.GPSInfo.GPSStatus", "AV", false),
                                      {{1, "Measurement active"}, {2, "Measurement void"}}));
  // The mode is stored as a digit in text form, so it is looked up like a letter: "2" is the first
  // of "23", hence code 1 and "2D".
  b.Value("Measure mode", TRowBuilder::Code(Reference(b, "Exif.GPSInfo.GPSMeasureMode", "23", false),
                                            {{1, "2D"}, {2, "3D"}}));
  b.Value("DOP", b.FractionText("Exif.GPSInfo.GPSDOP", QString()));
  // Entry 0 serves a missing reference tag and so repeats the unit of "K".
  const TCodes speeds{{0, "km/h"}, {1, "km/h"}, {2, "mph"}, {3, "knots"}};
  // An unlisted letter gives nullopt and drops the row, so a speed never appears in a unit that
  // was not recognised.
  if (const std::optional<int64_t> unit = Reference(b, "Exif.GPSInfo.GPSSpeedRef", "KMN", true))
    b.Value("Speed", b.FractionText("Exif.GPSInfo.GPSSpeed", Unit(unit, speeds)));
  const TCodes norths{{1, "True north"}, {2, "Magnetic north"}};
  // In contrast to the speed, an angle is still shown when its reference is missing or unlisted,
  // just without naming a north.
  const auto bearing = [&](const char* label, const char* key, const char* ref) {
    b.Value(label, b.FractionText(key, Unit(Reference(b, ref, "TM", false), norths)));
  };
  bearing("Track", "Exif.GPSInfo.GPSTrack", "Exif.GPSInfo.GPSTrackRef");
  bearing("Image direction", "Exif.GPSInfo.GPSImgDirection", "Exif.GPSInfo.GPSImgDirectionRef");
  b.Value("Map datum", b.Text("Exif.GPSInfo.GPSMapDatum"));
  b.Value("Destination latitude", coordinate("Exif.GPSInfo.GPSDestLatitude", "Exif.GPSInfo.GPSDestLatitudeRef"));
  b.Value("Destination longitude", coordinate("Exif.GPSInfo.GPSDestLongitude", "Exif.GPSInfo.GPSDestLongitudeRef"));
  bearing("Destination bearing", "Exif.GPSInfo.GPSDestBearing", "Exif.GPSInfo.GPSDestBearingRef");
  const TCodes distances{{0, "kilometres"}, {1, "kilometres"}, {2, "miles"}, {3, "knots"}};
  if (const std::optional<int64_t> unit = Reference(b, "Exif.GPSInfo.GPSDestDistanceRef", "KMN", true))
    b.Value("Destination distance", b.FractionText("Exif.GPSInfo.GPSDestDistance", Unit(unit, distances)));
  b.Value("Differential", b.Code("Exif.GPSInfo.GPSDifferential", {{0, "Without correction"}, {1, "Correction applied"}}));
}

} // namespace

// A group without tags gets neither header nor rows, so data with none of the three groups gives
// an empty list.
std::vector<TFileInformationRow> FileInformationRows(const Exiv2::ExifData& exif) {
  TRowBuilder b(exif);
  if (b.HasGroup("Image"))
    MainRows(b);
  if (b.HasGroup("Photo"))
    ExifRows(b);
  if (b.HasGroup("GPSInfo"))
    GpsRows(b);
  // Rows is a member of b, not a local variable, so without std::move the return would copy the
  // whole vector.
  return std::move(b.Rows);
}
