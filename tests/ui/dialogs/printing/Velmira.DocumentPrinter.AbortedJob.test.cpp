// Print jobs that fail once started: a printer whose engines refuse to start, abort or fail
// while the page is drawn, or cannot finish the job. The print command reports each as a
// failure and leaves the document as it was.

#include "commands/Velmira.Command.PrintDocument.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"
#include "ui/dialogs/printing/Velmira.DocumentPrinter.h"
#include "ui/dialogs/printing/Velmira.PrinterImage.h"

#include <QImage>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

namespace AbortedPrintJobTests {

// The stage at which a job goes wrong. RefusesToStart fails in begin and CannotFinish in end, both
// through the return value; the two drawing faults only change the printer state, because
// drawImage returns nothing.
enum class TJobFault { None, RefusesToStart, AbortedWhileDrawing, ErrorWhileDrawing, CannotFinish };

// A4 at 150 dpi.
constexpr int JobWidth = 1240, JobHeight = 1754, JobDpi = 150;

// The job's state as the print engine reports it, moved on by the paint engine.
struct TJob {
  TJobFault Fault = TJobFault::None;
  QPrinter::PrinterState State = QPrinter::Idle;
  int Images = 0;
};

class TJobPrintEngine : public QPrintEngine {
public:
  explicit TJobPrintEngine(TJob& job) : FJob(job) {}
  // Whatever the printer sets is dropped and reads back as an invalid variant; the page size in
  // pixels is answered by metric.
  void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
  QVariant property(PrintEnginePropertyKey) const override { return {}; }
  bool newPage() override { return false; }
  bool abort() override {
    FJob.State = QPrinter::Aborted;
    return true;
  }
  // The sizes have to agree with each other: 210 mm / 25.4 x 150 is about 1240 pixels and 297 mm
  // about 1754. Metrics not listed answer 0.
  int metric(QPaintDevice::PaintDeviceMetric metric) const override {
    switch (metric) {
      case QPaintDevice::PdmWidth: return JobWidth;
      case QPaintDevice::PdmHeight: return JobHeight;
      case QPaintDevice::PdmWidthMM: return 210;
      case QPaintDevice::PdmHeightMM: return 297;
      case QPaintDevice::PdmDpiX:
      case QPaintDevice::PdmDpiY:
      case QPaintDevice::PdmPhysicalDpiX:
      case QPaintDevice::PdmPhysicalDpiY: return JobDpi;
      case QPaintDevice::PdmDepth: return 32;
      case QPaintDevice::PdmNumColors: return INT_MAX;
      case QPaintDevice::PdmDevicePixelRatio: return 1;
      // Qt asks for the ratio also as a fixed-point number, where 1 is the scale factor itself.
      case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }
  QPrinter::PrinterState printerState() const override { return FJob.State; }

private:
  TJob& FJob;
};

class TJobPaintEngine : public QPaintEngine {
public:
  // Claiming all features keeps QPainter from emulating any of them, so the page image reaches
  // drawImage directly.
  explicit TJobPaintEngine(TJob& job) : QPaintEngine(QPaintEngine::AllFeatures), FJob(job) {}
  bool begin(QPaintDevice*) override {
    // The state stays Idle on a refusal, since no job was started.
    if (FJob.Fault == TJobFault::RefusesToStart) return false;
    FJob.State = QPrinter::Active;
    return true;
  }
  bool end() override {
    // Only an active job becomes idle. An aborted or failed state is left standing, so it can
    // still be read after painting has ended.
    if (FJob.State == QPrinter::Active) FJob.State = QPrinter::Idle;
    // With CannotFinish the state is already Idle, so this result is the only sign of the failure.
    return FJob.Fault != TJobFault::CannotFinish;
  }
  void updateState(const QPaintEngineState&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    // The other drawing calls do nothing and are not counted, so the page has to arrive here as an
    // image to be seen by the test.
    ++FJob.Images;
    if (FJob.Fault == TJobFault::AbortedWhileDrawing) FJob.State = QPrinter::Aborted;
    if (FJob.Fault == TJobFault::ErrorWhileDrawing) FJob.State = QPrinter::Error;
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawLines(const QLineF*, int) override {}
  Type type() const override { return QPaintEngine::User; }

private:
  TJob& FJob;
};

// The engines come first so that they outlive the printer drawing on them.
struct TJobEngines {
  explicit TJobEngines(TJob& job) : Print(job), Paint(job) {}
  TJobPrintEngine Print;
  TJobPaintEngine Paint;
};

class TJobPrinter : private TJobEngines, public QPrinter {
public:
  // setEngines is protected in QPrinter, hence the derived class. The engines are already
  // constructed, because base classes are built in the order they are listed.
  explicit TJobPrinter(TJob& job) : TJobEngines(job) { setEngines(&Print, &Paint); }
};

struct TFaultCase {
  TJobFault Fault;
  bool Printed;
  // Drawing calls expected: 0 when the job never starts and 1 otherwise, so a fault while drawing
  // must not lead to a second attempt.
  int Images;
};

// WithParamInterface adds only the parameter; the command fixture already brings the test base
// class.
class AbortedPrintJob : public TDocumentCommandTest, public testing::WithParamInterface<TFaultCase> {};

TEST_P(AbortedPrintJob, TheCommandReportsTheOutcomeAndLeavesTheDocument) {
  const TFaultCase& fault = GetParam();
  // Declared before the printer so that it is destroyed after it.
  TJob job;
  job.Fault = fault.Fault;
  auto printer = std::make_shared<TDocumentPrinter>(std::make_unique<TJobPrinter>(job));
  auto document = Open(1, 60, 40, TZTKColorMode::RGB8);
  TDocumentData& data = *document->Data();
  data.PrintSettings().SetDefaults();
  const uint32_t options = data.PrintSettings().Options().Bits();
  // Taken before printing, to be compared with the picture afterwards pixel by pixel.
  const QImage before = PrinterImage(data, false);
  TPrintDocumentCommand command(printer, Progress, Check, Localization);

  EXPECT_EQ(command.Execute(document, nullptr), fault.Printed);
  EXPECT_EQ(job.Images, fault.Images);
  EXPECT_EQ(Progress->Hides, 1);
  EXPECT_TRUE(document->Calls().isEmpty());
  EXPECT_FALSE(data.Modified());
  EXPECT_EQ(data.PrintSettings().Options().Bits(), options);
  EXPECT_EQ(PrinterImage(data, false), before);
  // The printer is free again: a job that ended, well or not, never leaves it busy.
  EXPECT_NE(job.State, QPrinter::Active);
  job.Fault = TJobFault::None;
  // Aborted and Error persist in the job, so they are cleared by hand before the same printer and
  // command are used again.
  job.State = QPrinter::Idle;
  EXPECT_TRUE(command.Execute(document, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Faults, AbortedPrintJob,
                         testing::Values(TFaultCase{TJobFault::None, true, 1},
                                         TFaultCase{TJobFault::RefusesToStart, false, 0},
                                         TFaultCase{TJobFault::AbortedWhileDrawing, false, 1},
                                         TFaultCase{TJobFault::ErrorWhileDrawing, false, 1},
                                         TFaultCase{TJobFault::CannotFinish, false, 1}));

} // namespace AbortedPrintJobTests
