/*
 * Asks for two choices on a small form laid out by fixed coordinates: how the events are protected
 * and whether presets are embedded. ShowModal returns the dialog result, and the caller then reads
 * Protection and EmbedPresets straight from the widgets. Those answer after Cancel as well, so the
 * result has to be checked first.
 */
#include "ui/mainwindow/dialogs/SaveEventsFormUnit.h"

#include "core/Core.Translation.Hash.h"
#include "ui/controls/OVT.FMX.Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

TSaveEventsForm::TSaveEventsForm(std::shared_ptr<ILocalization> localization, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FLocalization(std::move(localization)) {
  // Needed before the first call of _, because the hash of this name is the context in which the
  // texts are looked up.
  setObjectName(QStringLiteral("SaveEventsForm"));
  setWindowTitle(_("Events Options"));
  setFixedSize(ClientSize);

  GroupBox1 = new QGroupBox(_("Protection"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 8, 305, 70);
  NoProtectionBtn = new QRadioButton(_("No protection"), GroupBox1);
  NoProtectionBtn->setObjectName(QStringLiteral("NoProtectionBtn"));
  // Relative to the group box, not to the form.
  NoProtectionBtn->setGeometry(10, 20, 285, 20);
  NoProtectionBtn->setChecked(true);
  OnlyPlaybackBtn = new QRadioButton(_("Only allow playback"), GroupBox1);
  OnlyPlaybackBtn->setObjectName(QStringLiteral("OnlyPlaybackBtn"));
  OnlyPlaybackBtn->setGeometry(10, 44, 285, 20);
  // One parent holds the two buttons, so they exclude each other as the group "eventsprotection".
  EmbedPresetsBox = new QCheckBox(_("Save presets into events file"), this);
  EmbedPresetsBox->setObjectName(QStringLiteral("EmbedPresetsBox"));
  EmbedPresetsBox->setGeometry(8, 84, 305, 20);

  OkBtn = new QPushButton(_("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  // The button column ends at 323 + 80 = 403, which leaves a margin of 8 in the width of 411. A
  // change of ClientSize means moving these by hand.
  OkBtn->setGeometry(323, 8, 80, 25);
  OkBtn->setDefault(true);
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  // QDialog answers Escape with reject, which is Cancel's result.
  CancelBtn = new QPushButton(_("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setGeometry(323, 39, 80, 25);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  OkBtn->setFocus();
  CenterForm(this, parent);
}

TEventsProtectionKind TSaveEventsForm::Protection() const {
  // Asking one button is enough: one is checked from the start, and a click on the other only
  // moves the mark.
  return NoProtectionBtn->isChecked() ? TEventsProtectionKind::None : TEventsProtectionKind::Full;
}

bool TSaveEventsForm::EmbedPresets() const { return EmbedPresetsBox->isChecked(); }

QString TSaveEventsForm::_(const char* text) const {
  const QString english = QString::fromLatin1(text);
  return FLocalization ? FLocalization->Translate(english, SuperFastHash(objectName())) : english;
}
