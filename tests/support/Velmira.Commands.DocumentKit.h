#pragma once
// Running document commands on real documents: recording fakes of the windows and palettes,
// the services the commands take, documents with painted layers, masks and saved selections,
// and a whole-document state for checking undo and redo bit for bit.

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.DocumentSnapshot.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FakeSelectionValidator.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

// The check that also keeps the last memory estimate it was asked about.
class TRecordingCheck : public TFakeCheck {
public:
  bool IsMemoryOk(TCheckMemory memory, int64_t required) override {
    LastRequired = required;
    return TFakeCheck::IsMemoryOk(memory, required);
  }
  std::atomic<int64_t> LastRequired{-1};
};

// The item as a recording stores it, read back into a new item of its class with defaults.
template <class T>
std::shared_ptr<T> Replayed(const T& item) {
  TMemoryStream stream;
  item.SaveTo(&stream);
  stream.SetPosition(0);
  auto copy = NewEventsItem<T>();
  copy->LoadFrom(&stream);
  return copy;
}

class TDocumentCommandTest : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    Preferences->SetValue(TPreferencesEntry::HistoryCount, TVariantValue(int32_t(40)));
  }
  // Documents and clipboard bitmaps hold tiles, which must go before the engine.
  void TearDown() override {
    Documents.reset();
    Clipboard->ClearData();
    TEngineTest::TearDown();
  }

  // A document with a white background and, above it, a patterned RGBA layer at (2, 3) of
  // half the document's size; opened and made active.
  std::shared_ptr<TRecordingDocument> Open(int32_t id, int32_t width, int32_t height, TZTKColorMode mode,
                                           bool withLayer = true) {
    auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, mode, QStringLiteral("New"), 40, false,
                                                QString());
    data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    if (withLayer) {
      data->Layer().NewPixel(QStringLiteral("Layer 1"), width / 2, height / 2, TZTKColorFormat::RGBA8,
                             TColorRGBA8{0, 0, 0, 0}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
      TPixelLayer& layer = *data->Layer().Active();
      layer.SetLocation({2, 3, 2 + float(width / 2), 3 + float(height / 2)});
      PaintPattern(layer.Pixel(), uint32_t(id));
    }
    auto document = std::make_shared<TRecordingDocument>(id, std::move(data));
    Documents->Add(document);
    return document;
  }

  // Replaces the live selection by a patterned mask over area.
  static void Select(TDocumentData& data, const TRect& area, uint32_t seed) {
    data.Selection().CreateMask(area, ZTKChannel16Full);
    PaintPattern(data.Selection().Mask(), seed);
  }

  // Runs the command as the factory does for one parameter, publishing its document's changes
  // on the kit's messenger; the answer of CanExecute through result, and the document Update
  // hands back through document.
  bool Run(ICommand& command, std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter,
           TCanExecuteResult* result = nullptr) {
    const TCanExecuteResult answer = command.CanExecute(document, parameter);
    if (result) *result = answer;
    if (answer != TCanExecuteResult::Ok) return false;
    TDocumentChangesScope changes(document, Messenger);
    if (!command.Execute(document, parameter)) return false;
    command.Update(document);
    changes.Publish();
    return true;
  }
  bool Run(ICommand& command, const std::shared_ptr<TRecordingDocument>& document,
           const TCommandParameterPtr& parameter, TCanExecuteResult* result = nullptr) {
    std::shared_ptr<IDocument> target = document;
    return Run(command, target, parameter, result);
  }

  // Undo brings before back exactly, redo after.
  static void ExpectUndoRedo(TDocumentData& data, const TDocumentState& before, const TDocumentState& after) {
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(data.History().StepBack(options));
    EXPECT_SAME_STATE(CaptureState(data), before);
    ASSERT_TRUE(data.History().StepForward(options));
    EXPECT_SAME_STATE(CaptureState(data), after);
  }

  // The kinds of data the newest history entry recorded, by name.
  static QStringList RecordedKinds(const TDocumentData& data) {
    QStringList kinds;
    const THistoryItem* item = NewestItem(data);
    if (!item) return kinds;
    for (int32_t i = 0; i < HistoryItemDataCount; ++i)
      if (item->HasData(THistoryItemData(i))) kinds.append(HistoryItemDataName(THistoryItemData(i)));
    return kinds;
  }
  static THistoryItem* NewestItem(const TDocumentData& data) {
    const THistoryEntry* entry = data.History().Entries(data.History().EntryIndex());
    return entry ? entry->HistoryItem() : nullptr;
  }

  static QString LastCaption(const TDocumentData& data) {
    const THistoryEntry* entry = data.History().Entries(data.History().EntryIndex());
    return entry ? entry->Caption() : QString();
  }

  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  // Every change set published on the messenger, by Run and by the command factory.
  TPublishedChanges Published{Messenger};
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TRecordingCheck> Check = std::make_shared<TRecordingCheck>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  std::shared_ptr<TFakeSelectionValidator> Validator = std::make_shared<TFakeSelectionValidator>();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TMemoryClipboard> Clipboard = std::make_shared<TMemoryClipboard>();
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
};
