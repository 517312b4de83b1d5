#pragma once
// What every tool's option frame in the property bar shares: its class name as its object name
// (so that the bar and the tests tell the frames apart), and the update counter that keeps the
// change handlers of its controls quiet while the frame itself writes into them.

#include <QString>
#include <QWidget>

#include <cstdint>

class TToolOptionsFrame : public QWidget {
  Q_OBJECT

public:
  explicit TToolOptionsFrame(const QString& className, QWidget* parent = nullptr);

  // Above 0 while the frame refreshes its controls or writes into its tool.
  int32_t UpdateCount() const { return FUpdateCount; }

protected:
  int32_t FUpdateCount = 0;
};
