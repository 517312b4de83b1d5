// A plug-in drives a window of the program by name: a filter run on a worker, as the filter
// command runs it, while the main thread serves its event loop.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "app/settings/Velmira.FormHelper.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.h"
#include "tests/plugins/TestPlugin.UiScenario.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A window of framework controls, made and set up as the program makes its windows.
struct TRoadForm {
  // Builds the window and shows it at once, so the controls are laid out and have their positions
  // when the constructor returns. Each control gets an object name, and the parent passed to it
  // makes the form its owner.
  TRoadForm() {
    Form = new QWidget;
    Form->setObjectName(QStringLiteral("PluginUiRoadForm"));
    auto* layout = new QVBoxLayout(Form);
    TrackBarEdit = new TOVTTrackBarEdit(Form);
    TrackBarEdit->setObjectName(QStringLiteral("RoadTrackBarEdit"));
    TrackBarEdit->SetMaxValue(100);
    Combo = new QComboBox(Form);
    Combo->setObjectName(QStringLiteral("RoadCombo"));
    // The order matters to the road: it expects index 2 at the end, which is "Three".
    Combo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("Four")});
    PresetCombo = new TOVTPresetComboBox(Form);
    PresetCombo->setObjectName(QStringLiteral("RoadPresetCombo"));
    BrushSelector = new TOVTBrushSelector(Form);
    BrushSelector->setObjectName(QStringLiteral("RoadBrushSelector"));
    Edit = new QLineEdit(Form);
    Edit->setObjectName(QStringLiteral("RoadEdit"));
    Button = new QPushButton(QStringLiteral("Press"), Form);
    Button->setObjectName(QStringLiteral("RoadButton"));
    // The lambda holds this, so a TRoadForm must stay at one address while its button lives; the
    // road keeps it behind a unique_ptr.
    QObject::connect(Button, &QPushButton::clicked, [this] { ++Clicks; });
    auto* disabled = new QPushButton(QStringLiteral("Off"), Form);
    disabled->setObjectName(QStringLiteral("RoadDisabled"));
    // A control that can't be used stands among the others, and no member points to it.
    disabled->setEnabled(false);
    for (QWidget* widget : std::initializer_list<QWidget*>{TrackBarEdit, Combo, PresetCombo, BrushSelector, Edit,
                                                           Button, disabled})
      layout->addWidget(widget);
    TFormHelper::SetupForm(*Form, TApplicationHelper::Container());
    Form->resize(300, 400);
    Form->show();
    Edit->setFocus();
  }

  // These are plain pointers into one Qt tree. Destroying a TRoadForm doesn't destroy the widgets;
  // deleting Form does, and its children go with it.
  QWidget* Form;
  TOVTTrackBarEdit* TrackBarEdit;
  QComboBox* Combo;
  TOVTPresetComboBox* PresetCombo;
  TOVTBrushSelector* BrushSelector;
  QLineEdit* Edit;
  QPushButton* Button;
  int Clicks = 0;
};

// Shows the form on the main thread, lets the plug-in work on it from a worker, then judges the
// run twice: by the checks the plug-in recorded itself and by the state the controls are really
// in.
[[noreturn]] void RunPluginRoad(const TRoot& root) {
  root.Apply();
  std::unique_ptr<TRoadForm> road;
  TUiScenario scenario{};
  std::thread worker;
  std::atomic<bool> ran{false};
  bool succeeded = false, checked = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the plug-in drives a window",
       [&] {
         // The form is made inside the step, after the main window is ready, and has to exist
         // before the worker starts, because the plug-in looks for it by name.
         road = std::make_unique<TRoadForm>();
         const std::shared_ptr<IPluginHost> host = Service<IPluginHost>();
         host->RegisterPlugins(root.In("cache") + QStringLiteral("/Road Plugin Cache"),
                               {{QStringLiteral(VELMIRA_TEST_PLUGINS "/tp_automation.plg"), true}});
         // The name is given in lower case while the object name is PluginUiRoadForm, so the
         // lookup has to ignore case for the scenario to succeed.
         scenario.Window = u"pluginuiroadform";
         // The button's centre is converted to the form's coordinates. A button of 80 by 24 at
         // 10,300 has its centre at 39,11, which becomes 49,311.
         const QPoint button = road->Button->mapTo(road->Form, road->Button->rect().center());
         scenario.ButtonX = button.x();
         scenario.ButtonY = button.y();
         host->GetInterface()->Blocks().Add(TP_UI_SCENARIO_BLOCK, &scenario);
         worker = std::thread([&, host] {
           // No document is passed, so this run is about the window alone. The result is stored
           // before ran is set, which makes it readable on the main thread after the flag.
           succeeded = host->ApplyFilter(nullptr, "tp.automation", {TPluginHostApplyOption::Silent}).Result;
           ran = true;
         });
       },
       [&] {
         // The main thread must keep serving events while the plug-in works on the widgets, so the
         // join waits until the call is known to be over.
         if (!ran)
           return false;
         worker.join();
         QStringList failed;
         for (int32_t i = 0; i < std::min(scenario.Checks, int32_t(TP_UI_MAX_CHECKS)); ++i)
           if (!scenario.Passed[i])
             failed << QString::number(i);
         // The exact number of checks is part of the test: a scenario that stopped early could
         // have no failed check and still have skipped some of its work.
         if (!succeeded || scenario.Checks != 24 || !failed.isEmpty())
           FailRoad("the plug-in drives a window", QStringLiteral("result %1, %2 checks, failed: %3")
                                                       .arg(succeeded)
                                                       .arg(scenario.Checks)
                                                       .arg(failed.join(QLatin1Char(','))));
         // Looks at the controls directly, so a value that the plug-in merely read back as it
         // expected isn't enough. One click must have been counted, and both drop-downs must still
         // be open at this point.
         if (road->TrackBarEdit->Value() != 42 || road->Combo->currentIndex() != 2 || road->Edit->text() != "typedA" ||
             road->Clicks != 1 || !road->PresetCombo->DropDownOpen() || !road->BrushSelector->DropDownOpen())
           FailRoad("the plug-in drives a window",
                    QStringLiteral("track bar %1, combo %2, edit \"%3\", clicks %4, drop-downs %5 %6")
                        .arg(road->TrackBarEdit->Value())
                        .arg(road->Combo->currentIndex())
                        .arg(road->Edit->text())
                        .arg(road->Clicks)
                        .arg(road->PresetCombo->DropDownOpen())
                        .arg(road->BrushSelector->DropDownOpen()));
         checked = true;
         // Takes the child controls along, so the pointers in road are dangling from here on and
         // later steps must not use them.
         delete road->Form;
         return true;
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s checked %d\n", code, at, int(checked));
  // The exit code is 0 just when the road was completed and the comparison was reached; the line
  // printed before it lets the parent process check the same two facts.
  std::_Exit(code == 0 && checked ? 0 : 3);
}

}  // namespace

// tp_automation, run as a filter on a worker, sets a track-bar edit, a combo box and an edit,
// types a key, clicks a button with the mouse and opens a preset combo box and a brush
// selector of a real window, reading back what it set.
TEST(PluginUi, APluginDrivesAWindowOfFrameworkControlsByName) {
  const TRoot root;
  EXPECT_EXIT(RunPluginRoad(root), ::testing::ExitedWithCode(0), "code 0 step Exit checked 1");
}
