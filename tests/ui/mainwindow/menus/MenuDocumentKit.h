/*
 * Sets up a document with one chosen kind of active layer and lets a test see whether a menu
 * command is enabled and what it runs. Open builds the document and puts it into both the document
 * list and the recording factory; Enabled then refreshes the shared status before the command, and
 * Runs reads back what the factory recorded. The status holds the same document list and
 * interaction object as the fixture, so a change a test makes there shows after the next status
 * update. The map factory at the end serves tests that look commands up by class name.
 */
#pragma once
// Real documents of every kind the menus tell apart, the real menu status over them, and a
// command factory that records what the menu commands run.

#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.Status.h"
#include "ui/mainwindow/menus/Velmira.MenuItem.Action.h"

#include <QAction>

#include <stdexcept>

#include <gtest/gtest.h>

// Block and Unblock do nothing, so the answer changes only when a test sets the flag, and it is
// the same for every interaction asked about.
class TMenuKitInteraction : public IUserInteraction {
public:
  void Block(TInteractions) override {}
  void Block(TInteractions, const TBlockExceptions&) override {}
  void Unblock(TInteractions) override {}
  bool IsBlocked(TInteraction) override { return Blocked; }
  bool Blocked = false;
};

// The active layer of a 40 x 30 document: the background alone; a pixel layer at (10, 10) of
// 10 x 10 above the background; a pixel layer covering the document with no background; a
// group with one member (the group active); a text layer above the background.
enum class TMenuKitLayer { Background, Pixel, Covering, Group, Text };

struct TMenuKitDocument {
  std::optional<TMenuKitLayer> Layer;  // none: no document
  bool Selection = false;
  bool Protected = false;
  bool Bits16 = false;
  bool Hidden = false;
};

struct MenuDocumentTest : TEngineTest {
  static constexpr int32_t Width = 40;
  static constexpr int32_t Height = 30;

  // The documents and the recorded calls go first, while the base fixture is still set up; its own
  // teardown runs last.
  void TearDown() override {
    Documents->Documents.clear();
    Factory->Active.reset();
    Factory->Calls.clear();
    TEngineTest::TearDown();
  }

  // The returned pointer is owned by the document list and is good until the next Open or the
  // teardown. A kind without a layer clears everything, leaves no document open and gives null.
  TDocumentData* Open(const TMenuKitDocument& kind) {
    Documents->Documents.clear();
    Factory->Active.reset();
    Factory->Calls.clear();
    Interaction->Blocked = false;
    if (!kind.Layer)
      return nullptr;
    const TZTKColorMode mode = kind.Bits16 ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8;
    // Depth of layer and document must agree, so both follow the same flag.
    const TZTKColorFormat format = kind.Bits16 ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8;
    auto data = std::make_unique<TDocumentData>(QStringLiteral("a.vmd"), Width, Height, 72, mode, false, QString());
    TLayerAccess& layers = data->Layer();
    const auto pixel = [&](const QString& name, int32_t w, int32_t h, bool group, int32_t index) {
      layers.NewPixel(name, w, h, format, TColorRGBA8{10, 20, 30, 255}, 100, TLayerColor::Default(),
                      TZTKBlendMode::Blend, group, index);
    };
    // The background takes index 0, which is why the layers below are added at index 1. The
    // covering layer has no background under it and goes in at 0.
    if (*kind.Layer != TMenuKitLayer::Covering)
      layers.NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    switch (*kind.Layer) {
      case TMenuKitLayer::Background: break;
      case TMenuKitLayer::Pixel:
        pixel(QStringLiteral("Layer 1"), 10, 10, false, 1);
        // The rectangle is given by its edges: 10 to 20 in each direction keeps the layer's 10 x
        // 10 size.
        layers.Active()->SetLocation({10, 10, 20, 20});
        break;
      case TMenuKitLayer::Covering: pixel(QStringLiteral("Layer 1"), Width, Height, false, 0); break;
      case TMenuKitLayer::Group: {
        layers.NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, 1);
        // Read right after the group is made, while the group is still the active layer; the
        // member is then added at that index.
        const int32_t group = layers.ActiveIndex();
        pixel(QStringLiteral("Member"), 10, 10, true, group);
        // Adding the member may leave another layer active, so the last one is chosen explicitly:
        // with background, member and group that is index 3 - 1 = 2.
        layers.SetActiveIndex(layers.IndexOf(layers.GetLayer(layers.Count() - 1)->ID()));
        break;
      }
      case TMenuKitLayer::Text:
        layers.NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
        break;
    }
    // Acts on the active layer, so it has to follow the switch that decides which one that is.
    if (kind.Hidden)
      layers.Active()->SetVisible(false);
    // The area from 12 to 18 lies inside the small pixel layer, which spans 10 to 20.
    if (kind.Selection)
      data->Selection().CreateMask({12, 12, 18, 18}, ZTKChannel16Full);
    // Protection comes last, after the layers, the visibility and the selection have been set up.
    if (kind.Protected) {
      EXPECT_TRUE(data->Events().Protection().ProtectFull());
    }
    // Kept before the move below empties the unique pointer.
    TDocumentData* result = data.get();
    Documents->Documents.push_back(std::make_shared<TDataDocument>(1, std::move(data)));
    Factory->Active = Documents->Documents.back();
    return result;
  }

  // Binds the command to a fresh item, refreshes the status and the command, and answers the
  // item's enabled state.
  bool Enabled(IMenuCommand& command) {
    QAction action;
    TActionMenuItem item(&action);
    command.Attach(&item);
    // The status goes first because the command works out its state from it; the other way round
    // the command would see the document opened before.
    Status->Update();
    command.Update();
    return action.isEnabled();
  }

  // What the command runs when its item is clicked: the names, in order.
  QStringList Runs(IMenuCommand& command) {
    // Both records are emptied so that the result holds this one run alone. Recorded commands are
    // listed first and dialogs after them, each group in its own order.
    Factory->Calls.clear();
    Factory->Dialogs.clear();
    command.Execute();
    QStringList names;
    for (const auto& call : Factory->Calls)
      names.append(call.Name);
    for (const QString& dialog : Factory->Dialogs)
      names.append(dialog + QStringLiteral(" (dialog)"));
    return names;
  }

  template <class TParameter>
  const TParameter& Parameter(int32_t call = 0) {
    // A missing call or a call without parameters throws through at(), and a parameter of another
    // class throws below, so the reference always has an object behind it. It is good until the
    // recorded calls are cleared.
    const auto* parameter = dynamic_cast<const TParameter*>(Factory->Calls.at(size_t(call)).Parameters.at(0).get());
    if (!parameter)
      throw std::runtime_error("the call carries a parameter of another class");
    return *parameter;
  }

  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TMenuKitInteraction> Interaction = std::make_shared<TMenuKitInteraction>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  // Members are initialised in the order they are declared, so the four objects passed here must
  // stay above this one.
  std::shared_ptr<TMenuCommandStatus> Status =
      std::make_shared<TMenuCommandStatus>(Documents, Interaction, Dialogs, Localization);
  std::shared_ptr<TRecordingCommandFactory> Factory = std::make_shared<TRecordingCommandFactory>();
};

// Hands out the commands a test registered under their class names.
class TMapMenuCommandFactory : public IMenuCommandFactory {
public:
  bool Has(const QString& commandName) override { return Commands.count(commandName) > 0; }
  std::shared_ptr<IMenuCommand> Get(const QString& commandName) override {
    const auto found = Commands.find(commandName);
    return found == Commands.end() ? nullptr : found->second;
  }
  // A name nobody registered is passed over silently.
  void Execute(const QString& commandName) override {
    if (const std::shared_ptr<IMenuCommand> command = Get(commandName))
      command->Execute();
  }
  template <class TCommand, class... TArgs>
  std::shared_ptr<TCommand> Add(const char* className, TArgs&&... args) {
    // The concrete type is returned so that a test can reach the command's own members. Adding
    // under a name already in use replaces the earlier command.
    auto command = std::make_shared<TCommand>(std::forward<TArgs>(args)...);
    Commands[QString::fromLatin1(className)] = command;
    return command;
  }
  std::map<QString, std::shared_ptr<IMenuCommand>> Commands;
};
