#pragma once
// The pictures of a plug-in's dialog, one list for all its controls that show pictures (list
// view items, speed-button glyphs): a control refers to a picture by its position. The form
// factory holds it and empties it for every new form. Main thread only.

#include <QImage>

#include <vector>

class TPluginImageList {
public:
  // Appends a copy; a null or empty picture is left out. The new picture's index, or -1.
  int Add(const QImage& picture);
  // Null for an index without a picture.
  const QImage* At(int index) const;
  int Count() const { return int(FPictures.size()); }
  void Clear() { FPictures.clear(); }

private:
  std::vector<QImage> FPictures;
};
