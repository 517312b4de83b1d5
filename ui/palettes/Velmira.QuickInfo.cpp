/*
 * Shows, refreshes and hides one text box over the canvas. Show reads the preference each time,
 * turns its text into a location and then a position, and hands the content's text to the frame.
 * From then on a notice ends through the timer, while a running value is refreshed by Update until
 * Hide is called. Hide returns the object to its idle state, on which the next Show builds.
 */
#include "ui/palettes/Velmira.QuickInfo.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/palettes/QuickInfoFrameUnit.Access.h"

#include <QTimer>

#include <array>

namespace {

// Listed in the order of TQuickInfoLocation, because the index found is cast straight to that
// type.
constexpr std::array<const char*, 5> QuickInfoLocationNames{"None", "TopLeft", "TopRight", "BottomLeft",
                                                            "BottomRight"};

} // namespace

TQuickInfoLocation QuickInfoLocationOf(const QString& text) {
  for (std::size_t i = 0; i < QuickInfoLocationNames.size(); ++i)
    if (text.compare(QLatin1String(QuickInfoLocationNames[i]), Qt::CaseInsensitive) == 0)
      return TQuickInfoLocation(i);
  return TQuickInfoLocation::None;
}

std::optional<TQuickInfoPosition> QuickInfoPositionOf(TQuickInfoLocation location, TQuickInfoStyle style) {
  if (location == TQuickInfoLocation::None)
    return std::nullopt;
  // The document corners come first in the positions, the pointer's sides after them, each in
  // the locations' order.
  const int corner = int(location) - int(TQuickInfoLocation::TopLeft);
  // TopRight gives corner 1, so position 1 for a notice; BottomLeft gives 2, and with StayOnTop 2
  // + 4 = 6.
  return TQuickInfoPosition(corner + (style == TQuickInfoStyle::StayOnTop ? 4 : 0));
}

TQuickInfo::TQuickInfo(std::shared_ptr<IQuickInfoFrame> quickInfoFrame, std::shared_ptr<IPreferences> preferences)
    : FAutoHideTimer(std::make_unique<QTimer>()),
      FQuickInfoFrame(std::move(quickInfoFrame)),
      FPreferences(std::move(preferences)) {
  FAutoHideTimer->setSingleShot(true);
  FAutoHideTimer->setInterval(AutoHideInterval);
  QObject::connect(FAutoHideTimer.get(), &QTimer::timeout, [this] { Hide(); });
}

TQuickInfo::~TQuickInfo() = default;

bool TQuickInfo::Show(TQuickInfoStyle style, TQuickInfoContent content) {
  // Ends the previous box first, which also stops its timer; otherwise an old countdown could
  // close the new box. The old box goes even if the preference now says None.
  if (FVisible)
    Hide();
  const TVariantValue value = FPreferences ? FPreferences->GetValue(TPreferencesEntry::QuickInfo) : TVariantValue();
  const std::optional<TQuickInfoPosition> position =
      QuickInfoPositionOf(QuickInfoLocationOf(value.IsText() ? value.AsText() : QString()), style);
  if (!position || !FQuickInfoFrame)
    return false;
  FVisible = true;
  FStyle = style;
  FContent = std::move(content);
  FQuickInfoFrame->Show(*position, FContent ? FContent() : QString());
  if (style == TQuickInfoStyle::AutoHide)
    FAutoHideTimer->start();
  return true;
}

bool TQuickInfo::Update() {
  if (!FVisible || FStyle != TQuickInfoStyle::StayOnTop)
    return false;
  FQuickInfoFrame->Update(FContent ? FContent() : QString());
  return true;
}

bool TQuickInfo::Hide() {
  if (!FVisible)
    return false;
  FAutoHideTimer->stop();
  // The reset sits in a destructor so that it also runs if the frame's Hide throws. It comes after
  // that call, so IsShown still answers true while the frame is hiding.
  struct TReset {
    TQuickInfo& Info;
    ~TReset() {
      Info.FStyle = TQuickInfoStyle::AutoHide;
      Info.FContent = nullptr;
      Info.FVisible = false;
    }
  } reset{*this};
  FQuickInfoFrame->Hide();
  return true;
}

void RegisterQuickInfoTypes() {
  // One shared instance, because the visible flag, content and timer live in the object: a second
  // one could not update or hide what the first had shown.
  TTypesRegistry::Add<IQuickInfo, TQuickInfo>().AsSingleton();
  TTypesRegistry::Add<IQuickInfoFrame, TQuickInfoFrameAccess>();
}
