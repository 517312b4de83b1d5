// The Layer menu's transform items: offered where the flips are, they make the layer transform
// tool active and start it in their mode, and the tool active before comes back when the
// transformation ends or the tool refuses to start.

#include "ui/mainwindow/menus/Velmira.MenuCommand.LayerTransform.h"

#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/mainwindow/menus/MenuDocumentKit.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Stands in for the tool on both of its interfaces. Whether a start succeeds is set through
// Accepts and can be read afterwards from GetInUse; Start itself sends no message either way.
class TFakeTransformTool : public ITool, public ILayerTransformTool {
public:
  explicit TFakeTransformTool(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}
  TToolName Name() const override { return TToolName::LayerTransform; }
  void Initialize() override {}
  bool GetInUse() const override { return InUse; }
  TToolOptions GetOptions() const override { return {}; }
  void Start(TLayerTransformToolMode mode) override {
    // Recorded even when the start is refused, so a test can see which mode was asked for.
    Modes.push_back(mode);
    InUse = Accepts;
  }
  void Apply() override { End(); }
  void Cancel() override { End(); }
  TFloatPoint GetScale() const override { return {}; }
  void SetScale(TFloatPoint) override {}
  TFloatPoint GetSkew() const override { return {}; }
  void SetSkew(TFloatPoint) override {}
  float GetAngle() const override { return 0; }
  void SetAngle(float) override {}

  std::vector<TLayerTransformToolMode> Modes;
  bool Accepts = true;
  bool InUse = false;

private:
  void End() {
    // Cleared before the message goes out, so a receiver that asks the tool finds it already
    // finished. Apply and Cancel both end here and look the same from outside.
    InUse = false;
    FMessenger->SendMessage(this, TLayerTransformToolStateChangedMessage(false, TLayerTransformToolMode::Free));
  }
  std::shared_ptr<IMessenger> FMessenger;
};

class TBrushOnly : public ITool {
public:
  TToolName Name() const override { return TToolName::Brush; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
};

class TTransformTools : public ITools {
public:
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  void SetActive(TToolName name) override {
    // A name without a registered tool leaves the active one unchanged.
    if (Tools.contains(name))
      Active = name;
  }
  std::shared_ptr<ITool> GetActive() const override { return GetTool(Active); }
  std::shared_ptr<ITool> GetTool(TToolName name) const override {
    const auto found = Tools.find(name);
    // Gives null for a tool that is not registered; GetActive passes through here too.
    return found != Tools.end() ? found->second : nullptr;
  }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {}; }
  std::map<TToolName, std::shared_ptr<ITool>> Tools;
  TToolName Active = TToolName::Brush;
};

struct LayerTransformMenu : MenuDocumentTest {
  void SetUp() override {
    MenuDocumentTest::SetUp();
    // Brush is the collection's starting tool, so it is the one the test expects to come back.
    Tools->Tools[TToolName::Brush] = std::make_shared<TBrushOnly>();
    Tools->Tools[TToolName::LayerTransform] = Tool;
  }
  // The tool and both commands share this messenger, which is how the end of a transformation
  // reaches the commands. It has to be declared before them, since their initialisers use it.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TTransformTools> Tools = std::make_shared<TTransformTools>();
  std::shared_ptr<TFakeTransformTool> Tool = std::make_shared<TFakeTransformTool>(Messenger);
  MenuCommands::TFreeLayerTransformCommand Free{Status, Factory, Tools, Messenger};
  MenuCommands::TSkewLayerTransformCommand Skew{Status, Factory, Tools, Messenger};
};

}  // namespace

TEST_F(LayerTransformMenu, ItemsStartTheToolInTheirModeAndBringTheToolBefore) {
  // A background layer alone does not offer the transformation; a pixel layer does.
  Open({TMenuKitLayer::Background});
  EXPECT_FALSE(Enabled(Free));
  Open({TMenuKitLayer::Pixel});
  ASSERT_TRUE(Enabled(Free));
  Free.Execute();
  ASSERT_EQ(Tool->Modes, (std::vector<TLayerTransformToolMode>{TLayerTransformToolMode::Free}));
  EXPECT_EQ(Tools->Active, TToolName::LayerTransform);
  // Ends the transformation through the messenger, and Brush must be active again by the time the
  // call returns.
  Tool->Apply();
  EXPECT_EQ(Tools->Active, TToolName::Brush);
  // A refused start: the tool before comes back at once.
  Tool->Accepts = false;
  // The fake sends nothing on a refused start, so the tool's state right after Start is what shows
  // the refusal. Brush is expected back without any message.
  Skew.Execute();
  EXPECT_EQ(Tool->Modes.back(), TLayerTransformToolMode::Skew);
  EXPECT_EQ(Tools->Active, TToolName::Brush);
  // Without the tool nothing happens.
  Tools->Tools.erase(TToolName::LayerTransform);
  // Brush was active before the click and must still be active after it.
  Free.Execute();
  EXPECT_EQ(Tools->Active, TToolName::Brush);
}
