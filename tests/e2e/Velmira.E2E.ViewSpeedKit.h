#pragma once
// What the view speed cases share: a large document of many layers opened as a user opens
// it, a timer of the canvas's paint events and the figures it gathers, handed from the
// program under test to the case.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "commands/Velmira.Command.NewDocument.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

// Times every paint event of one widget, from its delivery to the end of its handling.
class TPaintTimer : public QObject {
public:
  explicit TPaintTimer(QWidget& widget) : QObject(&widget) { widget.installEventFilter(this); }

  const std::vector<double>& Durations() const { return FDurations; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || FInside)
      return false;
    // The event is handed on from here, inside the painter redirection the paint set up, so
    // the time is the whole handling; the filter then swallows the original delivery.
    FInside = true;
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(watched, event);
    FDurations.push_back(double(timer.nsecsElapsed()) / 1e6);
    FInside = false;
    return true;
  }

private:
  bool FInside = false;
  std::vector<double> FDurations;
};

// The value at fraction (0 .. 1) of the sorted values, nearest rank.
inline double Percentile(std::vector<double> values, double fraction) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const std::size_t at = std::min(values.size() - 1, std::size_t(fraction * double(values.size() - 1) + 0.5));
  return values[at];
}

// The steps that open a new white document of side x side pixels and give it layers layers
// with the layers palette's button.
inline void AddLargeDocumentSteps(std::vector<TRoadStep>& steps, int32_t side, int32_t layers) {
  steps.push_back({"a new large document",
                   [side] {
                     const auto localization = Service<ILocalization>();
                     Service<ICommandFactory>()->Execute(
                         nullptr, CommandNameToString(TCommandName::NewDocument),
                         NewNewDocumentParameter(QString(), side, side, 72, false, false, {255, 255, 255}, *localization));
                   },
                   [] {
                     TDocumentFrame* f = OnlyFrame();
                     return f && f->isVisible() && f->DocumentViewer().width() > 0 && Unlocked();
                   },
                   {}, 3000, 120000});
  for (int32_t count = 2; count <= layers; ++count)
    steps.push_back({"the layers palette's New layer", [] { ClickButton("New layer", "NewLayerBtn"); },
                     [count] { return OnlyFrame() && OnlyFrame()->Data()->Layer().Count() == count && Unlocked(); },
                     {}, 3000, 60000});
}

// Types percent into the only frame's status-bar zoom field and confirms it, as a user
// does, once the road's step has returned.
inline void TypeZoom(const char* step, int percent) {
  auto* edit = OnlyFrame()->findChild<QLineEdit*>(QStringLiteral("StatusBarZoom"));
  if (!edit || !edit->isVisible())
    FailRoad(step, QStringLiteral("no zoom field"));
  QTimer::singleShot(0, edit, [edit, percent] {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(percent));
    QTest::keyClick(edit, Qt::Key_Return);
  });
}

// Whether the only frame's canvas shows the zoom of percent.
inline bool ShowsZoom(int percent) {
  return std::abs(OnlyFrame()->DocumentViewer().Scale() * 100.0f - float(percent)) < 0.01f;
}

// The road's last step: the timer's repaints of `what` (asked for then), their median and 99th
// percentile, written to file; then the program leaves with `done` on its error output. The
// document is not saved: the program is left there rather than asked to close it.
inline TRoadStep RepaintFiguresStep(TPaintTimer* const& timer, const QString& file,
                                    std::function<QString()> what, const char* done) {
  return {"the figures", {}, [&timer, file, what, done] {
            const std::vector<double>& d = timer->Durations();
            const QString figures = QString::asprintf("%zu repaints of %s, median %.2f ms, 99th percentile %.2f ms",
                                                      d.size(), qPrintable(what()), Percentile(d, 0.5),
                                                      Percentile(d, 0.99));
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(figures.toUtf8()) != figures.toUtf8().size())
              FailRoad("the figures", QStringLiteral("cannot write ") + out.fileName());
            out.close();
            std::fprintf(stderr, "%s\n", done);
            std::fflush(stderr);
            std::_Exit(0);
            return true;
          }};
}

// Prints the figures the program left in file, and records them with the case.
inline void PrintRepaintFigures(const QString& file, const char* label) {
  QFile figures(file);
  ASSERT_TRUE(figures.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(figures.readAll());
  std::printf("%s: %s\n", label, qPrintable(text));
  ::testing::Test::RecordProperty("repaints", text.toStdString());
}
