#pragma once
// Stand-ins for the painting tools' stroke tests: a canvas view that records what the
// repainter hands it, a brush variant with a plain round brush, and a recorder of the points
// a stroke hands to the engine.

#include "core/Core.MainThread.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tools/Velmira.Tools.Brush.Interpolator.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"
#include "tools/Velmira.Tools.Painting.Viewer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

class TRecordingViewer : public IPaintingToolViewer {
public:
  void Invalidate(const TRect& area) override {
    EXPECT_TRUE(TMainThread::IsMainThread());
    std::lock_guard lock(FMutex);
    FInvalidated.push_back(area);
  }
  void Repaint(const TRect& area) override {
    EXPECT_TRUE(TMainThread::IsMainThread());
    std::lock_guard lock(FMutex);
    FRepainted.push_back(area);
  }
  float Scale() const override { return FScale; }

  std::vector<TRect> Invalidated() const {
    std::lock_guard lock(FMutex);
    return FInvalidated;
  }
  std::vector<TRect> Repainted() const {
    std::lock_guard lock(FMutex);
    return FRepainted;
  }
  // The bounding box of every repaint. The repainter's first tick runs as soon as the first
  // area arrives, so a stroke may show in one hand-over or in two: tests that do not drive the
  // timer look at what was shown, not at how it was split.
  TRect RepaintedBounds() const {
    std::lock_guard lock(FMutex);
    TRect bounds;
    for (const TRect& area : FRepainted) bounds = bounds.IsEmpty() ? area : UnionRect(bounds, area);
    return bounds;
  }

  float FScale = 1.0f;

private:
  mutable std::mutex FMutex;
  std::vector<TRect> FInvalidated;
  std::vector<TRect> FRepainted;
};

// Every document is shown by the one recording viewer while it lives.
class TViewerInstaller {
public:
  explicit TViewerInstaller(std::shared_ptr<TRecordingViewer> viewer) {
    TPaintingToolViewers::SetResolver([viewer](TDocumentData&) { return viewer; });
  }
  ~TViewerInstaller() { TPaintingToolViewers::SetResolver({}); }
  TViewerInstaller(const TViewerInstaller&) = delete;
  TViewerInstaller& operator=(const TViewerInstaller&) = delete;
};

// A round brush of size 5 in black, with undo, on the document asked for.
class TTestBrushVariant : public IBrushToolBrushVariant {
public:
  TPaintCorePaintSettings GetPaintSettings(TDocumentData* document) const override {
    TPaintCorePaintSettings settings;
    settings.Document = document;
    settings.Options = {TPaintCorePaintSettingsOption::Undo};
    settings.UndoCaption = QStringLiteral("Brush tool");
    settings.UndoKind = THistoryEntryKind::BrushTool;
    settings.BrushSettings.General_BrushType = 0;
    settings.BrushSettings.General_BrushMethod = 0;
    settings.BrushSettings.Size_Size = 5;
    settings.BrushSettings.Opacity_Opacity = 100;
    return settings;
  }
  uint8_t GetSmoothing() const override { return FSmoothing; }

  std::atomic<uint8_t> FSmoothing{0};
};

// What one stroke's recorder saw; shared by every recorder of a test.
struct TRecordedStrokes {
  struct TStroke {
    TPaintCorePaintInput Start;
    std::vector<TPaintCorePaintInput> Points;
    bool Added = false;
    TPaintCorePaintInput Stop;
  };

  std::vector<TStroke> Strokes() const {
    std::lock_guard lock(Mutex);
    return Items;
  }

  mutable std::mutex Mutex;
  std::vector<TStroke> Items;
  std::atomic<bool> FailOnAdd{false};
};

class TTestRecorder : public IPaintingToolStrokeRecorder {
public:
  explicit TTestRecorder(std::shared_ptr<TRecordedStrokes> strokes) : FStrokes(std::move(strokes)) {}

  void Init(const TPaintCorePaintSettings&, const TPaintCorePaintInput& startPoint) override {
    std::lock_guard lock(FStrokes->Mutex);
    FStrokes->Items.push_back({startPoint, {}, false, {}});
  }
  void Insert(const TPaintCorePaintInput& point) override {
    std::lock_guard lock(FStrokes->Mutex);
    FStrokes->Items.back().Points.push_back(point);
  }
  void Add(const TPaintCorePaintInput& stopPoint) override {
    if (FStrokes->FailOnAdd) throw std::runtime_error("recording failed");
    std::lock_guard lock(FStrokes->Mutex);
    FStrokes->Items.back().Added = true;
    FStrokes->Items.back().Stop = stopPoint;
  }

  static TPaintingToolStrokeRecorderFactory Factory(const std::shared_ptr<TRecordedStrokes>& strokes) {
    return [strokes] { return std::make_unique<TTestRecorder>(strokes); };
  }

private:
  std::shared_ptr<TRecordedStrokes> FStrokes;
};

// An engine over a 64 x 64 document with one transparent layer, a recording viewer, the
// test brush and recorder, and a repainter that ticks at most once a second: a stroke shows in
// the timer's first tick, the hand-over of its stop, or both.
class TPaintingToolStrokeTest : public TPaintCoreStrokeTest {
protected:
  void SetUp() override {
    TPaintCoreStrokeTest::SetUp();
    NewDocument(64, 64);
    AddLayer(64, 64, TZTKColorFormat::RGBA8);
    Preferences->SetValue(TPreferencesEntry::BrushFps, int32_t(1));
    Repainter = std::make_unique<TPaintingToolRepainter>(Preferences);
  }
  void TearDown() override {
    Repainter.reset();
    TPaintCoreStrokeTest::TearDown();
  }

  std::shared_ptr<TRecordingViewer> Viewer = std::make_shared<TRecordingViewer>();
  TViewerInstaller Installer{Viewer};
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  TTestBrushVariant Variant;
  std::shared_ptr<TRecordedStrokes> Recorded = std::make_shared<TRecordedStrokes>();
  std::unique_ptr<TPaintingToolRepainter> Repainter;
};
