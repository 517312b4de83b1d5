/*
 * Turns SVG texts into pictures of a requested pixel size and hands them out as images or icons.
 * Compose merges an image's text with the outer SVG of the first style, Render parses and paints
 * that document and keeps the result, and both Bitmap and the icon engine draw through Render. The
 * list and its icons work on one shared TData. Kept pictures are found by index and size alone, so
 * code that alters a text or a style must call Changed, or old pictures would keep coming back.
 */
#include "ui/mainwindow/Velmira.SVGImageList.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <map>
#include <tuple>

struct TSVGImageList::TData {
  struct TImage {
    QString Name;
    QString Svg;
  };
  std::vector<TImage> Images;
  std::vector<TStyle> Styles;
  bool AlwaysRender = false;
  int UpdateCount = 0;
  bool ChangedInUpdate = false;
  // Rendered images by index, width and height.
  std::map<std::tuple<int, int, int>, QImage> Cache;

  bool Contains(int index) const { return index >= 0 && index < int(Images.size()); }
};

namespace {

using TData = TSVGImageList::TData;

// The root element's opening tag of an SVG text.
QRegularExpressionMatch RootTag(const QString& svg) {
  static const QRegularExpression root(QStringLiteral("<svg\\b[^>]*>"));
  return root.match(svg);
}

// The root attributes that give an image its size; the outer SVG takes those it lacks.
QString SizeAttributes(const QString& imageTag, const QString& outerTag) {
  // The white space demanded before the name keeps stroke-width from passing for width.
  static const QRegularExpression attribute(
      QStringLiteral("\\s(viewBox|width|height|preserveAspectRatio)\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
  QString carried;
  for (auto it = attribute.globalMatch(imageTag); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // An attribute already on the outer tag wins. With width 24 and height 24 on the image and
    // width 32 on the outer tag, only height 24 is carried over.
    const QRegularExpression own(QStringLiteral("\\s%1\\s*=").arg(m.captured(1)));
    if (!own.match(outerTag).hasMatch())
      carried += u' ' + m.captured(1) + u'=' + m.captured(2);
  }
  return carried;
}

QString Compose(const TData& data, int index) {
  if (!data.Contains(index))
    return {};
  const QString& image = data.Images[size_t(index)].Svg;
  if (data.Styles.empty() || data.Styles.front().OuterSvg.isEmpty())
    return image;
  QString outer = data.Styles.front().OuterSvg;
  const QRegularExpressionMatch imageRoot = RootTag(image);
  const QRegularExpressionMatch outerRoot = RootTag(outer);
  // Without a root tag on both sides there is nothing to merge, so the whole image text goes in at
  // the placeholder.
  if (!imageRoot.hasMatch() || !outerRoot.hasMatch())
    return outer.replace(QStringLiteral("&cur_svg;"), image);
  QString content;
  // A self-closing root has no content, so the placeholder is then replaced by nothing.
  if (!imageRoot.captured().endsWith(QStringLiteral("/>"))) {
    const qsizetype begin = imageRoot.capturedEnd();
    // Searching from the end keeps nested svg elements inside the content. With an opening tag of
    // five characters and the closing tag at 9, four characters are taken from 5; without a
    // closing tag the length -1 takes the rest.
    const qsizetype end = image.lastIndexOf(QStringLiteral("</svg>"));
    content = image.mid(begin, end >= begin ? end - begin : -1);
  }
  // The attributes go in just before the characters that end the tag. This offset was measured on
  // the unaltered outer text, so the insertion has to come before the placeholder is replaced.
  const qsizetype tagEnd = outerRoot.capturedEnd() - (outerRoot.captured().endsWith(QStringLiteral("/>")) ? 2 : 1);
  outer.insert(tagEnd, SizeAttributes(imageRoot.captured(), outerRoot.captured()));
  return outer.replace(QStringLiteral("&cur_svg;"), content);
}

QImage Render(TData& data, int index, QSize size) {
  // An empty place is turned away here, since Compose would otherwise return the outer SVG with no
  // image in it.
  if (!data.Contains(index) || data.Images[size_t(index)].Svg.isEmpty() || size.isEmpty())
    return {};
  const auto key = std::make_tuple(index, size.width(), size.height());
  if (!data.AlwaysRender)
    if (const auto found = data.Cache.find(key); found != data.Cache.end())
      return found->second;
  QSvgRenderer renderer(Compose(data, index).toUtf8());
  // A failed parse is not kept, so a later request parses the text again.
  if (!renderer.isValid())
    return {};
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, and the kept aspect ratio can leave part of the area
  // unpainted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (!data.AlwaysRender)
    data.Cache.emplace(key, image);
  return image;
}

// Draws one image of a list for QIcon; holds the list's data weakly.
class TSVGIconEngine : public QIconEngine {
public:
  TSVGIconEngine(std::weak_ptr<TData> data, int index) : FData(std::move(data)), FIndex(index) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // On a device of ratio 2, a 16 by 16 rect gets a pixmap of 32 by 32 pixels that still measures
    // 16 by 16 when drawn.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = scaledPixmap(rect.size(), mode, state, scale);
    painter->drawPixmap(rect, drawn);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    // The locked pointer keeps the data alive until the drawing is done, even if the list goes
    // away meanwhile.
    const std::shared_ptr<TData> data = FData.lock();
    QImage image = data ? Render(*data, FIndex, size * scale) : QImage();
    if (image.isNull())
      return {};
    // Fading works on a separate image after Render, so the kept picture stays at full strength
    // for the other modes.
    if (mode == QIcon::Disabled) {
      QImage faded(image.size(), QImage::Format_ARGB32_Premultiplied);
      faded.fill(Qt::transparent);
      QPainter painter(&faded);
      painter.setOpacity(0.4);
      painter.drawImage(0, 0, image);
      painter.end();
      image = faded;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new TSVGIconEngine(FData, FIndex); }
  QString key() const override { return QStringLiteral("TSVGIconEngine"); }

private:
  std::weak_ptr<TData> FData;
  int FIndex;
};

} // namespace

TSVGImageList::TSVGImageList() : d(std::make_shared<TData>()) {}

TSVGImageList::~TSVGImageList() = default;

int TSVGImageList::Count() const { return int(d->Images.size()); }

int TSVGImageList::Add(const QString& name, const QString& svgText) {
  d->Images.push_back({name, svgText});
  Changed();
  return Count() - 1;
}

void TSVGImageList::Put(int index, const QString& name, const QString& svgText) {
  if (index < 0)
    return;
  // Putting at 5 in a list of 2 gives 6 places, of which 2 to 4 stay empty.
  if (index >= Count())
    d->Images.resize(size_t(index) + 1);
  d->Images[size_t(index)] = {name, svgText};
  Changed();
}

QString TSVGImageList::Name(int index) const { return d->Contains(index) ? d->Images[size_t(index)].Name : QString(); }

QString TSVGImageList::SvgText(int index) const { return d->Contains(index) ? d->Images[size_t(index)].Svg : QString(); }

// An index outside the list gives a single empty line, not an empty list.
QStringList TSVGImageList::SvgLines(int index) const { return SvgText(index).split(u'\n'); }

void TSVGImageList::SetSvgText(int index, const QString& svgText) {
  // Setting the same text again is no change, so the kept pictures survive it.
  if (!d->Contains(index) || d->Images[size_t(index)].Svg == svgText)
    return;
  d->Images[size_t(index)].Svg = svgText;
  Changed();
}

int TSVGImageList::IndexOf(const QString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (d->Images[size_t(i)].Name == name)
      return i;
  return -1;
}

int TSVGImageList::StyleCount() const { return int(d->Styles.size()); }

void TSVGImageList::AddStyle(const QString& name) {
  d->Styles.push_back({name, QString()});
  Changed();
}

TSVGImageList::TStyle TSVGImageList::Style(int index) const {
  return index >= 0 && index < StyleCount() ? d->Styles[size_t(index)] : TStyle();
}

void TSVGImageList::SetOuterSvg(int styleIndex, const QString& outerSvg) {
  if (styleIndex < 0 || styleIndex >= StyleCount())
    return;
  d->Styles[size_t(styleIndex)].OuterSvg = outerSvg;
  Changed();
}

bool TSVGImageList::AlwaysRender() const { return d->AlwaysRender; }

void TSVGImageList::SetAlwaysRender(bool value) {
  d->AlwaysRender = value;
  // With the option on, Render neither reads nor fills the cache; switching it off later starts
  // from an empty one.
  if (value)
    d->Cache.clear();
}

void TSVGImageList::BeginUpdate() { ++d->UpdateCount; }

void TSVGImageList::EndUpdate() {
  // Updates nest, and only the outermost end clears: after two BeginUpdate calls the first
  // EndUpdate leaves the count at 1 and the second brings it to 0. An EndUpdate without a
  // BeginUpdate is ignored.
  if (d->UpdateCount == 0 || --d->UpdateCount > 0)
    return;
  if (d->ChangedInUpdate) {
    d->ChangedInUpdate = false;
    d->Cache.clear();
  }
}

void TSVGImageList::ClearCache() { d->Cache.clear(); }

int TSVGImageList::CachedCount() const { return int(d->Cache.size()); }

QString TSVGImageList::RenderedSvg(int index) const { return Compose(*d, index); }

QImage TSVGImageList::Bitmap(int index, QSize size) const { return Render(*d, index, size); }

TOVTImageList TSVGImageList::ImageList() const {
  TOVTImageList list;
  // An empty place still takes a slot, so icon and image indexes agree. Its null icon has no
  // engine and stays null if the place is filled later; a new ImageList call picks the image up.
  for (int i = 0; i < Count(); ++i)
    list.Add(d->Images[size_t(i)].Svg.isEmpty() ? QIcon() : QIcon(new TSVGIconEngine(d, i)));
  return list;
}

// While an update is open the change is only noted, so sizes already rendered are served as they
// were until the outermost EndUpdate.
void TSVGImageList::Changed() {
  if (d->UpdateCount > 0)
    d->ChangedInUpdate = true;
  else
    d->Cache.clear();
}
