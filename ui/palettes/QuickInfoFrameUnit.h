#pragma once
// The quick info's box: white text on a black rectangle with slightly rounded corners, sized to
// its text plus the label's margins, in a font a little smaller than the style's.

#include <QString>
#include <QWidget>

class TOVTLabel;

class TQuickInfoFrame : public QWidget {
  Q_OBJECT

public:
  static constexpr int Margin = 6;

  explicit TQuickInfoFrame(QWidget* parent = nullptr);

  // The frame takes the size Content needs: its extent, unwrapped, plus the label's margins.
  void SetSize(const QString& content);
  void SetContent(const QString& content);
  int FontSize() const { return FFontSize; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TOVTLabel* FContentLabel = nullptr;
  int FFontSize = 0;
};
