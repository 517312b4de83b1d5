#pragma once
// The installation's standard brush variants: each JSON file of the source folder "Brushes" is a
// category, each of its variants an id, a name and the items that differ from the defaults, in
// the variant files' own vocabulary. Every variant is written whole by the variant file writer,
// so that the shipped files hold every item in the current format.

#include <QString>

// Writes Brushes/<category>/<name>.xml into standardFolder for every category file of
// sourceFolder/Brushes; raises EVelmiraError for a source it cannot take (an unknown item, a
// value outside its item's range or names, a damaged id, two variants with one id).
void WriteStandardBrushes(const QString& sourceFolder, const QString& standardFolder, const QString& shortVersion);
