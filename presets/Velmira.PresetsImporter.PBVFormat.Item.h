#pragma once
// One brush variant extracted from a preset package, waiting to be added to its category.

#include <QString>

#include <cstdint>

struct TPBVItem {
  QString Name;
  QString XmlFileName;
  // The package entry of the variant's captured-brush image; -1 for none.
  int64_t CapturedIndex = -1;
};
