#pragma once
// What the view tools' tests share: a document window with a view that keeps its scale, turn
// and viewport as the real one does and records what is asked of it, the open documents, and
// the services every view tool takes, with the messages they send caught by class.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "document/Core.DocumentData.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

// Records "Scroll:<dx>,<dy>:<option>", "Update:<option>" (whole view) or
// "Update:<l>,<t>,<r>,<b>:<option>", "Center", "Fit:<zoomIn>", "Grid:<option>", "Select:<option>".
class TViewDocument : public IDocument {
public:
  TViewDocument(int32_t id, std::unique_ptr<TDocumentData> data) : FID(id), FData(std::move(data)) {}

  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return FData.get(); }
  void Select(TDocumentSelectOption option) override {
    AntsOff += option == TDocumentSelectOption::Disable ? 1 : option == TDocumentSelectOption::Enable ? -1 : 0;
    Calls.append(QStringLiteral("Select:%1").arg(int(option)));
  }
  int32_t GetAngle() const override { return FAngle; }
  // As the view: a negative angle counts from 360, and it keeps the angle mod 360.
  void SetAngle(int32_t value) override { FAngle = (value < 0 ? value + 360 : value) % 360; }
  void Update(const TRect& area, TDocumentUpdateOption option) override {
    Calls.append(area == WholeDocumentArea ? QStringLiteral("Update:%1").arg(int(option))
                                           : QStringLiteral("Update:%1,%2,%3,%4:%5")
                                                 .arg(area.Left)
                                                 .arg(area.Top)
                                                 .arg(area.Right)
                                                 .arg(area.Bottom)
                                                 .arg(int(option)));
  }
  // Document to viewport at the scale, without scrolling; the other ways unchanged.
  TPoint Convert(TPoint point, TDocumentConvertOption option) override {
    if (option != TDocumentConvertOption::DocumentToViewport)
      return point;
    return {int32_t(point.X * FScale), int32_t(point.Y * FScale)};
  }
  void Grid(TDocumentGridOption option) override { Calls.append(QStringLiteral("Grid:%1").arg(int(option))); }
  float GetScale() const override { return FScale; }
  // As the view: clamped to 0.0625 .. 32.
  void SetScale(float value) override { FScale = std::clamp(value, 0.0625f, 32.0f); }
  void Fit(bool zoomIn) override {
    Calls.append(QStringLiteral("Fit:%1").arg(int(zoomIn)));
    FScale = FitScale;
  }
  void Scroll(int32_t dx, int32_t dy, TDocumentScrollOption option) override {
    Calls.append(QStringLiteral("Scroll:%1,%2:%3").arg(dx).arg(dy).arg(int(option)));
  }
  void Center() override { Calls.append(QStringLiteral("Center")); }
  TRect Viewport() const override { return ViewportRect; }

  void ReleaseData() { FData.reset(); }

  // The calls that start with prefix.
  QStringList CallsOf(const QString& prefix) const { return Calls.filter(QRegularExpression(QLatin1Char('^') + prefix)); }

  QStringList Calls;
  // Disables less enables of the marching ants.
  int AntsOff = 0;
  TRect ViewportRect{0, 0, 800, 600};
  float FitScale = 1.0f;

private:
  int32_t FID;
  std::unique_ptr<TDocumentData> FData;
  int32_t FAngle = 0;
  float FScale = 1.0f;
};

// The open documents; the last opened is active. Update records the IDs.
class TViewDocuments : public IDocuments {
public:
  std::shared_ptr<IDocument> Get(int32_t id) override {
    const auto found = FOpen.find(id);
    return found != FOpen.end() ? found->second : nullptr;
  }
  std::shared_ptr<IDocument> GetActive() override { return Get(FActive); }
  std::vector<std::shared_ptr<IDocument>> GetAll() override {
    std::vector<std::shared_ptr<IDocument>> all;
    for (const auto& [id, document] : FOpen)
      all.push_back(document);
    return all;
  }
  void Update(int32_t id) override {
    if (FOpen.contains(id))
      Updated.push_back(id);
  }
  bool Close(int32_t id) override {
    if (FActive == id)
      FActive = NoDocumentID;
    return FOpen.erase(id) > 0;
  }
  void SetActive(int32_t id) override { FActive = id; }
  // Frees every document's data, also of windows the test still holds.
  bool CloseAll() override {
    for (const auto& [id, document] : FOpen)
      document->ReleaseData();
    FOpen.clear();
    FActive = NoDocumentID;
    return true;
  }

  std::shared_ptr<TViewDocument> Open(int32_t id, int32_t width, int32_t height,
                                      TZTKColorMode mode = TZTKColorMode::RGB8, int32_t dpi = 72) {
    auto document = std::make_shared<TViewDocument>(
        id, std::make_unique<TDocumentData>(QString(), width, height, dpi, mode, false, QStringLiteral("Velmira")));
    FOpen[id] = document;
    FActive = id;
    return document;
  }

  std::vector<int32_t> Updated;

private:
  std::map<int32_t, std::shared_ptr<TViewDocument>> FOpen;
  int32_t FActive = NoDocumentID;
};

// The services of the view tools, with the documents open in Documents.
struct TViewToolServices {
  std::shared_ptr<TViewDocuments> Documents = std::make_shared<TViewDocuments>();
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TStandInQuickInfo> QuickInfo = std::make_shared<TStandInQuickInfo>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  TPaintingServices Painting;

  // Every message of class TMessage sent from now on, copied.
  template <class TMessage>
  std::shared_ptr<std::vector<TMessage>> Catch() {
    auto caught = std::make_shared<std::vector<TMessage>>();
    Messenger->SubscribeToMessage(MessageClassOf<TMessage>(), [caught](const void*, const TMessageBase& message) {
      caught->push_back(static_cast<const TMessage&>(message));
    });
    return caught;
  }
};

// A started engine and the view tools' services; the documents close before the engine stops.
class TViewToolTest : public TDocumentTest {
protected:
  void TearDown() override {
    Services.Documents->CloseAll();
    TDocumentTest::TearDown();
  }

  TViewToolServices Services;
};

// A pointer event at a document point, shown at the same viewport point.
inline TToolMouseEventData ViewToolEvent(TPoint documentPos, TMouseButton button = TMouseButton::Left,
                                         TShiftState shift = {}) {
  TToolMouseEventData data;
  data.DocumentPos = documentPos;
  data.ViewportPos = documentPos;
  data.Button = button;
  data.Shift = shift;
  return data;
}

// The same at a viewport point apart from the document point.
inline TToolMouseEventData ViewToolEvent(TPoint documentPos, TPoint viewportPos, TShiftState shift = {}) {
  TToolMouseEventData data = ViewToolEvent(documentPos, TMouseButton::Left, shift);
  data.ViewportPos = viewportPos;
  return data;
}
