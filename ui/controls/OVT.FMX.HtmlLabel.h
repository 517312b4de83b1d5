#pragma once
// A label for short texts with markup (see OVT.FMX.HtmlMarkup.h): bold, italic, coloured text
// and links. Link text is drawn in LinkColor with LinkStyle; a left click on it reports the
// link's target through OnLinkClick. Without a handler the label takes no mouse input at all.

#include "ui/controls/OVT.FMX.HtmlMarkup.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QTextLayout>
#include <QWidget>

#include <functional>

class TOVTHtmlLabel;
using TOVTHtmlLabelLinkClickEvent = std::function<void(TOVTHtmlLabel* sender, const QString& href)>;

class TOVTHtmlLabel : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTHtmlLabel(QWidget* parent = nullptr);
  ~TOVTHtmlLabel() override;

  QString Text() const { return FText; }
  // Stores the text and formats it. Faulty markup raises EInvalidOperation after the text was
  // stored: the label then shows the text as written with no link. Callers that pass text from
  // outside the program (files, the network) catch it.
  void SetText(const QString& text);

  TOVTHtmlFontStyle LinkStyle() const { return FLinkStyle; }
  void SetLinkStyle(TOVTHtmlFontStyle value);
  // Opaque black is refused (the previous colour stays); a style switch brings back theme
  // colour 5.
  QRgb LinkColor() const { return FLinkColor; }
  void SetLinkColor(QRgb value);
  void SetOnLinkClick(TOVTHtmlLabelLinkClickEvent handler);

  // With AutoSize on the label takes the size its text needs.
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);

  // The text without its tags, its format ranges and the clickable links of the last parse.
  QString PlainText() const { return FLayout.text(); }
  QList<QTextLayout::FormatRange> Formats() const { return FLayout.formats(); }
  const std::vector<TOVTHtmlLink>& Links() const { return FLinks; }
  // The first link under the point (label coordinates); none without a handler or off the text.
  const TOVTHtmlLink* GetLinkAt(QPointF point) const;
  QSizeF TextSize() const { return FTextSize; }
  QSize sizeHint() const override;

protected:
  void applyStyle() override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void UpdateHtml();
  void LayoutText();

  QString FText;
  TOVTHtmlFontStyle FLinkStyle = TOVTHtmlFontStyle::Underline;
  QRgb FLinkColor;
  std::vector<TOVTHtmlLink> FLinks;
  TOVTHtmlLabelLinkClickEvent FOnLinkClick;
  bool FAutoSize = false;
  bool FWordWrap = false;
  QTextLayout FLayout;
  QSizeF FTextSize;
};
