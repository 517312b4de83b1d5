/*
 * Scrolls an HTML label inside a bordered box. A new text goes from the panel to its content,
 * which lets the label size itself and then sizes the layout widget and itself around it; the
 * scroll area takes its scroll range from that size.
 */
#include "ui/controls/OVT.FMX.HtmlPanel.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

TOVTHtmlPanelContent::TOVTHtmlPanelContent(QWidget* parent)
    : TOVTStyled(parent), FLayout(new QWidget(this)), FLabel(new TOVTHtmlLabel(FLayout)) {
  FLayout->setObjectName(QStringLiteral("layout"));
  FLabel->setObjectName(QStringLiteral("label"));
  FLabel->SetAutoSize(true);
  FLabel->SetWordWrap(false);
  UpdateContent();
}

void TOVTHtmlPanelContent::SetText(const QString& text) {
  FText = text;
  UpdateContent();
}

void TOVTHtmlPanelContent::UpdateContent() {
  GuardFrameworkCall("TOVTHtmlPanelContent", [this] {
    FLabel->move(4, 4);
    try {
      FLabel->SetText(FText);
    } catch (...) {
      // The label shows the text as written; the size below still fits it.
      FLayout->resize(FLabel->width() + 8, FLabel->height() + 8);
      resize(FLayout->size());
      throw;
    }
    FLayout->move(0, 0);
    // The label sits at (4, 4), so 8 more in each direction leaves 4 on both sides: a label of 100
    // by 20 makes a content of 108 by 28.
    FLayout->resize(FLabel->width() + 8, FLabel->height() + 8);
    resize(FLayout->size());
  });
}

TOVTHtmlPanel::TOVTHtmlPanel(QWidget* parent)
    : TOVTStyled(parent), FScroll(new QScrollArea(this)), FContent(new TOVTHtmlPanelContent) {
  FScroll->setObjectName(QStringLiteral("content"));
  FScroll->setFrameShape(QFrame::NoFrame);
  FScroll->setWidgetResizable(false);
  FScroll->setWidget(FContent);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(FScroll);
}

void TOVTHtmlPanel::SetText(const QString& text) {
  // An unchanged text isn't parsed again, so a faulty one is reported once.
  if (text != FContent->Text()) {
    FContent->SetText(text);
  }
}

void TOVTHtmlPanel::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgba(ThemeColor(1)), 1));
    painter.setBrush(QColor::fromRgba(ThemeColor(0)));
    // Half a unit inwards, the one-unit pen stays within the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  });
}
