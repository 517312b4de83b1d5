#pragma once
// A bordered box that scrolls a longer formatted text, such as release notes: a frame in theme
// colours 1 (border) and 0 (fill) around a scroll area whose content holds an auto-sized
// HTML label 4 units in from each side. Links are drawn but not clickable. Faulty markup is
// reported through HandleFrameworkException; the panel stays usable.

#include "ui/controls/OVT.FMX.HtmlLabel.h"

#include <QFrame>

class QScrollArea;

class TOVTHtmlPanelContent : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTHtmlPanelContent(QWidget* parent = nullptr);

  QString Text() const { return FText; }
  void SetText(const QString& text);
  TOVTHtmlLabel* Label() const { return FLabel; }

private:
  void UpdateContent();

  QString FText;
  QWidget* FLayout;
  TOVTHtmlLabel* FLabel;
};

class TOVTHtmlPanel : public TOVTStyled<QFrame> {
  Q_OBJECT

public:
  explicit TOVTHtmlPanel(QWidget* parent = nullptr);

  QString Text() const { return FContent->Text(); }
  void SetText(const QString& text);
  TOVTHtmlPanelContent* Content() const { return FContent; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QScrollArea* FScroll;
  TOVTHtmlPanelContent* FContent;
};
