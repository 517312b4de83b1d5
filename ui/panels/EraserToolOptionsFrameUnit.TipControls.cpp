/*
 * Builds the profile, size, opacity and pressure controls into a frame's row and links them to a
 * tool solely through the functions in FAccess, so nothing here depends on the kind of tool. User
 * changes go out through WriteFrameSetting, and Show brings the tool's values in. Both sides rely
 * on FUpdateCount, which is a reference to the frame's own counter and not a copy. Shortcuts step
 * an edit instead of calling the tool, so a step takes the same way out as a typed value.
 */
#include "ui/panels/EraserToolOptionsFrameUnit.TipControls.h"

#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QButtonGroup>

#include <cmath>

namespace {

// Indexed by the profile's ordinal, in the same order as the button names in the constructor and
// the number passed to SetProfile.
constexpr int TipProfileImages[] = {56, 57, 58};
constexpr int TipPressureImage = 59;

} // namespace

// The connections use frame as their context but capture this, which is no QObject, so they end
// with the frame and not with this object. It must therefore live as long as the controls can send
// signals, and the counter behind updateCount must live as long as this object.
TTipControls::TTipControls(QWidget* frame, TOptionsRow& row, const std::function<QString(const QString&)>& text,
                           const TOVTImageList& images, int32_t& updateCount, TTipAccess access)
    : FUpdateCount(updateCount), FAccess(std::move(access)) {
  row.AddLabel(QStringLiteral("Label1"), text(QStringLiteral("Profile:")));
  FProfileGroup = new QButtonGroup(frame);
  FProfileGroup->setExclusive(true);
  const char* names[] = {"ProfileSoftBtn", "ProfileHardBtn", "ProfileSquareBtn"};
  for (int profile = 0; profile < 3; ++profile) {
    auto* button = new TOVTTransparentSpeedButton(frame);
    button->setObjectName(QString::fromLatin1(names[profile]));
    button->setCheckable(true);
    button->setFixedSize(24, 24);
    TPaletteFrame::SetButtonImage(*button, images, TipProfileImages[profile]);
    FProfileGroup->addButton(button);
    row.AddWidget(button);
    // Listens to clicked, not toggled: setChecked in Show does not emit clicked, so only a real
    // click writes a profile. Clicking the button that is already pressed writes the same profile
    // again.
    QObject::connect(button, &QAbstractButton::clicked, frame, [this, profile] {
      WriteFrameSetting(FUpdateCount, [this, profile] { FAccess.SetProfile(profile); });
    });
    FProfileButtons[profile] = button;
  }
  row.AddSeparator(QStringLiteral("Separator1"));
  TOVTLabel* sizeLabel = row.AddLabel(QStringLiteral("Label2"), text(QStringLiteral("Size:")));
  // The upper limit also keeps the value within the uint16_t that TipAccessOf casts the size to.
  FSizeEdit = AddEdit(frame, row, QStringLiteral("SizeEdit"), 1, 999);
  sizeLabel->SetScrubControl(FSizeEdit);
  FSizePressureBtn = AddPressureButton(frame, row, QStringLiteral("SizePressureBtn"), images);
  row.AddSeparator(QStringLiteral("Separator2"));
  TOVTLabel* opacityLabel = row.AddLabel(QStringLiteral("Label3"), text(QStringLiteral("Opacity:")));
  // At most 100, which fits the uint8_t that TipAccessOf casts the opacity to.
  FOpacityEdit = AddEdit(frame, row, QStringLiteral("OpacityEdit"), 1, 100);
  opacityLabel->SetScrubControl(FOpacityEdit);
  FOpacityPressureBtn = AddPressureButton(frame, row, QStringLiteral("OpacityPressureBtn"), images);
  row.AddSeparator(QStringLiteral("Separator3"));

  // The edit reports a double, while the tool's setters take whole numbers; lround makes 20.5 into
  // 21 where a plain cast would cut it to 20.
  QObject::connect(FSizeEdit, &TOVTComboTrackBar::valueChanged, frame, [this](double value) {
    WriteFrameSetting(FUpdateCount, [this, value] { FAccess.SetSize(int(std::lround(value))); });
  });
  QObject::connect(FOpacityEdit, &TOVTComboTrackBar::valueChanged, frame, [this](double value) {
    WriteFrameSetting(FUpdateCount, [this, value] { FAccess.SetOpacity(int(std::lround(value))); });
  });
  QObject::connect(FSizePressureBtn, &QAbstractButton::clicked, frame, [this](bool pressed) {
    WriteFrameSetting(FUpdateCount, [this, pressed] { FAccess.SetSizePressure(pressed); });
  });
  QObject::connect(FOpacityPressureBtn, &QAbstractButton::clicked, frame, [this](bool pressed) {
    WriteFrameSetting(FUpdateCount, [this, pressed] { FAccess.SetOpacityPressure(pressed); });
  });
}

TOVTComboTrackBar* TTipControls::AddEdit(QWidget* frame, TOptionsRow& row, const QString& name, int minimum,
                                         int maximum) {
  auto* edit = new TOVTComboTrackBar(frame);
  edit->setObjectName(name);
  edit->SetValueType(TOVTComboTrackBar::TValueType::Integer);
  edit->SetRange(minimum, maximum);
  edit->setFixedSize(EditWidth, 22);
  row.AddWidget(edit);
  return edit;
}

TOVTTransparentSpeedButton* TTipControls::AddPressureButton(QWidget* frame, TOptionsRow& row, const QString& name,
                                                            const TOVTImageList& images) {
  auto* button = new TOVTTransparentSpeedButton(frame);
  button->setObjectName(name);
  button->setCheckable(true);
  button->setFixedSize(24, 24);
  TPaletteFrame::SetButtonImage(*button, images, TipPressureImage);
  row.AddWidget(button);
  return button;
}

void TTipControls::Show(const TTipValues& values) {
  // No button pressed for a profile the frame does not know.
  FProfileGroup->setExclusive(false);
  // An exclusive group does not let its pressed button be released, so the loop needs the
  // exclusivity off. A profile of 5 then releases all three buttons.
  for (int profile = 0; profile < 3; ++profile)
    FProfileButtons[profile]->setChecked(profile == values.Profile);
  FProfileGroup->setExclusive(true);
  // SetValue on the edits can fire the valueChanged handlers, which is why the caller has to raise
  // the counter first. The pressure buttons are wired to clicked, which setChecked does not emit.
  FSizeEdit->SetValue(values.Size);
  FSizePressureBtn->setChecked(values.SizePressure);
  FOpacityEdit->SetValue(values.Opacity);
  FOpacityPressureBtn->setChecked(values.OpacityPressure);
}

// The result tells whether the id belongs to this group, not whether anything changed. With the
// size at 20, DecBrushSize sets the edit to 19 and returns true; it returns true as well when the
// step is not allowed, an update is running or the edit is hidden.
bool TTipControls::Shortcut(uint32_t id, bool allowed) {
  // Built on each call because the entries point to this object's own edits.
  const struct {
    const char* Action;
    TOVTComboTrackBar* Edit;
    int Step;
  } steps[] = {{"IncBrushSize", FSizeEdit, 1},
               {"DecBrushSize", FSizeEdit, -1},
               {"IncBrushOpacity", FOpacityEdit, 1},
               {"DecBrushOpacity", FOpacityEdit, -1}};
  for (const auto& step : steps) {
    if (id != CustomShortcutId(QString::fromLatin1(step.Action)))
      continue;
    // The edit's range keeps the step within the setting's.
    if (allowed && FUpdateCount == 0 && !step.Edit->isHidden())
      step.Edit->SetValue(step.Edit->Value() + step.Step);
    return true;
  }
  return false;
}
