#pragma once
// What the "File Information" window lists of a document's Exif data, without widgets: the
// section headers ("Main IFD", "Exif sub-IFD", "GPS sub-IFD") and the label and value text of
// every tag shown, in order. The texts come from outside files: they are plain text, cut to
// MaxFileInformationValue characters, with control characters shown as blanks; a tag that is
// missing, damaged, or of a value without a text gives no row.

#include <exiv2/exif.hpp>

#include <QString>

#include <vector>

inline constexpr int MaxFileInformationValue = 1024;

struct TFileInformationRow {
  // A section header (Label only) or a value row.
  bool Header = false;
  QString Label;
  QString Value;

  friend bool operator==(const TFileInformationRow&, const TFileInformationRow&) = default;
};

std::vector<TFileInformationRow> FileInformationRows(const Exiv2::ExifData& exif);
