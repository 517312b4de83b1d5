/*
 * Checks the hand-over from the move tool to the layer transform tool, which is driven by
 * messages. A press on a handle, sent as a message, should start a transformation, make that tool
 * active and pass the press on to it; the message that the transformation ended should bring the
 * move tool back. A recording tool stands in for the real transform tool and a small map for the
 * tool collection, so a test can compare the order of calls and the active tool name.
 */
#include "tools/Velmira.Tools.LayerTransform.HandOver.h"

#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace HandOverTests {

// The layer transform tool as the hand-over drives it: each call is written down in order.
class TRecordingTransformTool : public ITool, public ILayerTransformTool, public IToolMouseEvents {
public:
  TToolName Name() const override { return TToolName::LayerTransform; }
  void Initialize() override {}
  // Follows Running, which Start sets and a test can clear to play the end of a transformation.
  bool GetInUse() const override { return Running; }
  TToolOptions GetOptions() const override { return {}; }
  // Start is written down even when it is refused. With Starts set to false the call appears in
  // the list but Running stays false, which is how this tool reports that no transformation began.
  void Start(TLayerTransformToolMode mode) override {
    Calls.append(QStringLiteral("Start %1").arg(int(mode)));
    Running = Starts;
  }
  void Apply() override {}
  void Cancel() override {}
  TFloatPoint GetScale() const override { return {}; }
  void SetScale(TFloatPoint) override {}
  TFloatPoint GetSkew() const override { return {}; }
  void SetSkew(TFloatPoint) override {}
  float GetAngle() const override { return 0; }
  void SetAngle(float) override {}
  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t id, const TToolMouseEventData& data) override { Record("MouseDown", id, data); }
  void MouseMove(int32_t id, const TToolMouseEventData& data) override { Record("MouseMove", id, data); }
  void MouseUp(int32_t id, const TToolMouseEventData& data) override { Record("MouseUp", id, data); }
  void MouseCursor(int32_t id, const TToolMouseEventData& data, TCustomCursor&) override {
    Record("MouseCursor", id, data);
  }
  // The document id and position go into the text, so a comparison of Calls proves the order of
  // the calls and also that the press arrived with its data unchanged.
  void Record(const char* call, int32_t id, const TToolMouseEventData& data) {
    Calls.append(QStringLiteral("%1 %2 (%3, %4)")
                     .arg(QLatin1String(call))
                     .arg(id)
                     .arg(data.DocumentPos.X)
                     .arg(data.DocumentPos.Y));
  }
  // Whether Start begins a transformation (the active layer can be transformed).
  bool Starts = true;
  bool Running = false;
  QStringList Calls;
};

// Offers ITool alone, with no mouse events or transform interface, because the tests ask nothing
// of the move tool except that it can be made active.
class TMoveOnlyTool : public ITool {
public:
  TToolName Name() const override { return TToolName::Move; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
};

class TTwoTools : public ITools {
public:
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return true; }
  bool SaveTo(TSessionValues*) override { return true; }
  void SetActive(TToolName name) override { Active = name; }
  // Goes through GetTool, so an active name without an entry gives a null pointer instead of
  // failing.
  std::shared_ptr<ITool> GetActive() const override { return GetTool(Active); }
  std::shared_ptr<ITool> GetTool(TToolName name) const override {
    const auto found = Tools.find(name);
    return found == Tools.end() ? nullptr : found->second;
  }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {}; }
  std::map<TToolName, std::shared_ptr<ITool>> Tools;
  // The move tool is active at the start, as it is when one of its handles is pressed.
  TToolName Active = TToolName::Move;
};

class LayerTransformHandOver : public testing::Test {
protected:
  // The members are constructed before this body runs, so HandOver already holds its reference to
  // Tools while the map is still empty. It must therefore look tools up when a message arrives,
  // not in its constructor.
  LayerTransformHandOver() {
    Tools.Tools[TToolName::Move] = std::make_shared<TMoveOnlyTool>();
    Tools.Tools[TToolName::LayerTransform] = Transform;
  }
  // Plays the move tool's side: it sends the start message for document id 7 with the press at
  // (12, 34). The tests check the outcome right after the call, so the messenger has to deliver
  // before SendMessage returns.
  void Press() {
    TToolMouseEventData data;
    data.DocumentPos = {12, 34};
    Messenger->SendMessage(nullptr, TMoveToolStartLayerTransformMessage(7, data));
  }

  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TRecordingTransformTool> Transform = std::make_shared<TRecordingTransformTool>();
  TTwoTools Tools;
  // Declared last because it is built from Messenger and Tools. It is also destroyed first, while
  // both still exist.
  TLayerTransformHandOver HandOver{Messenger, Tools};
};

TEST_F(LayerTransformHandOver, AHandlePressStartsAFreeTransformAndReplaysThePressInOrder) {
  Press();
  // The order matters: the transformation must run before it can take mouse input, and the tool
  // sees a move and a cursor query at the press point before the press itself. "Start 0" is the
  // free mode.
  EXPECT_EQ(Transform->Calls, QStringList({"Start 0", "MouseMove 7 (12, 34)", "MouseCursor 7 (12, 34)",
                                            "MouseDown 7 (12, 34)"}));
  EXPECT_EQ(Tools.Active, TToolName::LayerTransform);
  // Its end gives the move tool back.
  Transform->Running = false;
  // Running is cleared before the message goes out, so the tool's own state and the message agree
  // that the transformation is over.
  Messenger->SendMessage(nullptr, TLayerTransformToolStateChangedMessage(false, TLayerTransformToolMode::Free));
  EXPECT_EQ(Tools.Active, TToolName::Move);
}

TEST_F(LayerTransformHandOver, ATransformThatDoesNotStartGetsNoPressAndTheMoveToolStays) {
  Transform->Starts = false;
  Press();
  // After the refused start, no mouse call may follow, since the tool has nothing to drag.
  EXPECT_EQ(Transform->Calls, QStringList({"Start 0"}));
  EXPECT_EQ(Tools.Active, TToolName::Move);
}

} // namespace HandOverTests
