#pragma once
// What the selection tool's tests share: the view tools' documents and services, the checks
// and progress of the work, the real command factory running the work on its worker, and the
// tool itself, with the main thread served while the work runs.

#include "commands/Velmira.Command.Deselect.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Item.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"
#include "tools/selection/Velmira.Tools.Selection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

// Every value of the document's live mask, row by row; empty without a selection.
inline std::vector<uint16_t> MaskValues(const TDocumentData& data) {
  std::vector<uint16_t> values;
  if (!data.Selection().IsPresent())
    return values;
  TZTKBitmap& mask = data.Selection().Mask();
  const TZTKBitmapHelper helper(mask);
  for (int32_t y = 0; y < mask.Height(); ++y)
    for (int32_t x = 0; x < mask.Width(); ++x) {
      uint16_t value = 0;
      helper.GetPixel(x, y, &value);
      values.push_back(value);
    }
  return values;
}

// The item's published properties are these, by name and kind, in this order.
inline void ExpectProperties(const TEventsItem& item,
                             std::initializer_list<std::pair<const char*, TEventsPropertyKind>> expected) {
  const auto& properties = item.Properties();
  ASSERT_EQ(properties.size(), expected.size());
  std::size_t i = 0;
  for (const auto& [name, kind] : expected) {
    EXPECT_EQ(properties[i].Name, QLatin1String(name));
    EXPECT_EQ(properties[i].Kind, kind);
    ++i;
  }
}

// Raises when the work shows its progress, before it changes anything.
class TRaisingProgress : public TFakeProgress {
public:
  bool Show(const QString&, int32_t) override { throw std::runtime_error("no progress"); }
};

// The selection tools' fixture, for a tool of the selection tool's services.
template <class TTool>
class TSelectionToolsTest : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    Tool.Initialize();
  }
  void TearDown() override {
    EXPECT_TRUE(Idle());
    TViewToolTest::TearDown();
  }

  // No execution running, nothing blocked.
  bool Idle() const {
    return Factory.Factory->GetExecuting().isEmpty() && Factory.Interaction->AllZero() &&
           !Services.Painting.UserInteraction->IsBlocked(TInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                                       TInteraction::DocumentSwitching});
  }
  bool WaitIdle() { return ServeMainThreadUntil([this] { return Idle(); }, std::chrono::seconds(30)); }

  void Drag(int32_t documentID, TPoint from, TPoint to, TShiftState shift = {}) {
    Tool.MouseDown(documentID, ViewToolEvent(from, TMouseButton::Left, shift));
    Tool.MouseMove(documentID, ViewToolEvent(to, TMouseButton::Left, shift));
    Tool.MouseUp(documentID, ViewToolEvent(to, TMouseButton::Left, shift));
  }

  // Registers the command "Deselect" with the factory's container.
  void RegisterDeselect() {
    RegisterDeselectCommand();
    Factory.Container.RegisterType<ICommand, TDeselectAllCommand>(CommandNameToString(TCommandName::Deselect));
    Factory.Container.RegisterInstance(std::shared_ptr<ILocalization>(Services.Localization));
    Factory.Container.RegisterInstance(std::shared_ptr<ICheck>(Check));
    Factory.Container.RegisterInstance(std::shared_ptr<IProgress>(Progress));
    Factory.Container.Build();
  }

  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  TActionCommandFactory Factory;
  TTool Tool{Services.Documents, Services.Messenger,  Services.QuickInfo, Services.Painting.UserInteraction,
             Check,              Services.Localization, Progress,         Factory.Factory,
             Services.Preferences};
};

using TSelectionToolTest = TSelectionToolsTest<TSelectionTool>;
