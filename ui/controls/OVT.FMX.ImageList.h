#pragma once
// A list of glyphs that buttons and selectors show by index, each drawn at the size asked for.
// Controls hold the list they were given and never own a copy of its glyphs.

#include <QIcon>
#include <QImage>

#include <vector>

class TOVTImageList {
public:
  TOVTImageList() = default;
  explicit TOVTImageList(std::vector<QIcon> icons) : FIcons(std::move(icons)) {}

  int Count() const { return static_cast<int>(FIcons.size()); }
  void Add(const QIcon& icon) { FIcons.push_back(icon); }
  // A null icon for an index outside the list.
  QIcon Icon(int index) const;
  // The glyph at size; a null image for an index outside the list or an empty size.
  QImage Bitmap(int index, QSize size) const;

private:
  std::vector<QIcon> FIcons;
};
