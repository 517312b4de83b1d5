/*
 * Keeps a view style and a drop-down size for each preset selector, moves them to and from the
 * session's text values, and builds and opens the selectors' popup menus. Styles, sizes and menus
 * sit in arrays indexed by the selector's enum value, so a value handed in is checked against
 * SelectorCount before it is used as an index. The menus and the command path share one bundle of
 * services, which the first call that needs it fetches and which is then kept. The registration at
 * the end supplies the function that fetches this bundle from the container.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BrushPopupMenu.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.CapturedPopupMenu.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.CustomShapePopupMenu.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.GradientPopupMenu.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.ImagestampPopupMenu.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.PaperPopupMenu.h"

#include <QCursor>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Indexed by the enum value, so the order must follow TPresetManagerSelector. The names are also
// part of the session keys: after a change here, values saved under the old key are no longer
// found.
constexpr std::array<const char *, TPresetManagerSelectorHelper::SelectorCount> SelectorNames{
    "Captured", "Paper", "Imagestamp", "Gradient", "CustomShape", "Category", "Variant"};
// The position is the style's numeric value, since StyleOfName casts the index back to
// TOVTPresetViewStyle. The length is also the limit that SetStyle checks against.
constexpr std::array<const char *, 3> StyleNames{"Icons", "List", "Detailed"};

// "PresetSelector.%1ViewWidth" with Paper gives "PresetSelector.PaperViewWidth".
QString SelectorKey(const char *pattern, TPresetManagerSelector selector) {
  return QString::fromLatin1(pattern).arg(TPresetManagerSelectorHelper::SelectorName(selector));
}

// The nearest whole number, halves to even; outside the 32-bit range the nearest end of it,
// nothing for what is no number.
double RoundedSide(double value) {
  // Must come before the clamp: comparisons with NaN are false, so std::clamp would hand it
  // through to the integer conversion in SaveSession.
  if (std::isnan(value))
    return 0;
  const double limit = double(std::numeric_limits<int32_t>::max());
  // In the default rounding mode 220.5 becomes 220 and 221.5 becomes 222. The lower limit is the
  // negated maximum, -2147483647.
  return std::clamp(std::nearbyint(value), -limit, limit);
}

// A side as the session keeps it: the key's integer, else the stored side rounded; within the
// minimum and the largest drop-down either way, so that a damaged file opens a usable one.
double SessionSide(const TSessionValues &values, const QString &key, double stored, int32_t minimum) {
  const auto found = values.find(key);
  // A missing key leaves the stored side as it is, neither rounded nor clamped; GetSize still
  // raises it to the minimum when asked.
  if (found == values.end())
    return stored;
  bool isInteger = false;
  // Text that is no whole decimal number, such as "300.5", or that overflows 64 bits fails here,
  // and the stored side is taken. With Paper's minimum width of 240, "100" gives 240, "300" gives
  // 300 and "99999" gives 4096.
  const qlonglong read = found->second.toLongLong(&isInteger, 10);
  const double side = isInteger ? double(read) : RoundedSide(stored);
  return std::clamp(side, double(minimum), double(TPresetManagerSelectorHelper::MaxSessionSide));
}

} // namespace

// Sets the defaults that stand until LoadSession or a setter replaces them. FStyle's elements have
// no initial value of their own, so the fill must precede any read. The services function is only
// stored here, not called.
TPresetManagerSelectorHelper::TPresetManagerSelectorHelper(TServicesSource services)
    : FServicesSource(std::move(services)) {
  FStyle.fill(int32_t(TOVTPresetViewStyle::List));
  FStyle[size_t(TPresetManagerSelector::Variant)] = int32_t(TOVTPresetViewStyle::Detailed);
  FSize.fill(QSizeF(220, 200));
  FSize[size_t(TPresetManagerSelector::Paper)] = QSizeF(255, 226);
  FSize[size_t(TPresetManagerSelector::Category)] = QSizeF(450, 460);
}

// The menus go before the services they were made with.
TPresetManagerSelectorHelper::~TPresetManagerSelectorHelper() {
  for (std::unique_ptr<TPresetManagerBasePopupMenu> &menu : FPopupMenu)
    menu.reset();
}

QString TPresetManagerSelectorHelper::SelectorName(TPresetManagerSelector selector) {
  return size_t(selector) < SelectorCount ? QString::fromLatin1(SelectorNames[size_t(selector)]) : QString();
}

// Category and Variant are two steps of picking a brush and share one action. CustomShape has no
// action of its own and yields None, as does a value outside the enum.
TCustomPaletteAction TPresetManagerSelectorHelper::CustomPaletteAction(TPresetManagerSelector selector) {
  switch (selector) {
  case TPresetManagerSelector::Captured:
    return TCustomPaletteAction::SelectCaptured;
  case TPresetManagerSelector::Paper:
    return TCustomPaletteAction::SelectPaper;
  case TPresetManagerSelector::Imagestamp:
    return TCustomPaletteAction::SelectImagestamp;
  case TPresetManagerSelector::Gradient:
    return TCustomPaletteAction::SelectGradient;
  case TPresetManagerSelector::Category:
  case TPresetManagerSelector::Variant:
    return TCustomPaletteAction::SelectBrush;
  case TPresetManagerSelector::CustomShape:
    break;
  }
  return TCustomPaletteAction::None;
}

// Compares with each name in turn, so "detailed" matches index 2 and gives Detailed. Empty or
// unknown text gives no value, which lets LoadSession keep the style it has.
std::optional<TOVTPresetViewStyle> TPresetManagerSelectorHelper::StyleOfName(const QString &text) {
  for (size_t i = 0; i < StyleNames.size(); ++i)
    if (text.compare(QLatin1String(StyleNames[i]), Qt::CaseInsensitive) == 0)
      return TOVTPresetViewStyle(i);
  return std::nullopt;
}

QString TPresetManagerSelectorHelper::StyleName(TOVTPresetViewStyle style) {
  return size_t(style) < StyleNames.size() ? QString::fromLatin1(StyleNames[size_t(style)]) : QString();
}

// Reads each selector's keys on top of the current state, so a missing or unreadable value keeps
// the default or earlier setting. Null values change nothing and still count as success.
bool TPresetManagerSelectorHelper::LoadSession(const TSessionValues *values) {
  if (!values)
    return true;
  for (size_t i = 0; i < SelectorCount; ++i) {
    const auto selector = TPresetManagerSelector(i);
    const auto style = values->find(SelectorKey("PresetSelector.%1ViewStyle", selector));
    if (style != values->end())
      if (const std::optional<TOVTPresetViewStyle> read = StyleOfName(style->second))
        FStyle[i] = int32_t(*read);
    // Variant has a style but no size in the session; SaveSession skips it in the same place, and
    // the two must stay in step.
    if (selector == TPresetManagerSelector::Variant)
      continue;
    const QSize minimum = GetMinSize(selector);
    FSize[i] = QSizeF(
        SessionSide(*values, SelectorKey("PresetSelector.%1ViewWidth", selector), FSize[i].width(), minimum.width()),
        SessionSide(*values, SelectorKey("PresetSelector.%1ViewHeight", selector), FSize[i].height(),
                    minimum.height()));
  }
  return true;
}

// Writes the stored styles as they are, not as GetStyle answers them, under the keys that
// LoadSession reads.
bool TPresetManagerSelectorHelper::SaveSession(TSessionValues *values) {
  if (!values)
    return true;
  for (size_t i = 0; i < SelectorCount; ++i) {
    const auto selector = TPresetManagerSelector(i);
    (*values)[SelectorKey("PresetSelector.%1ViewStyle", selector)] = StyleName(TOVTPresetViewStyle(FStyle[i]));
    // RoundedSide has to run before the cast below, because converting NaN or a value beyond the
    // integer's range is undefined. The minimum is not applied on saving; SessionSide does that on
    // loading.
    if (selector == TPresetManagerSelector::Variant)
      continue;
    (*values)[SelectorKey("PresetSelector.%1ViewWidth", selector)] =
        QString::number(qint64(RoundedSide(FSize[i].width())));
    (*values)[SelectorKey("PresetSelector.%1ViewHeight", selector)] =
        QString::number(qint64(RoundedSide(FSize[i].height())));
  }
  return true;
}

// If the source function throws, FServices stays empty and the next call tries again. Once filled
// it is never replaced, so the reference stays valid for the helper's lifetime.
const TPresetMenuServices &TPresetManagerSelectorHelper::Services() {
  if (!FServices)
    FServices = std::make_unique<TPresetMenuServices>(FServicesSource());
  return *FServices;
}

// Without a registered tools helper no tool counts as in use. The call may be the first to fetch
// the services.
bool TPresetManagerSelectorHelper::ToolInUse() {
  const std::shared_ptr<IToolsHelper> &tools = Services().ToolsHelper;
  return tools && tools->ToolInUseOrIsPainting();
}

TPresetManagerBasePopupMenu *TPresetManagerSelectorHelper::PopupMenu(TPresetManagerSelector selector) {
  if (size_t(selector) >= SelectorCount)
    return nullptr;
  // A reference to the array's slot, so the assignments below store the menu for later calls.
  // Category leaves the slot empty and null is returned for it.
  std::unique_ptr<TPresetManagerBasePopupMenu> &menu = FPopupMenu[size_t(selector)];
  if (!menu) {
    const TPresetMenuServices &services = Services();
    switch (selector) {
    case TPresetManagerSelector::Captured:
      menu = std::make_unique<TPresetManagerCapturedPopupMenu>(*this, services);
      break;
    case TPresetManagerSelector::Paper:
      menu = std::make_unique<TPresetManagerPaperPopupMenu>(*this, services);
      break;
    case TPresetManagerSelector::Imagestamp:
      menu = std::make_unique<TPresetManagerImagestampPopupMenu>(*this, services);
      break;
    case TPresetManagerSelector::Gradient:
      menu = std::make_unique<TPresetManagerGradientPopupMenu>(*this, services);
      break;
    case TPresetManagerSelector::CustomShape:
      menu = std::make_unique<TPresetManagerCustomShapePopupMenu>(*this, services);
      break;
    case TPresetManagerSelector::Variant:
      menu = std::make_unique<TPresetManagerBrushPopupMenu>(*this, services);
      break;
    case TPresetManagerSelector::Category:
      break;
    }
  }
  return menu.get();
}

// Does nothing while a tool is in use, and checks that before PopupMenu so that no menu is built
// then either. The menu opens at the mouse position; the control is only handed to it.
void TPresetManagerSelectorHelper::ShowPopupMenu(QWidget *control, TPresetManagerSelector selector) {
  if (ToolInUse())
    return;
  if (TPresetManagerBasePopupMenu *menu = PopupMenu(selector)) {
    menu->SetPopupComponent(control);
    menu->PopupAt(QCursor::pos());
  }
}

int32_t TPresetManagerSelectorHelper::GetStyle(TPresetManagerSelector selector) {
  if (size_t(selector) >= SelectorCount)
    return int32_t(TOVTPresetViewStyle::List);
  const int32_t style = FStyle[size_t(selector)];
  // Only the answer is changed: Paper with a stored Detailed reports List, while FStyle keeps
  // Detailed.
  if (style == int32_t(TOVTPresetViewStyle::Detailed) && selector != TPresetManagerSelector::Variant)
    return int32_t(TOVTPresetViewStyle::List);
  return style;
}

void TPresetManagerSelectorHelper::SetStyle(TPresetManagerSelector selector, int32_t style) {
  // Only the preset view's own styles, so that the session always names one.
  if (size_t(selector) < SelectorCount && style >= 0 && size_t(style) < StyleNames.size())
    FStyle[size_t(selector)] = style;
}

// Applies the minimum side by side, so a stored 100 x 300 for Gradient comes back as 185 x 300.
// SetSize stores what it is given, which makes this the place where the minimum is enforced. An
// unknown selector gets an invalid size.
QSizeF TPresetManagerSelectorHelper::GetSize(TPresetManagerSelector selector) {
  if (size_t(selector) >= SelectorCount)
    return {};
  return FSize[size_t(selector)].expandedTo(QSizeF(GetMinSize(selector)));
}

void TPresetManagerSelectorHelper::SetSize(TPresetManagerSelector selector, const QSizeF &size) {
  if (size_t(selector) < SelectorCount)
    FSize[size_t(selector)] = size;
}

// Also the lower bound in SessionSide, so neither side may exceed MaxSessionSide: std::clamp needs
// its bounds in order.
QSize TPresetManagerSelectorHelper::GetMinSize(TPresetManagerSelector selector) {
  switch (selector) {
  case TPresetManagerSelector::Paper:
    return {240, 200};
  case TPresetManagerSelector::Category:
    return {340, 156};
  default:
    return {185, 120};
  }
}

void TPresetManagerSelectorHelper::AsCommand(TPresetManagerSelector selector) {
  if (ToolInUse())
    return;
  const TPresetMenuServices &services = Services();
  // The palette helper is null when its type is not registered, and there is then nothing to add
  // the command to.
  if (!services.CustomPaletteHelper || !services.CommandFactory) {
    TLog<TPresetManagerSelectorHelper>::Info(
        QStringLiteral("No custom palettes to offer the %1 command to").arg(SelectorName(selector)));
    return;
  }
  // The closure holds its own copies of the helper and the action and does not refer to this
  // object.
  services.CommandFactory->Execute(false, [helper = services.CustomPaletteHelper,
                                           action = CustomPaletteAction(selector)] { helper->AddCommand(action); });
}

namespace {

template <class I> std::shared_ptr<I> ResolveIfRegistered(TContainer &container) {
  return container.HasService<I>() ? container.Resolve<I>() : nullptr;
}

} // namespace

// Registers one shared helper for the container. The inner function keeps a plain pointer to the
// container and runs only when Services is first called, so the container must still exist at that
// moment.
void RegisterPresetManagerSelectorHelperTypes() {
  TTypesRegistry::Add(typeid(IPresetManagerSelectorHelper), typeid(TPresetManagerSelectorHelper), {},
                      [](TContainer &container) {
                        TContainer *owner = &container;
                        auto helper = std::make_shared<TPresetManagerSelectorHelper>([owner] {
                          TContainer &c = *owner;
                          TPresetMenuServices services;
                          services.Localization = c.Resolve<ILocalization>();
                          services.ToolsHelper = ResolveIfRegistered<IToolsHelper>(c);
                          services.ImportExportHelper = c.Resolve<IPresetManagerImportExportHelper>();
                          services.CommandFactory = c.Resolve<ICommandFactory>();
                          services.Presets = c.Resolve<IPresets>();
                          services.CapturedHelper = c.Resolve<IPresetManagerCapturedHelper>();
                          services.PaperHelper = c.Resolve<IPresetManagerPaperHelper>();
                          services.ImagestampHelper = c.Resolve<IPresetManagerImagestampHelper>();
                          services.GradientHelper = c.Resolve<IPresetManagerGradientHelper>();
                          services.CustomShapeHelper = c.Resolve<IPresetManagerCustomShapeHelper>();
                          services.BrushHelper = c.Resolve<IPresetManagerBrushesHelper>();
                          // This helper and the tools helper may be absent, and the code above
                          // tests both for null before using them.
                          services.CustomPaletteHelper = ResolveIfRegistered<IManageCustomPalettesHelper>(c);
                          // Asks only whether the command is registered under its name; the
                          // command itself is not resolved here.
                          services.PresetManagerRegistered =
                              c.HasService<ICommand>(CommandNameToString(TCommandName::ShowPresetManager));
                          return services;
                        });
                        // The cast comes before the type is erased, because a void pointer may
                        // only be turned back into the type it was made from, here
                        // IPresetManagerSelectorHelper.
                        return std::shared_ptr<void>(std::static_pointer_cast<IPresetManagerSelectorHelper>(helper));
                      })
      .AsSingleton();
}
