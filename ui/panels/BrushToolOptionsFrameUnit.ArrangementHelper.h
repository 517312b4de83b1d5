#pragma once
// Lays the children of one row control out from left to right and closes the gaps that hidden
// controls leave: the option frames show and hide groups of controls with the active brush's or
// tool's features, and every following group moves left. The helper replaces the row's own
// layout once, sizes the auto-width labels to their texts as soon as the row is shown (only then
// do the screen's scale and fonts exist to measure with), and from then on places the controls.

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

class QFont;
class QWidget;

// One control of a row: its width and the room kept free on either side.
struct TArrangementItem {
  double LeftMargin = 0;
  double Width = 0;
  double RightMargin = 0;
  bool Visible = true;
};

// The left edge of every visible item, each after the previous visible item's right margin;
// nothing for hidden items, which take no room.
std::vector<std::optional<double>> ArrangeRow(const std::vector<TArrangementItem>& items);

// A text's size in the default single-line layout at the display's scale: each side rounded up
// to whole device pixels (ceiling(v × scale) / scale, or ceiling(v) without a scale). An empty
// text is 0 wide and one line ("P|y") high.
QSizeF MeasureLabelText(const QFont& font, const QString& text, double scale);
// The rounding MeasureLabelText applies to one side.
double CeilToDevicePixels(double value, double scale);

class TArrangementHelper : public QObject {
  Q_OBJECT

public:
  TArrangementHelper() = default;
  ~TArrangementHelper() override;

  // Adopts the root's child widgets in the root's order; a layout the root had is replaced by
  // the places it gave them. The labels are measured and the row arranged at the root's first show.
  void Init(QWidget* root);
  // Places the visible collected controls; nothing happens before the root can measure.
  void Rearrange();
  // The room kept free beside a control (0 unless set).
  void SetMargins(QWidget* control, double left, double right);

  bool CanMeasure() const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct TMargins {
    double Left = 0;
    double Right = 0;
  };

  void MeasuringStep();
  double Scale() const;

  std::vector<QPointer<QWidget>> FControls;
  QPointer<QWidget> FRoot;
  std::unordered_map<const QWidget*, TMargins> FMargins;
  bool FMeasured = false;
};
