#include "commands/Velmira.Command.ApplyFilter.h"

#include "tests/support/Velmira.Commands.FactoryKit.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/support/Velmira.StandIn.FilterHost.h"

#include <gtest/gtest.h>

namespace {

using Option = TApplyFilterCommandOption;
using Detail = TPluginHostApplyDetail;

// The two sets differ in Silent alone: the first is used for a run by the user, the second is what
// such a run leaves in the recording.
const TApplyFilterCommandOptions FilterMenuOptions{Option::NeedsDocument, Option::CreateUndo, Option::SetModified};
const TApplyFilterCommandOptions SilentOptions{Option::NeedsDocument, Option::CreateUndo, Option::SetModified,
                                               Option::Silent};

class ApplyFilter : public TFactoryCommandTest {
protected:
  void SetUp() override {
    // The static initializer runs once per process, so the command is registered a single time
    // although SetUp runs before every test.
    static const bool registered = [] {
      RegisterApplyFilterCommand();
      return true;
    }();
    (void)registered;
    Messenger->SubscribeToMessage(MessageClassOf<TApplyFilterRunningMessage>(), [this](const void*, const TMessageBase& m) {
      Running.push_back(static_cast<const TApplyFilterRunningMessage&>(m).Value());
      // Once a single message arrives off the main thread this stays false, whatever follows.
      RunningOnMain = RunningOnMain && TMainThread::IsMainThread();
    });
    // Registered under their interfaces, so that commands made through the factory work with the
    // same host and store that the tests inspect.
    Container->RegisterInstance(std::shared_ptr<IPluginHost>(Host));
    Container->RegisterInstance(std::shared_ptr<IPluginHostFilterData>(Store));
    TFactoryCommandTest::SetUp();
    ErrorHandler->Executing = [this] { return Factory->GetExecuting(); };
  }

  static std::shared_ptr<TApplyFilterCommandParameter> Param(TApplyFilterCommandOptions options = FilterMenuOptions,
                                                             const QByteArray& name = "Blur") {
    return std::make_shared<TApplyFilterCommandParameter>(name, options);
  }
  TApplyFilterCommand Command() { return TApplyFilterCommand(Host, Check, Messenger, Store, Validator); }
  QByteArray Stored(const QByteArray& name = "Blur") {
    // A size of 0 stands for no stored block; Read is then skipped and an empty array comes back.
    const uint32_t size = Store->Size(name);
    QByteArray block(qsizetype(size), '\0');
    if (size) Store->Read(name, block.data(), size);
    return block;
  }
  void Keep(const QByteArray& block, const QByteArray& name = "Blur") {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Store->Write(name, block.constData(), uint32_t(block.size())));
  }
  // The recorded item of the first run as a recording stores it.
  std::shared_ptr<TApplyFilterCommandParameter> RecordFirstRun(const std::shared_ptr<TRecordingDocument>& document) {
    Execute(document, TCommandName::ApplyFilter, Param());
    const auto items = document->Data()->Events().AllItems();
    // EXPECT is used because ASSERT can't be used in a function that returns a value. Hence the
    // null return for an empty recording, which callers have to check before they use the item.
    EXPECT_EQ(items.size(), 1u);
    if (items.empty()) return nullptr;
    return Replayed(dynamic_cast<const TApplyFilterCommandParameter&>(*items[0]));
  }

  // What the command announced about its filter running, and whether all of it on the main thread.
  std::vector<bool> Running;
  bool RunningOnMain = true;

  // Must be declared before Host, whose initializer takes it: members are initialized in the order
  // of their declaration.
  std::shared_ptr<TPluginHostFilterData> Store = std::make_shared<TPluginHostFilterData>();
  std::shared_ptr<TStandInFilterHost> Host = std::make_shared<TStandInFilterHost>(Store);
};

TEST_F(ApplyFilter, ParameterLayoutAndHostOptions) {
  // Item number, option bits and the names and order of the properties are pinned here, as a
  // change to them would alter how recorded items read.
  EXPECT_EQ(CommandEventsItemId(TCommandName::ApplyFilter), 1008);
  EXPECT_EQ(TApplyFilterCommandOptions{Option::Silent}.Bits(), 1u);
  EXPECT_EQ(TApplyFilterCommandOptions{Option::CheckSelectionMemory}.Bits(), 256u);
  const TEventsPropertyList& properties = Param()->Properties();
  ASSERT_EQ(properties.size(), 3u);
  EXPECT_EQ(properties[0].Name, QStringLiteral("FilterName"));
  EXPECT_EQ(properties[1].Name, QStringLiteral("Options"));
  EXPECT_EQ(properties[2].Name, QStringLiteral("FilterData"));

  struct TCase {
    Option Command;
    // No value means the option is the command's own business, and the host must be given an empty
    // set for it.
    std::optional<TPluginHostApplyOption> Host;
  };
  const TCase cases[] = {
      {Option::Silent, TPluginHostApplyOption::Silent},
      {Option::SetModified, std::nullopt},
      {Option::NeedsDocument, std::nullopt},
      {Option::CheckCapability, std::nullopt},
      {Option::CreateUndo, TPluginHostApplyOption::CreateUndo},
      {Option::ConvertTextLayer, TPluginHostApplyOption::ConvertTextLayer},
      {Option::ApplySelection, TPluginHostApplyOption::ApplySelection},
      {Option::CheckLayerMemory, std::nullopt},
      {Option::CheckSelectionMemory, std::nullopt},
  };
  // Each option is passed alone, so a host option that slipped in from another one would show.
  for (const TCase& c : cases)
    EXPECT_EQ(HostApplyOptions(TApplyFilterCommandOptions{c.Command}),
              c.Host ? TPluginHostApplyOptions{*c.Host} : TPluginHostApplyOptions{})
        << int(c.Command);
}

TEST_F(ApplyFilter, ARunIsOneUndoStepAndRecordsSilentWithTheSettingsUsed) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  const TDocumentState before = CaptureState(data);
  const int32_t entries = data.History().EntryIndex();
  auto recorded = RecordFirstRun(document);
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->FilterName, QByteArray("Blur"));
  // The run was started without Silent, yet the recorded item has it, so a replay does not ask the
  // user again. The run itself, checked below, must not have been silent.
  EXPECT_EQ(recorded->Options.Bits(), SilentOptions.Bits());
  // The settings recorded are those in force after the dialog, not the empty ones the parameter
  // started with.
  EXPECT_EQ(recorded->FilterData, Host->DialogSettings);
  ASSERT_EQ(Host->Runs().size(), 1u);
  EXPECT_FALSE(Host->Runs()[0].Options.Contains(TPluginHostApplyOption::Silent));
  EXPECT_EQ(Host->Runs()[0].Document, &data);
  EXPECT_TRUE(data.Modified());
  EXPECT_EQ(data.History().EntryIndex(), entries + 1);
  ExpectUndoRedo(data, before, CaptureState(data));
  EXPECT_TRUE(ErrorHandler->Reports().empty());
}

TEST_F(ApplyFilter, ReplayUsesTheRecordedSettingsAndLeavesTheUsersBlockByteEqual) {
  auto first = OpenLayered(1);
  auto recorded = RecordFirstRun(first);
  ASSERT_TRUE(recorded);
  const TDocumentState filtered = CaptureState(*first->Data());
  // A user's block that differs from the recorded settings but has the same length; with another
  // length the recorded settings would be ignored.
  const QByteArray users(16, '\x42');
  Keep(users);

  auto second = OpenLayered(1);
  Replay(first->Data()->Events(), second);
  ASSERT_EQ(Host->Runs().size(), 2u);
  EXPECT_TRUE(Host->Runs()[1].Options.Contains(TPluginHostApplyOption::Silent));
  EXPECT_EQ(Host->Runs()[1].SettingsSeen, recorded->FilterData);
  // The replay saw the recorded settings, and yet the user's own block is back in the store byte
  // for byte.
  EXPECT_EQ(Stored(), users);
  // The documents were opened separately, so their IDs are left out of the comparison.
  EXPECT_EQ(WithoutIDs(CaptureState(*second->Data())), WithoutIDs(filtered));
  ASSERT_EQ(second->Data()->Events().AllItems().size(), 1u);
}

TEST_F(ApplyFilter, ReplayWithoutAStoredBlockLeavesNone) {
  auto document = OpenLayered(1);
  auto recorded = RecordFirstRun(document);
  ASSERT_TRUE(recorded);
  // The first run left the dialog's settings in the store; they are removed so that the replay
  // starts with no block at all.
  ASSERT_TRUE(Store->Remove("Blur"));
  Execute(document, TCommandName::ApplyFilter, recorded, Playback);
  ASSERT_EQ(Host->Runs().size(), 2u);
  EXPECT_EQ(Host->Runs()[1].SettingsSeen, Host->DialogSettings);
  // Putting back the earlier state here means removing the block, not leaving the recorded one or
  // an empty entry behind.
  EXPECT_EQ(Store->Size("Blur"), 0u);
  EXPECT_EQ(Store->TotalSize(), 0u);
}

TEST_F(ApplyFilter, RecordedSettingsThatDoNotFitAreIgnoredWithAWarning) {
  auto document = OpenLayered(1);
  const QByteArray users(16, '\x42');
  struct TCase {
    const char* What;
    QByteArray Recorded;
    bool UserBlock;
  };
  // Recorded settings must have the size of the stored block, if there is one, and stay within
  // 8192 bytes: 8 bytes against a stored 16 are ignored, and so are 8193 bytes with nothing
  // stored.
  const TCase cases[] = {
      {"another size than the stored block", QByteArray(8, '\x01'), true},
      {"above the store's limit", QByteArray(8193, '\x01'), false},
      {"megabytes", QByteArray(4 << 20, '\x01'), true},
      {"megabytes without a stored block", QByteArray(4 << 20, '\x01'), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // Clears what the previous case left, so that UserBlock alone decides whether a block is
    // stored.
    Store->Remove("Blur");
    if (c.UserBlock) Keep(users);
    TLogRecorder log;
    auto parameter = Replayed(*[&] {
      auto p = Param(SilentOptions);
      p->FilterData = c.Recorded;
      return p;
    }());
    // The oversized blocks must survive recording and reading back whole; otherwise the run below
    // would be given something other than the case describes.
    ASSERT_EQ(parameter->FilterData.size(), c.Recorded.size());
    const size_t runs = Host->Runs().size();
    Execute(document, TCommandName::ApplyFilter, parameter, Playback);
    // The filter still runs when its recorded settings are ignored, with the user's block or,
    // without one, with none.
    ASSERT_EQ(Host->Runs().size(), runs + 1);
    EXPECT_EQ(Host->Runs().back().SettingsSeen, c.UserBlock ? users : QByteArray());
    EXPECT_EQ(Stored(), c.UserBlock ? users : QByteArray());
    const QStringList lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
      return line.contains(QStringLiteral("Recorded settings of")) && line.contains(QStringLiteral("ignored"));
    })) << lines.join(u'\n').toStdString();
  }
}

TEST_F(ApplyFilter, EmptyRecordedSettingsStartFromTheStoredOnesAndTheLargestBlockFits) {
  auto document = OpenLayered(1);
  const QByteArray users(16, '\x42');
  Keep(users);
  // FilterData is left empty here, which means nothing was recorded and is not a mismatch with the
  // 16 stored bytes.
  Execute(document, TCommandName::ApplyFilter, Param(SilentOptions), Playback);
  ASSERT_EQ(Host->Runs().size(), 1u);
  EXPECT_EQ(Host->Runs()[0].SettingsSeen, users);
  EXPECT_EQ(Stored(), users);

  Store->Remove("Blur");
  auto largest = Param(SilentOptions);
  // Exactly the limit, one byte less than the 8193 refused above. The stored block is removed
  // first, as its 16 bytes would rule this size out.
  largest->FilterData = QByteArray(8192, '\x05');
  Execute(document, TCommandName::ApplyFilter, largest, Playback);
  ASSERT_EQ(Host->Runs().size(), 2u);
  EXPECT_EQ(Host->Runs()[1].SettingsSeen, QByteArray(8192, '\x05'));
  EXPECT_EQ(Store->Size("Blur"), 0u);
}

TEST_F(ApplyFilter, RecordedSettingsOfAFilterNotInstalledTouchNothing) {
  auto document = OpenLayered(1);
  Keep(QByteArray(16, '\x42'), "Sharpen");
  auto parameter = Param(FilterMenuOptions, "Sharpen");
  // The size fits the stored block, so only the refusal of the unknown filter keeps these settings
  // out of the store.
  parameter->FilterData = QByteArray(16, '\x01');
  Execute(document, TCommandName::ApplyFilter, parameter);
  EXPECT_TRUE(Host->Runs().empty());
  EXPECT_EQ(Stored("Sharpen"), QByteArray(16, '\x42'));
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message,
            QStringLiteral("Could not complete your request because the command is not supported."));
}

TEST_F(ApplyFilter, AFailedRunRecordsNothingRestoresTheSettingsAndRedrawsAReset) {
  auto document = OpenLayered(1);
  const QByteArray users(16, '\x42');
  Keep(users);
  Host->Succeed = false;
  // The run fails, but the host reports that it reset the document on the way, so the picture has
  // to be drawn again although nothing was filtered.
  Host->FailureDetails = TPluginHostApplyDetails{Detail::DocumentReset};
  auto parameter = Param();
  // As long as the stored block, so these settings do go into the store and the check below proves
  // they were taken out again.
  parameter->FilterData = QByteArray(16, '\x01');
  Execute(document, TCommandName::ApplyFilter, parameter);
  EXPECT_TRUE(document->Data()->Events().AllItems().empty());
  EXPECT_EQ(Stored(), users);
  EXPECT_FALSE(document->Data()->Modified());
  // The redraw covers the active layer, with its location rounded to whole pixels, and the call is
  // logged as left, top, right, bottom and option.
  const TRect bounds = RoundRect(document->Data()->Layer().Active()->Location());
  EXPECT_TRUE(document->Calls().contains(QStringLiteral("Update:%1,%2,%3,%4:%5")
                                             .arg(bounds.Left)
                                             .arg(bounds.Top)
                                             .arg(bounds.Right)
                                             .arg(bounds.Bottom)
                                             .arg(int(TDocumentUpdateOption::Rebuild))));
}

TEST_F(ApplyFilter, AnExceptionFromTheHostEnablesTheNavigatorAndRestoresTheSettings) {
  auto document = OpenLayered(1);
  Host->Raise = true;
  auto parameter = Param();
  parameter->FilterData = QByteArray(16, '\x01');
  Execute(document, TCommandName::ApplyFilter, parameter);
  // Nothing was stored before the run, so the recorded block must be gone again even though the
  // host threw.
  EXPECT_EQ(Store->Size("Blur"), 0u);
  const auto reports = ErrorHandler->Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Message, QStringLiteral("Filter crashed"));
  // The run is announced, then its end, on the main thread; the failed run publishes nothing.
  EXPECT_EQ(Running, (std::vector<bool>{true, false}));
  EXPECT_TRUE(RunningOnMain);
  EXPECT_EQ(Published.Count(), 0u);
  EXPECT_TRUE(document->Data()->Events().AllItems().empty());
}

TEST_F(ApplyFilter, Refusals) {
  auto document = OpenLayered(1);
  TApplyFilterCommand command = Command();
  EXPECT_EQ(command.CanExecute(document, std::make_shared<TCountedParameter>()), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(command.CanExecute(document, Param(FilterMenuOptions, "Unknown")), TCanExecuteResult::NotSupported);
  // The parameter carries NeedsDocument, so a missing document is refused.
  EXPECT_EQ(command.CanExecute(nullptr, Param()), TCanExecuteResult::NotSupported);
  // The host's answer about capability counts only with CheckCapability: the same incapable host
  // is accepted below with the menu options.
  Host->Incapable = true;
  EXPECT_EQ(command.CanExecute(document, Param(TApplyFilterCommandOptions{Option::CheckCapability})),
            TCanExecuteResult::NotSupported);
  EXPECT_EQ(command.CanExecute(document, Param(FilterMenuOptions)), TCanExecuteResult::Ok);
}

TEST_F(ApplyFilter, AFilterWithoutDocumentRunsWithNone) {
  TApplyFilterCommand command = Command();
  std::shared_ptr<IDocument> none;
  // Without NeedsDocument a null document is no obstacle, and the host is handed null as well.
  ASSERT_TRUE(Run(command, none, Param(TApplyFilterCommandOptions{})));
  ASSERT_EQ(Host->Runs().size(), 1u);
  EXPECT_EQ(Host->Runs()[0].Document, nullptr);
}

TEST_F(ApplyFilter, MemoryChecks) {
  auto document = OpenLayered(1);
  TDocumentData& data = *document->Data();
  TApplyFilterCommand command = Command();
  // The active layer ("Layer 2", RGBA8 with 8-bit impasto) over the whole 40 x 30 document.
  EXPECT_EQ(command.CanExecute(document, Param(TApplyFilterCommandOptions{Option::CheckLayerMemory})),
            TCanExecuteResult::Ok);
  const TPixelLayer& layer = *data.Layer().Active();
  // What is asked for is the area times the bytes of a colour pixel and an impasto pixel together.
  EXPECT_EQ(Check->LastRequired, int64_t(40) * 30 * (BytesPerPixel(layer.Pixel().ColorFormat()) +
                                                      BytesPerPixel(layer.GetImpastoFormat())));
  // The selection is 10 x 5 pixels, and it now sets the area instead of the layer. The limit of 10
  // * 5 * 4 = 200 bytes covers the RGBA8 colours but not the impasto bytes on top, so the check
  // fails.
  Select(data, {5, 5, 15, 10}, 3);
  Check->MemoryLimit = 10 * 5 * 4;
  EXPECT_EQ(command.CanExecute(document, Param(TApplyFilterCommandOptions{Option::CheckLayerMemory})),
            TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(Check->LastRequired, int64_t(10) * 5 * (BytesPerPixel(layer.Pixel().ColorFormat()) +
                                                     BytesPerPixel(layer.GetImpastoFormat())));
  // A mark that no real request would leave: if it is still -1 afterwards, no memory was asked
  // for, as is right for a group.
  Check->LastRequired = -1;
  data.Layer().SetActiveIndex(Group);
  EXPECT_EQ(command.CanExecute(document, Param(TApplyFilterCommandOptions{Option::CheckLayerMemory})),
            TCanExecuteResult::Ok);
  EXPECT_EQ(Check->LastRequired, -1);

  Check->MemoryLimit = std::numeric_limits<int64_t>::max();
  // The largest 16-bit document's mask: more bytes than 32 bits count.
  auto huge = std::make_shared<TRecordingDocument>(
      9, std::make_unique<TDocumentData>(QString(), 32768, 32768, 72, TZTKColorMode::RGB16, false, QString()));
  EXPECT_EQ(command.CanExecute(huge, Param(TApplyFilterCommandOptions{Option::CheckSelectionMemory})),
            TCanExecuteResult::Ok);
  // 32768 * 32768 pixels at 2 bytes each make 2147483648, one more than the largest int32_t, so
  // the product has to be formed in 64 bits.
  EXPECT_EQ(Check->LastRequired, 2'147'483'648);
}

TEST_F(ApplyFilter, ThePublishedChangesAreWhatThePluginReports) {
  using C = TDocumentChange;
  auto document = OpenLayered(1);
  const TPixelLayer& layer = *document->Data()->Layer().Active();
  // CreateUndo is left out, so no history change may be among the published kinds.
  Execute(document, TCommandName::ApplyFilter, Param(TApplyFilterCommandOptions{Option::NeedsDocument}));
  ASSERT_EQ(Published.Count(), 1u);
  TDocumentChanges changes = Published.Last();
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{C::LayerPixels, C::Pixels}));
  EXPECT_EQ(changes.Items(C::LayerPixels), std::vector<int32_t>{layer.ID()});
  EXPECT_EQ(changes.Area(), layer.Bounds());

  // The reported resize adds Size and the changed order adds LayerMoved, while History comes from
  // CreateUndo in the menu options.
  Host->ExtraDetails = TPluginHostApplyDetails{Detail::DocumentResized, Detail::LayerOrderChanged};
  Execute(document, TCommandName::ApplyFilter, Param(FilterMenuOptions));
  ASSERT_EQ(Published.Count(), 2u);
  changes = Published.Last();
  EXPECT_EQ(changes.Kinds(), (TDocumentChangeKinds{C::LayerPixels, C::LayerMoved, C::History, C::Size, C::Pixels}));
  EXPECT_EQ(changes.Items(C::LayerMoved), std::vector<int32_t>{layer.ID()});
  EXPECT_TRUE(Published.AllOnMainThread());
}

}  // namespace
