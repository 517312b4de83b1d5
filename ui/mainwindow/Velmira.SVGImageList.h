#pragma once
// A list of SVG images drawn at any size. Each image is kept as its SVG text; named styles
// wrap every image in an outer SVG of their own (its "&cur_svg;" placeholder stands for the
// image), which is how a whole list takes one colour. Rendered images are kept per size
// until the list changes, unless the list always renders anew.

#include "ui/controls/OVT.FMX.ImageList.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TSVGImageList {
public:
  struct TStyle {
    QString Name;
    QString OuterSvg;
  };

  TSVGImageList();
  ~TSVGImageList();
  TSVGImageList(const TSVGImageList&) = delete;
  TSVGImageList& operator=(const TSVGImageList&) = delete;

  int Count() const;
  // Answers the new image's index.
  int Add(const QString& name, const QString& svgText);
  // Places the image at index (0 or more), over what was there; a list shorter than that grows
  // by empty places, which have no name, no text and no picture.
  void Put(int index, const QString& name, const QString& svgText);
  QString Name(int index) const;
  // The empty text for an index outside the list.
  QString SvgText(int index) const;
  // The image's text split at its line breaks.
  QStringList SvgLines(int index) const;
  void SetSvgText(int index, const QString& svgText);
  // The first image of that name, or -1.
  int IndexOf(const QString& name) const;

  int StyleCount() const;
  void AddStyle(const QString& name);
  TStyle Style(int index) const;
  void SetOuterSvg(int styleIndex, const QString& outerSvg);

  bool AlwaysRender() const;
  // On: every request renders from the SVG and nothing rendered is kept.
  void SetAlwaysRender(bool value);

  // Changes between BeginUpdate and the matching EndUpdate clear the rendered images once,
  // at the end.
  void BeginUpdate();
  void EndUpdate();
  void ClearCache();
  // How many rendered images are kept.
  int CachedCount() const;

  // The SVG document rendered for the image: its own text, or the first style's outer SVG
  // around the image's content, the outer root taking the image's size and view box.
  QString RenderedSvg(int index) const;
  // The image at size; a null image for an index outside the list, an empty place, an empty
  // size or an SVG that does not parse.
  QImage Bitmap(int index, QSize size) const;
  // The list as the controls take it: one icon per image, drawn through this list, so that a
  // later restyle shows in icons handed out earlier, and a null icon for an empty place. An
  // icon outliving the list draws nothing.
  TOVTImageList ImageList() const;

  struct TData;

private:
  void Changed();

  std::shared_ptr<TData> d;
};
