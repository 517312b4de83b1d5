#pragma once
// Records a stroke as it is painted, on the stroke thread: the item is made from the stroke's
// paint settings at the start, every input point that reaches the engine is kept, and at the
// stop the item receives the points and goes into the painted document's recording. Only a
// stroke the engine started is recorded: the interpolators call Init once it has.

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "tools/Velmira.Tools.Brush.Interpolator.h"

#include <memory>
#include <vector>

template <class T>
class TPaintingToolEventsItemHelper : public IPaintingToolStrokeRecorder {
public:

  void Init(const TPaintCorePaintSettings& settings, const TPaintCorePaintInput& startPoint) override {
    FDocument = settings.Document;
    FPoints.clear();
    FEventsItem = CreateEventsItem(settings);
    Insert(startPoint);
  }
  void Insert(const TPaintCorePaintInput& point) override { FPoints.push_back(point); }
  // Raises EInvalidOperation ("Events item was already added") without a preceding Init.
  void Add(const TPaintCorePaintInput& stopPoint) override {
    Insert(stopPoint);
    FinishEventsItem();
  }
  // Drops the stroke being recorded (one that was cancelled before it reached the engine).
  void Discard() {
    FDocument = nullptr;
    FPoints.clear();
    FEventsItem.reset();
  }
  bool IsRecording() const { return FEventsItem != nullptr; }

protected:
  virtual std::shared_ptr<T> CreateEventsItem(const TPaintCorePaintSettings& settings) = 0;

private:
  void FinishEventsItem() {
    if (!FEventsItem)
      throw EInvalidOperation("Events item was already added");
    FEventsItem->Update(FPoints);
    if (FDocument)
      FDocument->Events().Add(FEventsItem);
    Discard();
  }

  TDocumentData* FDocument = nullptr;
  std::vector<TPaintCorePaintInput> FPoints;
  std::shared_ptr<T> FEventsItem;
};

// Records strokes of a tool that uses no presets: the five preset identities stay empty.
template <class T>
class TPaintingToolPlainEventsItemHelper : public TPaintingToolEventsItemHelper<T> {
protected:
  std::shared_ptr<T> CreateEventsItem(const TPaintCorePaintSettings& settings) override {
    return std::make_shared<T>(settings, QUuid(), QUuid(), QUuid(), QUuid(), QUuid());
  }
};
