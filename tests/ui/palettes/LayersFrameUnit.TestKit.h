#pragma once
// The layers palette on real documents with recording services: a command factory that keeps
// every command asked for and runs actions at once, menu commands and dialogs that record, layer
// dialogs that tell their kind, and a document with a background, two pixel layers, a group of
// two and a text layer.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "document/Core.DocumentData.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.FakeLayerDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"
#include "ui/palettes/LayersFrameUnit.h"

#include <QStringList>

#include <memory>
#include <vector>

// One command asked of the factory: by name with its parameter, or with a dialog.
struct TPaletteCommandCall {
  QString Name;
  TCommandParameterPtr Parameter;
  TCommandDialogClass Dialog;
  TCommandOptions Options;
};

class TLayersCommandFactory : public ICommandFactory {
public:
  explicit TLayersCommandFactory(std::shared_ptr<IDocuments> documents) : FDocuments(std::move(documents)) {}

  std::vector<TPaletteCommandCall> Asked;
  int Actions = 0;
  // Runs with every command asked by name, as the real command would change the document.
  std::function<void(const TPaletteCommandCall&)> OnCommand;

  QStringList GetExecuting() const override { return {}; }
  QStringList Names() const {
    QStringList names;
    for (const TPaletteCommandCall& asked : Asked) {
      names << asked.Name;
    }
    return names;
  }
  template <class T> std::shared_ptr<T> Last() const {
    return Asked.empty() ? nullptr : std::dynamic_pointer_cast<T>(Asked.back().Parameter);
  }

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return FDocuments->GetActive(); }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString& name, const TCommandDialogClass& dialog,
                     TCommandOptions options) override {
    Asked.push_back({name, nullptr, dialog, options});
  }
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions options, TCommandResult) override {
    for (TCommandParameterPtr& parameter : parameters) {
      Asked.push_back({name, std::move(parameter), {}, options});
      if (OnCommand) {
        OnCommand(Asked.back());
      }
    }
  }
  bool ExecuteAction(bool, TCommandAction action, TCommandOptions) override {
    ++Actions;
    action();
    return true;
  }

private:
  std::shared_ptr<IDocuments> FDocuments;
};

class TLayersMenuCommands : public IMenuCommandFactory {
public:
  QStringList Executed;
  bool Has(const QString&) override { return true; }
  std::shared_ptr<IMenuCommand> Get(const QString&) override { return nullptr; }
  void Execute(const QString& commandName) override { Executed << commandName; }
};

class LayersPaletteTest : public TEngineTest {
protected:
  // Layer indices of the document OpenDocument makes.
  static constexpr int32_t Background = 0, Layer1 = 1, Layer2 = 2, Member1 = 3, Member2 = 4, Group = 5, Text = 6;

  void SetUp() override {
    TEngineTest::SetUp();
    NewFrame();
  }
  // Replaces the frame with one over the kit's services as they are now.
  void NewFrame() {
    Frame.reset();
    Frame = std::make_unique<TLayersFrame>(
        TLayersFrame::TServices{Documents, Commands, Messenger, Helper, Preferences, MenuCommands, Localization, nullptr});
    Frame->resize(260, 400);
  }
  void TearDown() override {
    Frame.reset();
    Documents->Documents.clear();
    TEngineTest::TearDown();
  }

  // A width × height document with a white background, "Layer 1" over its top-left quarter,
  // "Layer 2", a group of two members and a text layer; "Layer 2" is active.
  TDocumentData& OpenDocument(int32_t id, int32_t width = 40, int32_t height = 30) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, QStringLiteral("New"),
                                                100, false, QString());
    TLayerAccess& layers = data->Layer();
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    AddPixel(*data, QStringLiteral("Layer 1"), width / 2, height / 2, false);
    AddPixel(*data, QStringLiteral("Layer 2"), width, height, false);
    layers.NewGroup(QStringLiteral("Group"), TLayerColor::Create(1, 2, 3), false, -1);
    const int32_t group = layers.ActiveIndex();
    AddPixel(*data, QStringLiteral("Member 1"), width, height, true, -1);
    AddPixel(*data, QStringLiteral("Member 2"), width, height, true, group);
    layers.NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
    layers.SetActiveIndex(Layer2);
    TDocumentData& added = *data;
    Documents->Documents.push_back(std::make_shared<TDataDocument>(id, std::move(data)));
    return added;
  }

  static TPixelLayer& AddPixel(TDocumentData& data, const QString& name, int32_t width, int32_t height, bool group,
                               int32_t index = -1) {
    data.Layer().NewPixel(name, width, height, data.ToColorFormat(TZTKColorFormat::RGBA8), TColorRGBA8{0, 0, 0, 0}, 100,
                          TLayerColor::Default(), TZTKBlendMode::Blend, group, index);
    return *data.Layer().Active();
  }

  // Tells the palette that the document became the active one.
  void Activate(int32_t previous, int32_t id) {
    Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(previous, id));
  }
  // Makes the layer active as a command would, and refreshes the palette as its Update step.
  void SetActive(TDocumentData& data, int32_t index) {
    data.Layer().SetActiveIndex(index);
    Frame->Update(data.Layer().Active()->ID(), {TFrameUpdateOption::AllItems});
  }

  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<TLayersCommandFactory> Commands = std::make_shared<TLayersCommandFactory>(Documents);
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TFakeLayerDialogs> LayerDialogs = std::make_shared<TFakeLayerDialogs>();
  std::shared_ptr<TLayersDialogHelper> Helper = std::make_shared<TLayersDialogHelper>(
      Dialogs, Localization, std::vector<std::shared_ptr<ILayerDialogs>>{LayerDialogs});
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TLayersMenuCommands> MenuCommands = std::make_shared<TLayersMenuCommands>();
  std::unique_ptr<TLayersFrame> Frame;
};
