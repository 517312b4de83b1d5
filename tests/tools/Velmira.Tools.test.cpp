/*
 * Checks a registry that holds the tools and at most one active among them: how it switches, what
 * it announces, how the active name travels through session values, and how the container
 * assembles it. A switch calls the old tool's deactivation, changes the active tool, calls the new
 * tool's activation and last sends the message; the tests with throwing tools show where an error
 * stops this. The fixture collects the messages as pairs of old and new name, and tests interested
 * only in later switches clear that list after Initialize.
 */
#include "tools/Velmira.Tools.h"

#include "core/Core.Container.h"
#include "tests/tools/Velmira.Tools.TestTools.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TChange = std::pair<TToolName, TToolName>;

class ToolsRegistry : public ::testing::Test, public TTestToolSet {
protected:
  // Subscribes but does not initialise the registry, so each test can catch the first announcement
  // too, from Unknown to Brush.
  void SetUp() override {
    Services.Messenger->SubscribeToMessage(MessageClassOf<TToolsActiveChangedMessage>(),
                                           [this](const void* sender, const TMessageBase& message) {
                                             const auto& changed = static_cast<const TToolsActiveChangedMessage&>(message);
                                             Changes.emplace_back(changed.ValueA(), changed.ValueB());
                                             EXPECT_EQ(sender, Tools.get());
                                           });
  }

  // Gives Unknown when no tool is active, the same name the first message carries as its old tool.
  TToolName Active() const {
    const std::shared_ptr<ITool> active = Tools->GetActive();
    return active ? active->Name() : TToolName::Unknown;
  }

  std::vector<TChange> Changes;
};

}  // namespace

TEST_F(ToolsRegistry, InitializeInitialisesEveryToolAndActivatesTheBrush) {
  EXPECT_EQ(Tools->GetActive(), nullptr);
  Tools->Initialize();
  EXPECT_EQ(Hand->InitializeCount, 1);
  EXPECT_EQ(Active(), TToolName::Brush);
  EXPECT_EQ(Changes, (std::vector<TChange>{{TToolName::Unknown, TToolName::Brush}}));
  EXPECT_EQ(Brush->Calls, QStringList{"Activated"});
  EXPECT_EQ(Tools->GetTools().size(), 3u);
  EXPECT_EQ(Tools->GetTool(TToolName::Eraser), Eraser);
  EXPECT_EQ(Tools->GetTool(TToolName::Stamp), nullptr);
}

TEST_F(ToolsRegistry, SetActiveIgnoresTheActiveToolUnknownAndMissingNames) {
  Tools->Initialize();
  Changes.clear();
  Brush->Calls.clear();
  // The three names fail for different reasons: Brush is active already, Unknown stands for no
  // tool, and Stamp is a real name that has no tool in this registry.
  for (const TToolName name : {TToolName::Brush, TToolName::Unknown, TToolName::Stamp}) {
    Tools->SetActive(name);
    EXPECT_EQ(Active(), TToolName::Brush);
  }
  EXPECT_TRUE(Changes.empty());
  EXPECT_TRUE(Brush->Calls.isEmpty());
}

TEST_F(ToolsRegistry, SwitchingDeactivatesTheOldToolActivatesTheNewAndAnnouncesIt) {
  Tools->Initialize();
  Tools->SetActive(TToolName::Eraser);
  // The first entry comes from Initialize, because the recorded calls are not cleared here.
  EXPECT_EQ(Brush->Calls, (QStringList{"Activated", "Deactivated"}));
  EXPECT_EQ(Eraser->Calls, QStringList{"Activated"});
  // A tool without activation callbacks is activated all the same; only the message tells.
  Tools->SetActive(TToolName::Hand);
  EXPECT_EQ(Active(), TToolName::Hand);
  EXPECT_EQ(Changes, (std::vector<TChange>{{TToolName::Unknown, TToolName::Brush},
                                           {TToolName::Brush, TToolName::Eraser},
                                           {TToolName::Eraser, TToolName::Hand}}));
}

TEST_F(ToolsRegistry, ARaisingDeactivatedChangesNothing) {
  Tools->Initialize();
  Changes.clear();
  Brush->ThrowOnDeactivated = true;
  // The old tool's callback runs before anything has changed, so its error reaches the caller with
  // Brush still active and Eraser never called.
  EXPECT_THROW(Tools->SetActive(TToolName::Eraser), std::runtime_error);
  EXPECT_EQ(Active(), TToolName::Brush);
  EXPECT_TRUE(Eraser->Calls.isEmpty());
  EXPECT_TRUE(Changes.empty());
}

TEST_F(ToolsRegistry, ARaisingActivatedLeavesTheNewToolActiveWithoutAMessage) {
  Tools->Initialize();
  Changes.clear();
  Eraser->ThrowOnActivated = true;
  // By the time the new tool's callback throws, the switch has been made and is not rolled back.
  // The message would come after the callback, so listeners hear nothing.
  EXPECT_THROW(Tools->SetActive(TToolName::Eraser), std::runtime_error);
  EXPECT_EQ(Active(), TToolName::Eraser);
  EXPECT_TRUE(Changes.empty());
}

TEST_F(ToolsRegistry, LoadFromReadsTheActiveKey) {
  Tools->Initialize();
  const struct {
    const char* Name;
    // An optional keeps a missing key apart from a key with an empty value.
    std::optional<QString> Active;
    TToolName Expected;
  } cases[] = {
      {"lower case", QStringLiteral("eraser"), TToolName::Eraser},
      {"empty", QString(), TToolName::Brush},
      {"no tool", QStringLiteral("Paintbrush"), TToolName::Brush},
      {"unregistered", QStringLiteral("Stamp"), TToolName::Brush},
      {"Unknown", QStringLiteral("Unknown"), TToolName::Brush},
      {"no key", std::nullopt, TToolName::Brush},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from Brush, so an expected Brush means that the stored name was passed
    // over.
    Tools->SetActive(TToolName::Brush);
    TSessionValues values{{QStringLiteral("Brush.Mode"), QStringLiteral("1")}};
    if (c.Active)
      values[TTools::ActiveKey] = *c.Active;
    // A name that cannot be used is no failure: loading still returns true and the active tool
    // stays.
    EXPECT_TRUE(Tools->LoadFrom(&values));
    EXPECT_EQ(Active(), c.Expected);
  }
  EXPECT_FALSE(Tools->LoadFrom(nullptr));
  EXPECT_FALSE(Tools->SaveTo(nullptr));
}

TEST_F(ToolsRegistry, LoadFromSwallowsAFailingActivation) {
  Tools->Initialize();
  Eraser->ThrowOnActivated = true;
  const TSessionValues values{{TTools::ActiveKey, QStringLiteral("Eraser")}};
  // The same error escapes from SetActive; here it turns into a false result.
  EXPECT_FALSE(Tools->LoadFrom(&values));
}

TEST_F(ToolsRegistry, SaveToAndLoadFromRoundTrip) {
  Tools->Initialize();
  Tools->SetActive(TToolName::Hand);
  // The old entry shows that saving overwrites the key.
  TSessionValues values{{TTools::ActiveKey, QStringLiteral("Brush")}};
  ASSERT_TRUE(Tools->SaveTo(&values));
  EXPECT_EQ(values[TTools::ActiveKey], QStringLiteral("Hand"));
  // Moves away from Hand, so that only the loaded value can bring it back.
  Tools->SetActive(TToolName::Eraser);
  ASSERT_TRUE(Tools->LoadFrom(&values));
  EXPECT_EQ(Active(), TToolName::Hand);
}

TEST_F(ToolsRegistry, TwoToolsOfOneNameFailTheRegistry) {
  const auto second = std::make_shared<TPlainTool>(TToolName::Brush, Services);
  EXPECT_THROW(TTools(Services.Messenger, {Brush, second}), EDuplicateToolError);
}

TEST(ToolNames, ConvertByValueNameIgnoringCaseOnTheWayBack) {
  EXPECT_EQ(ToolNameToString(TToolName::MagicWand), QStringLiteral("MagicWand"));
  EXPECT_EQ(ToolNameToString(TToolName::SelectionTransform), QStringLiteral("SelectionTransform"));
  // Relies on the tool names running without gaps from 0 to Stamp.
  for (int i = 0; i <= int(TToolName::Stamp); ++i)
    EXPECT_EQ(StringToToolName(ToolNameToString(TToolName(i)).toUpper(), TToolName::Hand), TToolName(i));
  EXPECT_EQ(StringToToolName(QStringLiteral("brush"), TToolName::Hand), TToolName::Brush);
  EXPECT_EQ(StringToToolName(QString(), TToolName::Hand), TToolName::Hand);
  // Spaces are not trimmed, so the trailing one makes this an unknown name and the fallback is
  // returned.
  EXPECT_EQ(StringToToolName(QStringLiteral("Brush "), TToolName::Hand), TToolName::Hand);
}

TEST(ToolsContainer, TheRegistryIsBuiltWithEveryRegisteredTool) {
  // Declared before the container, so it outlives it; the factories below hold it by reference.
  TToolServices services;
  TContainer container;
  container.RegisterInstance<IMessenger>(services.Messenger);
  container.RegisterType(typeid(ITool), typeid(TTestTool), QStringLiteral("TTestTool"), [&](TContainer&) {
    // Converted to ITool before it becomes a void pointer, because the address is later read back
    // as an ITool. Taken straight from the concrete class, it could point at a different base.
    std::shared_ptr<ITool> tool = std::make_shared<TTestTool>(TToolName::Brush, services);
    return std::shared_ptr<void>(tool);
  }).AsSingleton();
  container.RegisterType(typeid(ITool), typeid(TPlainTool), QStringLiteral("TPlainTool"), [&](TContainer&) {
    std::shared_ptr<ITool> tool = std::make_shared<TPlainTool>(TToolName::Hand, services);
    return std::shared_ptr<void>(tool);
  }).AsSingleton();
  container.RegisterType<ITools, TTools>().AsSingleton();
  container.Build();
  const std::shared_ptr<ITools> tools = container.Resolve<ITools>();
  EXPECT_EQ(tools->GetTools().size(), 2u);
  EXPECT_EQ(tools, container.Resolve<ITools>());
  // The registry holds the very instance that the container returns for that name, not a second
  // one.
  EXPECT_EQ(tools->GetTool(TToolName::Brush), container.Resolve<ITool>(QStringLiteral("TTestTool")));
}
