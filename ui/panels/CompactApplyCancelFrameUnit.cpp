/*
 * Lays out a small cancel and apply button pair on a themed background, followed by a separator,
 * and passes clicks on to handlers that the owner registers. The buttons decide nothing
 * themselves; they call the handler with this frame as the argument. A messenger is optional and
 * serves only to repeat InitStyle when the style preference changes.
 */
#include "ui/panels/CompactApplyCancelFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QHBoxLayout>

TCompactApplyCancelFrame::TCompactApplyCancelFrame(std::shared_ptr<IMessenger> messenger, IPaletteImages* images,
                                                   QWidget* parent)
    : QWidget(parent), FMessenger(std::move(messenger)) {
  setObjectName(QStringLiteral("TCompactApplyCancelFrame"));
  setFixedSize(FrameSize);
  // Without an image source the buttons get an empty list, and the frame is still built.
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 2, 0, 2);
  row->setSpacing(0);
  FBackground = new TThemedBackground(this);
  FBackground->setObjectName(QStringLiteral("Background"));
  // The size fits the contents exactly: 2 + 23 + 6 + 23 + 2 = 56 across and 2 + 22 + 2 = 26 down.
  // A change to a button size, the gap or the margins has to be made here too.
  FBackground->setFixedSize(56, 26);
  auto* buttons = new QHBoxLayout(FBackground);
  buttons->setContentsMargins(2, 2, 2, 2);
  buttons->setSpacing(0);
  const auto addButton = [&](const char* name, int image) {
    auto* button = new TOVTTransparentSpeedButton(FBackground);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(23, 22);
    // A click must not take the keyboard focus from the control that has it.
    button->setFocusPolicy(Qt::NoFocus);
    TPaletteFrame::SetButtonImage(*button, buttonImages, image);
    buttons->addWidget(button);
    return button;
  };
  FCancelBtn = addButton("CancelBtn", CancelImage);
  buttons->addSpacing(3 + 3);
  FApplyBtn = addButton("ApplyBtn", ApplyImage);
  buttons->addStretch(1);
  row->addWidget(FBackground, 0, Qt::AlignVCenter);
  FSeparator = new TOVTToolbarSeparator(this);
  FSeparator->setObjectName(QStringLiteral("Separator"));
  FSeparator->setFixedSize(1, 24);
  row->addSpacing(6);
  row->addWidget(FSeparator, 0, Qt::AlignVCenter);
  row->addStretch(1);

  // Either button calls its handler with the frame as sender; nothing before one is registered.
  connect(FApplyBtn, &QAbstractButton::clicked, this, [this] {
    // The handler is read at each click, so one registered or replaced after construction takes
    // effect at once.
    if (FOnApplyClick)
      FOnApplyClick(this);
  });
  connect(FCancelBtn, &QAbstractButton::clicked, this, [this] {
    if (FOnCancelClick)
      FOnCancelClick(this);
  });

  if (FMessenger)
    SubscribeMessages(FMessageSubscriptions, *FMessenger,
                      [this](const void*, const TMessageBase& message) { MessageListener(message); },
                      {MessageClassOf<TPreferencesEntryChangedMessage>()});
  // Needs FBackground, so it follows the layout; it gives the first styling, and later ones come
  // through MessageListener.
  InitStyle();
}

TCompactApplyCancelFrame::~TCompactApplyCancelFrame() {
  // Mirrors the test in the constructor: without a messenger nothing was subscribed.
  if (FMessenger)
    UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

QWidget* TCompactApplyCancelFrame::Background() const { return FBackground; }

// Asks the background on every call; the frame keeps no copy that a style change could leave
// outdated.
QRgb TCompactApplyCancelFrame::OutlineColor() const { return FBackground->OutlineColor(); }

QRgb TCompactApplyCancelFrame::FillColor() const { return FBackground->FillColor(); }

void TCompactApplyCancelFrame::InitStyle() { FBackground->InitStyle(); }

void TCompactApplyCancelFrame::MessageListener(const TMessageBase& message) {
  // Preferences change on the main thread, where the style switches.
  if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message))
    if (entry->Value() == TPreferencesEntry::Style)
      InitStyle();
}
