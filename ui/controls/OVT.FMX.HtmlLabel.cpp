/*
 * Shows a short formatted text. UpdateHtml parses the stored text into plain text, format ranges
 * and links, and LayoutText breaks it into the lines that painting, sizing and link hit tests
 * read. What is baked into the formats (text, link style, link colour) needs a new parse; wrapping
 * and automatic sizing need only a new layout. While a click handler is set, the label takes mouse
 * input and passes the handler the target of the link under the pointer.
 */
#include "ui/controls/OVT.FMX.HtmlLabel.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLine>

#include <cmath>
#include <limits>

namespace {

// QTextLayout breaks lines only at the Unicode line separator; the index of every character
// stays the same.
QString WithLineSeparators(QString text) {
  text.replace(u'\n', QChar::LineSeparator);
  return text;
}

} // namespace

// Starts without a click handler and so lets mouse events through. Tracking is on because the link
// cursor must follow moves made with no button pressed.
TOVTHtmlLabel::TOVTHtmlLabel(QWidget* parent) : TOVTStyled(parent), FLinkColor(ThemeColor(5)) {
  setAttribute(Qt::WA_TransparentForMouseEvents, true);
  setMouseTracking(true);
}

TOVTHtmlLabel::~TOVTHtmlLabel() = default;

void TOVTHtmlLabel::SetText(const QString& text) {
  FText = text;
  UpdateHtml();
}

void TOVTHtmlLabel::SetLinkStyle(TOVTHtmlFontStyle value) {
  if (value != FLinkStyle) {
    FLinkStyle = value;
    UpdateHtml();
  }
}

void TOVTHtmlLabel::SetLinkColor(QRgb value) {
  if (value != FLinkColor && value != 0xFF000000u) {
    FLinkColor = value;
    UpdateHtml();
  }
}

// An empty handler makes the label transparent to the mouse again; no later move event would then
// restore the cursor, so it is reset here.
void TOVTHtmlLabel::SetOnLinkClick(TOVTHtmlLabelLinkClickEvent handler) {
  FOnLinkClick = std::move(handler);
  setAttribute(Qt::WA_TransparentForMouseEvents, !FOnLinkClick);
  if (!FOnLinkClick) {
    unsetCursor();
  }
}

void TOVTHtmlLabel::SetAutoSize(bool value) {
  if (value != FAutoSize) {
    FAutoSize = value;
    LayoutText();
  }
}

void TOVTHtmlLabel::SetWordWrap(bool value) {
  if (value != FWordWrap) {
    FWordWrap = value;
    LayoutText();
  }
}

// The links go first, so that a failed parse leaves none behind that index a different text. In
// that case the raw text is laid out without formats before the error goes on to the caller.
void TOVTHtmlLabel::UpdateHtml() {
  FLinks.clear();
  try {
    TOVTHtmlMarkup markup = ParseHtmlMarkup(FText, FLinkStyle, FLinkColor);
    FLayout.setText(WithLineSeparators(markup.Text));
    FLayout.setFormats(markup.Formats);
    FLinks = std::move(markup.Links);
  } catch (...) {
    FLayout.setText(WithLineSeparators(FText));
    FLayout.clearFormats();
    LayoutText();
    throw;
  }
  LayoutText();
}

void TOVTHtmlLabel::LayoutText() {
  FLayout.setFont(font());
  QTextOption option;
  option.setWrapMode(FWordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  FLayout.setTextOption(option);
  // Only wrapping at a fixed size uses the widget's width; otherwise a line ends solely at a line
  // separator.
  const double lineWidth = FWordWrap && !FAutoSize ? width() : std::numeric_limits<float>::max();
  double y = 0;
  double widest = 0;
  FLayout.beginLayout();
  for (QTextLine line = FLayout.createLine(); line.isValid(); line = FLayout.createLine()) {
    line.setLineWidth(lineWidth);
    line.setPosition(QPointF(0, y));
    y += line.height();
    widest = std::max(widest, line.naturalTextWidth());
  }
  FLayout.endLayout();
  FTextSize = QSizeF(widest, y);
  // This resize doesn't lay out again, because resizeEvent skips automatic sizing. Sizes round up:
  // a text 40.2 wide gets 41.
  if (FAutoSize) {
    resize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(y)));
  }
  updateGeometry();
  update();
}

QSize TOVTHtmlLabel::sizeHint() const {
  return {static_cast<int>(std::ceil(FTextSize.width())), static_cast<int>(std::ceil(FTextSize.height()))};
}

// The pointer refers into FLinks and is valid until the next parse. Of nested links the inner one
// wins, since its end tag comes first.
const TOVTHtmlLink* TOVTHtmlLabel::GetLinkAt(QPointF point) const {
  if (FLinks.empty() || !FOnLinkClick) {
    return nullptr;
  }
  for (int i = 0; i < FLayout.lineCount(); ++i) {
    const QTextLine line = FLayout.lineAt(i);
    if (point.y() < line.y() || point.y() >= line.y() + line.height() || point.x() < line.x() ||
        point.x() >= line.x() + line.naturalTextWidth()) {
      continue;
    }
    const int position = line.xToCursor(point.x(), QTextLine::CursorOnCharacter);
    for (const TOVTHtmlLink& link : FLinks) {
      if (link.StartPos <= position && position < link.EndPos) {
        return &link;
      }
    }
    return nullptr;
  }
  return nullptr;
}

void TOVTHtmlLabel::applyStyle() {
  FLinkColor = ThemeColor(5);
  UpdateHtml();
}

void TOVTHtmlLabel::changeEvent(QEvent* event) {
  TOVTStyled::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // The text parsed when it was set, so only a layout failure could come here.
    GuardFrameworkCall(metaObject()->className(), [this] { UpdateHtml(); });
  }
}

void TOVTHtmlLabel::resizeEvent(QResizeEvent* event) {
  TOVTStyled::resizeEvent(event);
  if (FWordWrap && !FAutoSize) {
    LayoutText();
  }
}

void TOVTHtmlLabel::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    // The pen colours the text that no format range gives a colour.
    painter.setPen(palette().color(QPalette::WindowText));
    FLayout.draw(&painter, QPointF(0, 0));
  });
}

void TOVTHtmlLabel::mouseMoveEvent(QMouseEvent* event) {
  TOVTStyled::mouseMoveEvent(event);
  if (GetLinkAt(event->position()) != nullptr) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
}

void TOVTHtmlLabel::mouseReleaseEvent(QMouseEvent* event) {
  TOVTStyled::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) {
    return;
  }
  // GetLinkAt finds nothing without a handler, so FOnLinkClick is set whenever a link comes back.
  if (const TOVTHtmlLink* link = GetLinkAt(event->position())) {
    const QString href = link->HRef; // the handler may change the text
    FOnLinkClick(this, href);
  }
}
