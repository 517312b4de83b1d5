/*
 * Fills a record of values and function pointers that plug-ins call, and answers those calls from
 * the program's services. The callbacks are static and get no context argument, so those that need
 * the block find it through one file-wide pointer, set by the constructor and cleared by the
 * destructor. Initialize opens a plug-in call by storing its session, and Clear ends it; entries
 * that go through Session() fail outside that span. Failures are raised as exceptions inside
 * PluginBlockEntry, whose second argument is the answer a plug-in then receives.
 */
#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.MainForm.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "engine/base/ZTK.Rounding.h"
#include "plugins/Core.Plugin.MainBlock.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.FilterData.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.Helper.h"

#include <cmath>

namespace {

TPluginHostBlockFactory* HostBlockInstance = nullptr;

constexpr TColorRGB8 DefaultForeground{0, 0, 0};
constexpr TColorRGB8 DefaultBackground{255, 255, 255};
constexpr int32_t ScreenDpi = 96;

// Turns a callback that arrives after the block's destruction into a raised error instead of a
// null dereference.
TPluginHostBlockFactory& LiveHostBlock() {
  if (!HostBlockInstance)
    throw EVelmiraError(QStringLiteral("The host block is gone"));
  return *HostBlockInstance;
}

// The name serves only the error message. The reference stays valid as long as the block holds the
// service in FServices.
template <class T>
T& Require(const std::shared_ptr<T>& service, const char* name) {
  if (!service)
    throw EVelmiraError(QStringLiteral("The %1 service is missing").arg(QLatin1String(name)));
  return *service;
}

// Rejects NaN, infinities and magnitudes above 2147483647 before converting, so a bad coordinate
// or scale raises and the entry gives its failure answer.
int32_t RoundToPluginInt(double value) {
  if (!std::isfinite(value) || std::fabs(value) > 2147483647.0)
    throw EVelmiraError(QStringLiteral("The value %1 is out of range").arg(value));
  return RoundToInt32(value);
}

}  // namespace

// The braces fill the struct by position, so this argument order must follow the field order of
// TPluginHostBlockServices.
TPluginHostBlockFactory::TPluginHostBlockFactory(
    std::shared_ptr<IPluginHostStringBuffer> stringBuffer, std::shared_ptr<IProgress> progress,
    std::shared_ptr<IColors> colors, std::shared_ptr<IColorDialog> colorDialog,
    std::shared_ptr<IPluginHostFilterData> filterData, std::shared_ptr<IMainForm> mainForm,
    std::shared_ptr<IScreen> screen, std::shared_ptr<IPreferences> preferences,
    std::shared_ptr<IProductInfo> productInfo, std::shared_ptr<IPluginHostBlockHelper> hostHelper)
    : TPluginHostBlockFactory(TPluginHostBlockServices{std::move(stringBuffer), std::move(progress), std::move(colors),
                                                       std::move(colorDialog), std::move(filterData),
                                                       std::move(mainForm), std::move(screen), std::move(preferences),
                                                       std::move(productInfo), std::move(hostHelper)}) {}

TPluginHostBlockFactory::TPluginHostBlockFactory(TPluginHostBlockServices services) : FServices(std::move(services)) {
  // Plug-ins receive the record before any session too (HostStart, HostShow, HostQuit).
  Fill();
  // Set last: if Fill raised, the destructor would not run and the pointer would be left on a dead
  // object. A later instance takes over the callbacks from an earlier one.
  HostBlockInstance = this;
}

TPluginHostBlockFactory::~TPluginHostBlockFactory() {
  // A newer block may have replaced this one, and its pointer must survive this destructor.
  if (HostBlockInstance == this)
    HostBlockInstance = nullptr;
}

// Runs at construction and again at each Initialize, because the version and window handle are
// copied values: a handle that was 0 at construction is picked up by the next call. The function
// pointers are the same each time.
void TPluginHostBlockFactory::Fill() {
  FBlock.BlockVersion = 4;
  FBlock.GetID[0] = 'V';
  FBlock.GetID[1] = 'M';
  FBlock.GetVersion = FServices.HostHelper ? FServices.HostHelper->GetHostVersion() : 1000;
  FBlock.GetTileSize = TPluginHostTileSize{64, 64};
  FBlock.GetHandle = FServices.HostHelper ? FServices.HostHelper->GetApplicationHandle() : 0;
  FBlock.GetFGColor = &GetFGColor;
  FBlock.GetBGColor = &GetBGColor;
  FBlock.SetCursor = &SetCursor;
  FBlock.GetFilterName = &GetFilterName;
  FBlock.SetFilterName = &SetFilterName;
  FBlock.GetFilterData = &GetFilterData;
  FBlock.SetFilterData = &SetFilterData;
  FBlock.UpdateProgressBar = &UpdateProgressBar;
  FBlock.ShowColorSelector = &ShowColorSelector;
  FBlock.GetFullName = &GetFullName;
  FBlock.GetWindowRect = &GetWindowRect;
  FBlock.GetDpiScaling = &GetDpiScaling;
  FBlock.GetMaxDocumentSize = &GetMaxDocumentSize;
  FBlock.GetCursorPos = &GetCursorPos;
  FBlock.GetPreference = &GetPreference;
}

// Starts a plug-in call. The lock covers just the session and the flag, which callbacks on other
// threads read.
void TPluginHostBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  {
    std::lock_guard lock(FLock);
    FSession = session;
    // A new call starts without a claim on the progress window, so Clear hides it only if this
    // call opens it.
    FProgressShown = false;
  }
  Fill();
  // Without a session or interface there is no main block to link. The stored address points into
  // this object, so the block must outlive the plug-in's use of it.
  if (TPluginInterface* pluginInterface = session ? session->GetInterface() : nullptr)
    pluginInterface->MainBlock().Block()->HostBlock = &FBlock;
}

// Ends the call. The flag is read and reset under the lock, but Hide runs after its release, so
// other threads' callbacks don't wait on the window. A second Clear finds the flag down and hides
// nothing.
void TPluginHostBlockFactory::Clear() {
  bool hide = false;
  {
    std::lock_guard lock(FLock);
    hide = FProgressShown;
    FProgressShown = false;
    FSession.reset();
  }
  if (hide && FServices.Progress)
    FServices.Progress->Hide();
}

// Returns a shared pointer copied under the lock, so the session lives on in the caller even if
// Clear drops it meanwhile. FLock is not recursive: never call this while holding it.
std::shared_ptr<IPluginHostSession> TPluginHostBlockFactory::Session() {
  std::lock_guard lock(FLock);
  if (!FSession)
    throw EVelmiraError(QStringLiteral("No plug-in call is running"));
  return FSession;
}

QByteArray TPluginHostBlockFactory::SessionName() {
  std::lock_guard lock(FLock);
  return FSession ? FSession->GetName() : QByteArray();
}

TColorRGB8 TPluginHostBlockFactory::GetFGColor() {
  return PluginBlockEntry<TPluginHostBlock>("GetFGColor", DefaultForeground, [] {
    return Require(LiveHostBlock().FServices.Colors, "colours").GetForegroundColor();
  });
}

TColorRGB8 TPluginHostBlockFactory::GetBGColor() {
  return PluginBlockEntry<TPluginHostBlock>("GetBGColor", DefaultBackground, [] {
    return Require(LiveHostBlock().FServices.Colors, "colours").GetBackgroundColor();
  });
}

// Ignores its argument, logs a warning and reports an error; it needs neither the block nor a
// session.
int32_t TPluginHostBlockFactory::SetCursor(int32_t) {
  TLog<TPluginHostBlock>::Warning("SetCursor (Deprecated)");
  return PLUGIN_ERROR;
}

const char16_t* TPluginHostBlockFactory::GetFilterName() {
  return PluginBlockEntry<TPluginHostBlock>("GetFilterName", static_cast<const char16_t*>(nullptr), [] {
    TPluginHostBlockFactory& self = LiveHostBlock();
    return Require(self.FServices.StringBuffer, "string buffer").New(self.Session()->GetCaption());
  });
}

int32_t TPluginHostBlockFactory::SetFilterName(const char16_t* newName) {
  return PluginBlockEntry<TPluginHostBlock>("SetFilterName", PLUGIN_ERROR, [&] {
    QString name;
    // The text is read before the session is touched, so a rejected name leaves the caption as it
    // was.
    if (!ReadPluginText(newName, name))
      throw EVelmiraError(QStringLiteral("The name is too long"));
    LiveHostBlock().Session()->SetCaption(name);
    return PLUGIN_OK;
  });
}

// Reads under the running entry point's name. PLUGIN_INVALID means the store refused the read,
// while PLUGIN_ERROR means that the block or the store is missing.
int32_t TPluginHostBlockFactory::GetFilterData(void* data, uint32_t size) {
  return PluginBlockEntry<TPluginHostBlock>("GetFilterData", PLUGIN_ERROR, [&] {
    TPluginHostBlockFactory& self = LiveHostBlock();
    IPluginHostFilterData& store = Require(self.FServices.FilterData, "filter data");
    return store.Read(self.SessionName(), data, size) ? PLUGIN_OK : PLUGIN_INVALID;
  });
}

int32_t TPluginHostBlockFactory::SetFilterData(const void* data, uint32_t size) {
  return PluginBlockEntry<TPluginHostBlock>("SetFilterData", PLUGIN_ERROR, [&] {
    TPluginHostBlockFactory& self = LiveHostBlock();
    IPluginHostFilterData& store = Require(self.FServices.FilterData, "filter data");
    return store.Write(self.SessionName(), data, size) ? PLUGIN_OK : PLUGIN_INVALID;
  });
}

// The first report opens the window with a maximum of 100, and later ones just move it. The
// document argument is not used.
int32_t TPluginHostBlockFactory::UpdateProgressBar(void*, uint8_t percent) {
  return PluginBlockEntry<TPluginHostBlock>("UpdateProgressBar", PLUGIN_ERROR, [&] {
    TPluginHostBlockFactory& self = LiveHostBlock();
    IProgress& progress = Require(self.FServices.Progress, "progress");
    // Without a call nothing would hide the window again.
    self.Session();
    {
      // Test, show and flag form one step: if two threads report 10 and 20 at once, one opens the
      // window and the other finds it visible. A window that was already visible leaves the flag
      // down, so Clear won't hide it. Session() had to come before this, since it takes the same
      // lock.
      std::lock_guard lock(self.FLock);
      if (!progress.Visible()) {
        progress.Show(Require(self.FServices.HostHelper, "host helper").GetProgressText(), 100);
        self.FProgressShown = true;
      }
    }
    progress.Update(percent);
    return PLUGIN_OK;
  });
}

int32_t TPluginHostBlockFactory::ShowColorSelector(TColorRGB8* color, const char16_t* caption) {
  return PluginBlockEntry<TPluginHostBlock>("ShowColorSelector", PLUGIN_ERROR, [&] {
    if (!color)
      return PLUGIN_INVALID;
    QString text;
    if (!ReadPluginText(caption, text))
      return PLUGIN_INVALID;
    // The dialog works on a copy, so cancelling leaves the plug-in's colour unchanged.
    TColorRGB8 chosen = *color;
    if (!Require(LiveHostBlock().FServices.ColorDialog, "colour dialog").Show(text, chosen, {}))
      return PLUGIN_CANCELLED;
    *color = chosen;
    return PLUGIN_OK;
  });
}

const char16_t* TPluginHostBlockFactory::GetFullName() {
  return PluginBlockEntry<TPluginHostBlock>("GetFullName", static_cast<const char16_t*>(nullptr), [] {
    TPluginHostBlockFactory& self = LiveHostBlock();
    IProductInfo& product = Require(self.FServices.ProductInfo, "product information");
    // The joined text is a temporary, so the returned pointer has to come from the string buffer.
    return Require(self.FServices.StringBuffer, "string buffer")
        .New(QStringLiteral("%1 %2").arg(product.Name(), product.Version()));
  });
}

TPluginRect TPluginHostBlockFactory::GetWindowRect() {
  return PluginBlockEntry<TPluginHostBlock>("GetWindowRect", TPluginRect{0, 0, 0, 0}, [] {
    // Taken without Require: a missing main window is not a failure here. The location is read on
    // the main thread, whichever thread the plug-in calls from.
    IMainForm* mainForm = LiveHostBlock().FServices.MainForm.get();
    TRect location;
    if (mainForm)
      TMainThread::Synchronize([&] { location = mainForm->GetLocation(); });
    return TPluginRect{location.Left, location.Top, location.Right, location.Bottom};
  });
}

// The answer is a fraction, x over y: a scale of 1.25 gives 120 over 96. An unknown scale gives 1
// over 1, as does a failure, so y is never 0.
TPluginPoint TPluginHostBlockFactory::GetDpiScaling() {
  return PluginBlockEntry<TPluginHostBlock>("GetDpiScaling", TPluginPoint{1, 1}, [] {
    IScreen* screen = LiveHostBlock().FServices.Screen.get();
    double scale = 0;
    bool known = false;
    if (screen)
      TMainThread::Synchronize([&] { known = screen->GetScale(scale); });
    if (!known)
      return TPluginPoint{1, 1};
    return TPluginPoint{RoundToPluginInt(scale * ScreenDpi), ScreenDpi};
  });
}

// A constant limit for both sides, answered without the block or a session.
TPluginSize TPluginHostBlockFactory::GetMaxDocumentSize() {
  return TPluginSize{PluginMaxDocumentSize, PluginMaxDocumentSize};
}

TPluginPoint TPluginHostBlockFactory::GetCursorPos() {
  return PluginBlockEntry<TPluginHostBlock>("GetCursorPos", TPluginPoint{0, 0}, [] {
    IScreen& screen = Require(LiveHostBlock().FServices.Screen, "screen");
    QPointF position;
    TMainThread::Synchronize([&] { position = screen.GetCursorPos(); });
    return TPluginPoint{RoundToPluginInt(position.x()), RoundToPluginInt(position.y())};
  });
}

int32_t TPluginHostBlockFactory::GetPreference(int32_t entry) {
  return PluginBlockEntry<TPluginHostBlock>("GetPreference", PLUGIN_ERROR, [&] {
    // Only the low byte selects the entry: 258 (0x102) asks for entry 2. The range check must come
    // before the cast to the enum.
    const auto key = static_cast<uint8_t>(entry & 0xFF);
    if (key >= PreferencesEntryCount)
      throw EVelmiraError(QStringLiteral("Unknown preference %1").arg(key));
    const TVariantValue value =
        Require(LiveHostBlock().FServices.Preferences, "preferences").GetValue(static_cast<TPreferencesEntry>(key));
    if (value.IsBoolean())
      return value.AsBoolean() ? 1 : 0;
    if (value.IsInteger())
      return value.AsInteger();
    // Values that are neither boolean nor integer have no form in this int32_t result.
    return PLUGIN_NOT_AVAILABLE;
  });
}
