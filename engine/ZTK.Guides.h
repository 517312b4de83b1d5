#pragma once
// The guide lines of an engine document: plain data in insertion order, drawn by the grid and
// guides overlay and saved by the document model.

#include "core/base/Core.Exception.h"
#include "engine/base/ZTK.Persistent.h"

#include <cstdint>
#include <vector>

// Raised when an index argument lies outside the list; the message names the argument.
class EZTKArgumentOutOfRange : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

enum class TZTKGuideOrientation : uint8_t { Vertical, Horizontal };

// A vertical guide is the line x = Position, a horizontal one y = Position (document pixels).
struct TZTKGuideItem {
  TZTKGuideOrientation Orientation = TZTKGuideOrientation::Vertical;
  int32_t Position = 0;
  friend bool operator==(const TZTKGuideItem&, const TZTKGuideItem&) = default;
};

// The guides, never sorted or de-duplicated.
class TZTKGuidesCollection : public TZTKPersistent {
public:
  int32_t Count() const { return int32_t(FItems.size()); }
  // Appends the guide and returns a copy of it.
  TZTKGuideItem Add(TZTKGuideOrientation orientation, int32_t position);
  // Raise EZTKArgumentOutOfRange for an index outside 0 .. Count - 1.
  TZTKGuideItem GetItem(int32_t index) const;
  void SetItem(int32_t index, const TZTKGuideItem& item);
  // An index outside the list is ignored.
  void Delete(int32_t index);
  void Clear();

private:
  void CheckIndex(int32_t index) const;

  std::vector<TZTKGuideItem> FItems;
};
