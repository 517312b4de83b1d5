/*
 * Reads and changes the active brush variant on behalf of panels, and switches groups of controls
 * by name. An update runs the caller's function as an anonymous action through the command
 * factory, stores the result in the variant and announces it, with the caller's count raised
 * meanwhile so that the caller can tell its own change from others. Plain getters and setters go
 * to the variant without a count. The fixture wires a real factory and library to fakes and
 * records each announcement together with the count at that moment.
 */
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

#include "commands/Velmira.CommandFactory.h"
#include "core/Core.MainThread.h"
#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

const QUuid VariantID{QStringLiteral("{0B6A4A3E-2D0C-4C55-9E0B-5D3E2F6A7B81}")};

class BrushSettingsHelper : public testing::Test {
protected:
  BrushSettingsHelper() {
    Container.Build();
    // The function reads Factory only when it is called, so it can be set before the factory
    // exists. The factory in turn takes the error handler, which rules out the other order.
    ErrorHandler->Executing = [this] { return Factory->GetExecuting(); };
    Factory = std::make_shared<TCommandFactory>(Container, ErrorHandler, Dialogs, Localization, Documents, Interaction,
                                                Messenger, Progress);
    Helper = std::make_shared<TBrushSettingsHelper>(Library, Captured, Factory,
                                                    std::make_shared<TBrushTypeHelper>(Localization, PaintCore));
    // A panel besides the one that changes the variant: it reads again unless its count is up.
    Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(), [this](const void*, const TMessageBase& m) {
      const auto& changed = static_cast<const TBrushVariantChangedMessage&>(m);
      Heard.push_back({changed.ValueA(), changed.ValueB(), Count});
    });
  }

  // Adds the variant and makes it the active one. A test that does not call this runs without an
  // active variant.
  std::shared_ptr<IBrushVariant> AddVariant() { return Brushes.AddActive(VariantID); }

  // One announcement as the subscriber met it. CountThen is the count during delivery, not after
  // the update, and tells a counted change (1 or more) from a plain write (0).
  struct THeard {
    QUuid Variant;
    int32_t Content;
    int32_t CountThen;
    bool operator==(const THeard&) const = default;
  };

  TLogRecorder Log;
  TContainer Container;
  // The messenger is declared before the brushes and the captured library, which take it in their
  // initializers. Members are built in declaration order, so moving it below them would hand them
  // an empty pointer.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TFakeErrorHandler> ErrorHandler = std::make_shared<TFakeErrorHandler>();
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TKitDocuments> Documents = std::make_shared<TKitDocuments>();
  std::shared_ptr<TFakeUserInteraction> Interaction = std::make_shared<TFakeUserInteraction>();
  std::shared_ptr<TFakeProgress> Progress = std::make_shared<TFakeProgress>();
  std::shared_ptr<TCommandFactory> Factory;
  TBrushLibraryKit Brushes{Messenger};
  std::shared_ptr<TBrushLibrary> Library = Brushes.Library;
  std::shared_ptr<TFakeCapturedLibrary> Captured = std::make_shared<TFakeCapturedLibrary>(Messenger);
  std::shared_ptr<TPaintCore> PaintCore = std::make_shared<TPaintCore>(1);
  std::shared_ptr<TBrushSettingsHelper> Helper;
  // Stands for a panel's own update counter. The helper changes it in place: up before the
  // function runs, down after the announcement.
  int32_t Count = 0;
  std::vector<THeard> Heard;
};

TEST_F(BrushSettingsHelper, AChangeRunsAtOnceAsAnAnonymousActionUnderTheCallersCount) {
  const std::shared_ptr<IBrushVariant> variant = AddVariant();
  std::shared_ptr<TRecordingDocument> document = Documents->Open(1);
  // Both numbers are taken after the document is opened, so the comparison at the end covers the
  // brush change alone.
  const int32_t events = document->Data()->Events().Count();
  const int32_t history = document->Data()->History().EntryCount();
  bool ran = false;
  Helper->UpdateSettings(Count, [&](TPaintCoreBrushSettings& settings) {
    EXPECT_EQ(Count, 1);
    EXPECT_EQ(Factory->GetExecuting(), QStringList{QStringLiteral("AnonymousAction")});
    // The factory neither blocks interaction nor pauses it for this action.
    EXPECT_TRUE(Interaction->AllZero());
    settings.Size_Size = 77;
    ran = true;
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(Count, 0);
  EXPECT_EQ(variant->GetSettings().Size_Size, 77);
  // The count was still 1 on delivery. Lowering it before the announcement would make the calling
  // panel read its own change back as if it came from elsewhere.
  EXPECT_EQ(Heard, (std::vector<THeard>{{VariantID, int32_t(TBrushVariantChangedContent::Settings), 1}}));
  EXPECT_TRUE(Log.Contains(QStringLiteral("{TCommandFactory} Executing [3]")));
  EXPECT_TRUE(Factory->GetExecuting().isEmpty());
  EXPECT_EQ(Interaction->Blocks(TInteraction::Application), 0);
  // Neither an undo step nor a recorded event.
  EXPECT_EQ(document->Data()->Events().Count(), events);
  EXPECT_EQ(document->Data()->History().EntryCount(), history);
  EXPECT_TRUE(ErrorHandler->Reports().empty());
}

TEST_F(BrushSettingsHelper, TheInputAndThePresetsChangeByTheSameProtocol) {
  const std::shared_ptr<IBrushVariant> variant = AddVariant();
  Helper->UpdateInput(Count, [](TBrushVariantInput& input) { input.Smoothing = 9; });
  const QUuid captured = QUuid::createUuid();
  Helper->UpdatePresets(Count, [&](TBrushVariantPresets& presets) {
    presets.CapturedId = captured;
    presets.CapturedName = QStringLiteral("Leaf");
  });
  EXPECT_EQ(Count, 0);
  EXPECT_EQ(variant->GetInput().Smoothing, 9);
  EXPECT_EQ(variant->GetPresets().CapturedId, captured);
  EXPECT_EQ(variant->GetPresets().CapturedName, QStringLiteral("Leaf"));
  // Each kind of update sends one message with its own content value, and the count goes from 0 to
  // 1 and back for each of them.
  EXPECT_EQ(Heard, (std::vector<THeard>{{VariantID, int32_t(TBrushVariantChangedContent::Input), 1},
                                        {VariantID, int32_t(TBrushVariantChangedContent::Presets), 1}}));
}

// The size is set to 5 before the exception, yet the variant keeps its defaults, so the function's
// edits reach the variant only if it returns. The exception does not leave UpdateSettings; it ends
// up with the error handler, nothing is announced, and the count still returns to 0.
TEST_F(BrushSettingsHelper, AFailingChangeKeepsTheVariantAndIsReportedAsACommandError) {
  const std::shared_ptr<IBrushVariant> variant = AddVariant();
  Helper->UpdateSettings(Count, [](TPaintCoreBrushSettings& settings) {
    settings.Size_Size = 5;
    throw std::runtime_error("no");
  });
  EXPECT_EQ(Count, 0);
  EXPECT_EQ(variant->GetSettings(), TPaintCoreBrushSettings::Default());
  EXPECT_TRUE(Heard.empty());
  const auto reports = ErrorHandler->Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].Phase, TErrorCode::ExecuteCommand);
  EXPECT_EQ(reports[0].Message, QStringLiteral("no"));
  EXPECT_EQ(Progress->Hides, 1);
}

// Covers two ways of having no variant: none was ever activated, and the active id is not in the
// library. In both, the updates return without calling the function or touching the count.
TEST_F(BrushSettingsHelper, WithoutAnActiveVariantNothingIsReadCalledOrSent) {
  int calls = 0;
  Helper->UpdateSettings(Count, [&](TPaintCoreBrushSettings&) { ++calls; });
  Helper->UpdateInput(Count, [&](TBrushVariantInput&) { ++calls; });
  Helper->UpdatePresets(Count, [&](TBrushVariantPresets&) { ++calls; });
  // An active id the library does not hold counts as none.
  Brushes.ActivateEmptyCategory();
  Helper->UpdateSettings(Count, [&](TPaintCoreBrushSettings&) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Count, 0);
  EXPECT_TRUE(Heard.empty());

  TPaintCoreBrushSettings settings;
  settings.Size_Size = 3;
  EXPECT_FALSE(Helper->GetSettings(settings));
  // A failed read does not leave the caller's values alone but resets them to the defaults: the 3
  // set above is gone.
  EXPECT_EQ(settings, TPaintCoreBrushSettings::Default());
  // Every field starts different from its default, so the checks below can tell a reset from an
  // untouched value: the rate, for example, goes from 1 to 100.
  TBrushVariantInput input{true, 1, true, 1};
  EXPECT_FALSE(Helper->GetInput(input));
  EXPECT_EQ(input.Continous, false);
  EXPECT_EQ(input.ContinousRate, 100);
  EXPECT_EQ(input.ContinousDrift, false);
  EXPECT_EQ(input.Smoothing, 50);
  TBrushVariantPresets presets{QUuid::createUuid(), QStringLiteral("x")};
  EXPECT_FALSE(Helper->GetPresets(presets));
  EXPECT_EQ(presets.CapturedId, QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")));
  EXPECT_EQ(presets.CapturedName, QString());
  // Without a variant the setters have no target: they return quietly and send nothing.
  Helper->SetSettings(settings);
  Helper->SetInput(input);
  Helper->SetPresets(presets);
  EXPECT_TRUE(Heard.empty());
  uint64_t features = 7;
  EXPECT_FALSE(Helper->GetFeatures(features));
  // Unlike the other getters, this one leaves its output as it was when there is no variant, so
  // callers must look at the result before they use the value.
  EXPECT_EQ(features, 7u);
  EXPECT_EQ(Helper->GetCapturedID(), QUuid());
}

TEST_F(BrushSettingsHelper, AChangeWhileInteractionIsBlockedTakesEffectAndLeavesItBlocked) {
  const std::shared_ptr<IBrushVariant> variant = AddVariant();
  // The single block comes from the test itself. The counters afterwards show that the update
  // neither waited for it to end, nor lifted it, nor added one of its own.
  Interaction->Block(TInteractions{TInteraction::Application});
  Helper->UpdateSettings(Count, [](TPaintCoreBrushSettings& settings) { settings.Opacity_Opacity = 12; });
  EXPECT_EQ(variant->GetSettings().Opacity_Opacity, 12);
  EXPECT_EQ(Interaction->Count(TInteraction::Application), 1);
  EXPECT_EQ(Interaction->Blocks(TInteraction::Application), 1);
  EXPECT_EQ(Interaction->Unblocks(TInteraction::Application), 0);
}

// An update may be started from within another one. The count is a depth, not a flag: 1 in the
// outer function, 2 in the inner, 1 again after it, and 0 at the end. A flag would be cleared by
// the inner update while the outer one is still running.
TEST_F(BrushSettingsHelper, ANestedChangeRaisesTheCountTwiceAndLowersItBack) {
  AddVariant();
  std::vector<int32_t> counts;
  Helper->UpdateSettings(Count, [&](TPaintCoreBrushSettings&) {
    counts.push_back(Count);
    Helper->UpdateInput(Count, [&](TBrushVariantInput&) { counts.push_back(Count); });
    counts.push_back(Count);
  });
  counts.push_back(Count);
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 1, 0}));
  // The inner change is announced first, at depth 2, because the outer settings are stored and
  // announced only after their function has returned.
  EXPECT_EQ(Heard, (std::vector<THeard>{{VariantID, int32_t(TBrushVariantChangedContent::Input), 2},
                                        {VariantID, int32_t(TBrushVariantChangedContent::Settings), 1}}));
}

TEST_F(BrushSettingsHelper, AChangeAskedOnAWorkerRunsOnTheMainThread) {
  const std::shared_ptr<IBrushVariant> variant = AddVariant();
  std::atomic<bool> onMain{false}, done{false};
  std::thread worker([&] {
    Helper->UpdateSettings(Count, [&](TPaintCoreBrushSettings& settings) {
      onMain = TMainThread::IsMainThread();
      settings.Grain_Grain = 4;
    });
    done = true;
  });
  // The change has to run on this thread, so its queue must be served until the worker is through.
  // Joining at once would leave both threads waiting for each other. The 20 seconds bound the wait
  // if the change never arrives.
  EXPECT_TRUE(ServeMainThreadUntil([&] { return done.load(); }, std::chrono::seconds(20)));
  worker.join();
  EXPECT_TRUE(onMain);
  EXPECT_EQ(variant->GetSettings().Grain_Grain, 4);
  EXPECT_EQ(Count, 0);
}

TEST_F(BrushSettingsHelper, ThePlainReadsAndWritesGoToTheActiveVariant) {
  const std::shared_ptr<IBrushVariant> variant = AddVariant();
  TPaintCoreBrushSettings settings = TPaintCoreBrushSettings::Default();
  settings.Angle_Angle = 90;
  Helper->SetSettings(settings);
  // The fields are, in order, continuous on, rate 7, drift on and smoothing 8, which the reads
  // below pick up again.
  Helper->SetInput({true, 7, true, 8});
  Helper->SetPresets({QUuid(), QStringLiteral("Leaf")});
  TPaintCoreBrushSettings read;
  ASSERT_TRUE(Helper->GetSettings(read));
  EXPECT_EQ(read.Angle_Angle, 90);
  TBrushVariantInput input;
  ASSERT_TRUE(Helper->GetInput(input));
  EXPECT_EQ(input.ContinousRate, 7);
  EXPECT_EQ(input.Smoothing, 8);
  TBrushVariantPresets presets;
  ASSERT_TRUE(Helper->GetPresets(presets));
  EXPECT_EQ(presets.CapturedName, QStringLiteral("Leaf"));
  // Plain writes announce themselves too, outside any count.
  EXPECT_EQ(Heard.size(), 3u);
  EXPECT_EQ(Heard[0].CountThen, 0);
}

// Captured brushes are searched by id, then by name in any letter case, and then the active one is
// taken. Leaf is the active brush, while the cases that should find something expect Stone, so
// falling back too early cannot pass for a match. In the first case the id says Stone and the name
// Leaf, and the id wins.
TEST_F(BrushSettingsHelper, PresetsFindTheirCapturedBrushByIdThenByNameThenTakeTheActiveOne) {
  const QUuid leaf = QUuid::createUuid(), stone = QUuid::createUuid();
  Captured->Entries = {{leaf, QStringLiteral("Leaf")}, {stone, QStringLiteral("Stone")}};
  Captured->Active = leaf;
  const struct {
    const char* Case;
    QUuid Id;
    QString Name;
    QUuid Expected;
  } cases[] = {
      {"known id", stone, QStringLiteral("Leaf"), stone},
      {"unknown id, the name in other case", QUuid::createUuid(), QStringLiteral("sTONE"), stone},
      {"no id, the name", QUuid(), QStringLiteral("Stone"), stone},
      {"unknown id, no name", QUuid::createUuid(), QString(), leaf},
      {"unknown id, unknown name", QUuid::createUuid(), QStringLiteral("Sand"), leaf},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Helper->GetCapturedID({c.Id, c.Name}), c.Expected) << c.Case;

  // The palettes' view reads the active variant's presets.
  AddVariant()->SetPresets({QUuid(), QStringLiteral("stone")});
  EXPECT_EQ(Helper->GetCapturedID(), stone);
}

TEST_F(BrushSettingsHelper, TheFeaturesFollowTheActiveVariantsTypeAndMethod) {
  const std::shared_ptr<IBrushVariant> variant = AddVariant();
  uint64_t features = 7;
  // Before the engine has its brushes the variant's type is unknown to it.
  ASSERT_TRUE(Helper->GetFeatures(features));
  EXPECT_EQ(features, 0u);

  PaintCore->Initialize();
  ASSERT_TRUE(Helper->GetFeatures(features));
  const TPaintCoreBrushOperators& operators = PaintCore->BrushOperators();
  const TPaintCoreBrushSettings settings = variant->GetSettings();
  const TPaintCoreFeatures typeFeatures = operators.GetType(settings.General_BrushType)->Features();
  ASSERT_TRUE(typeFeatures.Contains(TPaintCoreFeature::Method));
  // Builds the expected value step by step: the type gives its features, and the method narrows
  // them for the brush category. The method counts only if the type has the Method feature, which
  // is why that is asserted first.
  EXPECT_EQ(features, operators.GetMethod(settings.General_BrushMethod)
                          ->GetFeatures(typeFeatures, settings.General_BrushCategory)
                          .Bits());
  // Confirms that the clone colour is there to begin with; otherwise its absence under the eraser
  // method would prove nothing.
  EXPECT_TRUE(TPaintCoreFeatures::FromBits(features).Contains(TPaintCoreFeature::CloneColor));

  // The eraser method takes the clone colour away.
  Helper->UpdateSettings(Count, [](TPaintCoreBrushSettings& s) { s.General_BrushMethod = 3; });
  ASSERT_TRUE(Helper->GetFeatures(features));
  EXPECT_FALSE(TPaintCoreFeatures::FromBits(features).Contains(TPaintCoreFeature::CloneColor));
  // No brush type has the number 99, so the features fall to 0 while the read still succeeds.
  Helper->UpdateSettings(Count, [](TPaintCoreBrushSettings& s) { s.General_BrushType = 99; });
  ASSERT_TRUE(Helper->GetFeatures(features));
  EXPECT_EQ(features, 0u);
}

// A row of controls: label, container with an edit and a unit label, at several depths.
class BrushSettingsHelperControls : public testing::Test {
protected:
  BrushSettingsHelperControls() {
    Root.setObjectName(QStringLiteral("BrushOpacityPanel"));
    auto* label = new QLabel(&Root);
    label->setObjectName(QStringLiteral("BrushOpacityLabel"));
    auto* layout = new QWidget(&Root);
    layout->setObjectName(QStringLiteral("BrushOpacityLayout"));
    auto* deeper = new QWidget(layout);
    deeper->setObjectName(QStringLiteral("Inner"));
    auto* edit = new QLineEdit(deeper);
    edit->setObjectName(QStringLiteral("brushopacityEdit"));
    auto* unit = new QLabel(deeper);
    unit->setObjectName(QStringLiteral("BRUSHOPACITYUnitLabel"));
    auto* angle = new QLineEdit(&Root);
    angle->setObjectName(QStringLiteral("BrushAngleEdit"));
    auto* range = new QLineEdit(layout);
    range->setObjectName(QStringLiteral("BrushAngleRangeEdit"));
    Other.setObjectName(QStringLiteral("BrushOpacityOther"));
    auto* otherEdit = new QLineEdit(&Other);
    otherEdit->setObjectName(QStringLiteral("BrushOpacityOtherEdit"));
  }

  // The names of the widgets below the roots that are disabled (hidden), sorted.
  QStringList Names(bool (*test)(const QWidget&)) const {
    QStringList names;
    for (const QWidget* root : {&Root, &Other})
      for (const QWidget* widget : root->findChildren<QWidget*>())
        if (test(*widget))
          names.append(widget->objectName());
    names.sort();
    return names;
  }
  // isEnabled also turns false when a parent is disabled, whereas isHidden reports only the
  // widget's own state. Names(Disabled) can therefore list widgets that no prefix matched, and
  // Names(Hidden) does not.
  static bool Disabled(const QWidget& widget) { return !widget.isEnabled(); }
  static bool Hidden(const QWidget& widget) { return widget.isHidden(); }

  QWidget Root;
  QWidget Other;
};

TEST_F(BrushSettingsHelperControls, APrefixReachesEveryDescendantWhoseNameStartsWithItButNotTheRoot) {
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushOpacity"), &Root, false);
  EXPECT_TRUE(Root.isEnabled());
  // Inner does not match the prefix; it is disabled because its parent BrushOpacityLayout is.
  // BrushAngleEdit hangs directly under the root, so nothing reaches it.
  EXPECT_TRUE(Root.findChild<QWidget*>(QStringLiteral("Inner"))->testAttribute(Qt::WA_Disabled));
  EXPECT_FALSE(Root.findChild<QWidget*>(QStringLiteral("BrushAngleEdit"))->testAttribute(Qt::WA_Disabled));
  for (const char* name : {"BrushOpacityLabel", "BrushOpacityLayout", "brushopacityEdit", "BRUSHOPACITYUnitLabel"})
    EXPECT_TRUE(Root.findChild<QWidget*>(QString::fromLatin1(name))->testAttribute(Qt::WA_Disabled)) << name;
  // This edit's name matches as well, but its root was not passed.
  EXPECT_TRUE(Other.findChild<QWidget*>()->isEnabled());

  // The prefix is written in other letter case than before and still finds the same widgets. Inner
  // is released together with its parent, so no widget stays disabled.
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("brushOPACITY"), &Root, true);
  EXPECT_TRUE(Names(Disabled).isEmpty());
}

// Matching is by prefix alone, without a word boundary: "BrushAngle" also takes
// BrushAngleRangeEdit. A control whose name extends another group's name is switched along with
// that group.
TEST_F(BrushSettingsHelperControls, APrefixAlsoReachesTheNamesThatContinueIt) {
  QWidget* const roots[] = {&Root, &Other};
  TBrushSettingsHelper::SetControlsVisible(QStringLiteral("BrushAngle"), roots, false);
  EXPECT_EQ(Names(Hidden), (QStringList{QStringLiteral("BrushAngleEdit"), QStringLiteral("BrushAngleRangeEdit")}));
  TBrushSettingsHelper::SetControlsVisible(QStringLiteral("BrushAngle"), roots, true);
  EXPECT_TRUE(Names(Hidden).isEmpty());

  TBrushSettingsHelper::SetControlsEnabled(QString(), roots, false);
  // An empty prefix matches every name: seven widgets below Root and one below Other make eight,
  // while the roots themselves are left out.
  EXPECT_EQ(Names(Disabled).size(), 8);
  EXPECT_TRUE(Root.isEnabled());
  EXPECT_TRUE(Other.isEnabled());
  // A null root is accepted and has no effect.
  TBrushSettingsHelper::SetControlsVisible(QStringLiteral("BrushOpacity"), nullptr, false);
}

} // namespace
