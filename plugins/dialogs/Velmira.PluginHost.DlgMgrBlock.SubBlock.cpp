#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

#include "core/Core.Logging.h"
#include "core/base/Core.Exception.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ModulePin.h"

#include <cstring>
#include <utility>

namespace {

struct TPendingKind {
  const char* Factory;
  int32_t Entries;
};

constexpr std::array<TPendingKind, DlgMgrSubBlockCount> PendingKinds{{
    {"TPluginDlgMgrAngleEditBlockFactory", 11},
    {"TPluginDlgMgrBevelBlockFactory", 9},
    {"TPluginDlgMgrButtonBlockFactory", 15},
    {"TPluginDlgMgrCheckboxBlockFactory", 17},
    {"TPluginDlgMgrColorPanelBlockFactory", 11},
    {"TPluginDlgMgrComboboxBlockFactory", 19},
    {"TPluginDlgMgrEditBlockFactory", 17},
    {"TPluginDlgMgrFloatSpinEditBlockFactory", 12},
    {"TPluginDlgMgrFormBlockFactory", 32},
    {"TPluginDlgMgrImageBlockFactory", 46},
    {"TPluginDlgMgrLabelBlockFactory", 24},
    {"TPluginDlgMgrMemoBlockFactory", 19},
    {"TPluginDlgMgrMiscBlockFactory", 7},
    {"TPluginDlgMgrOpenDialogBlockFactory", 8},
    {"TPluginDlgMgrPanelBlockFactory", 15},
    {"TPluginDlgMgrPreviewPanelBlockFactory", 25},
    {"TPluginDlgMgrPopupMenuBlockFactory", 10},
    {"TPluginDlgMgrRadiobuttonBlockFactory", 15},
    {"TPluginDlgMgrRadioGroupBlockFactory", 16},
    {"TPluginDlgMgrSaveDialogBlockFactory", 8},
    {"TPluginDlgMgrSpeedButtonBlockFactory", 22},
    {"TPluginDlgMgrSpinEditBlockFactory", 12},
    {"TPluginDlgMgrTrackbarBlockFactory", 16},
    {"TPluginDlgMgrTrackbarEditBlockFactory", 16},
    {"TPluginDlgMgrZoomablePreviewPanelBlockFactory", 27},
    {"TPluginDlgMgrListViewBlockFactory", 32},
}};

constexpr std::size_t MaxPendingEntries = 46;

// Entry `Index` of the kind `Kind`: one line, then 0 (false, null, -1 never).
template <std::size_t Kind, std::size_t Index>
intptr_t PendingEntry() noexcept {
  try {
    TZTKLogger::Error(QStringLiteral("{%1} Entry %2: not available").arg(QLatin1String(PendingKinds[Kind].Factory)).arg(Index));
  } catch (...) {
  }
  return 0;
}

using TPendingEntry = intptr_t (*)() noexcept;

template <std::size_t Kind, std::size_t... Index>
constexpr std::array<TPendingEntry, MaxPendingEntries> PendingEntriesOf(std::index_sequence<Index...>) {
  return {&PendingEntry<Kind, Index>...};
}

template <std::size_t... Kind>
constexpr std::array<std::array<TPendingEntry, MaxPendingEntries>, DlgMgrSubBlockCount> AllPendingEntries(
    std::index_sequence<Kind...>) {
  return {PendingEntriesOf<Kind>(std::make_index_sequence<MaxPendingEntries>())...};
}

const std::array<std::array<TPendingEntry, MaxPendingEntries>, DlgMgrSubBlockCount> PendingEntries =
    AllPendingEntries(std::make_index_sequence<DlgMgrSubBlockCount>());

}  // namespace

const char* DlgMgrSubBlockFactoryName(TDlgMgrSubBlockId id) { return PendingKinds[std::size_t(id)].Factory; }

TPluginDlgMgrSubBlock::~TPluginDlgMgrSubBlock() = default;

TPluginDlgMgrPendingSubBlock::TPluginDlgMgrPendingSubBlock(TPluginDlgMgrSession& session, TDlgMgrSubBlockId id)
    : TPluginDlgMgrSubBlock(session), FId(id) {
  const int32_t version = 1;
  std::memcpy(FBlock.data(), &version, sizeof(version));
  const TPendingKind& kind = PendingKinds[std::size_t(id)];
  for (int32_t i = 0; i < kind.Entries; ++i) {
    const TPendingEntry entry = PendingEntries[std::size_t(id)][std::size_t(i)];
    std::memcpy(FBlock.data() + 4 + 8 * i, &entry, sizeof(entry));
  }
}

void RaiseUnknownHandle(const void* handle) {
  throw EVelmiraError(QStringLiteral("No control of this kind has the handle %1")
                          .arg(reinterpret_cast<quintptr>(handle), 0, 16));
}

void RequireHandlePointer(void* const* handle) {
  if (!handle)
    throw EVelmiraError(QStringLiteral("The handle variable is missing"));
}

uint32_t DlgMgrColorToARGB(TDMColor color) {
  return 0xFF000000u | (uint32_t(color.R) << 16) | (uint32_t(color.G) << 8) | uint32_t(color.B);
}

TDMColor DlgMgrColorFromARGB(uint32_t argb) {
  return TDMColor{uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)};
}

int32_t DlgMgrShiftCode(Qt::KeyboardModifiers shift) {
  return (shift.testFlag(Qt::ShiftModifier) ? 2 : 0) | (shift.testFlag(Qt::AltModifier) ? 4 : 0) |
         (shift.testFlag(Qt::ControlModifier) ? 8 : 0);
}

int32_t DlgMgrMouseButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return 1;
    case Qt::MiddleButton:
      return 2;
    default:
      return 0;
  }
}

TPluginCursor DlgMgrCursor(int32_t code) {
  return code >= 1 && code <= 6 ? TPluginCursor(code) : TPluginCursor::Default;
}

TPluginModalResult DlgMgrModalResult(uint8_t code) {
  switch (code) {
    case PLUGIN_DM_MODAL_OK:
      return TPluginModalResult::OK;
    case PLUGIN_DM_MODAL_CANCEL:
      return TPluginModalResult::Cancel;
    default:
      return TPluginModalResult::None;
  }
}

TPluginClickHandler DlgMgrClickHandler(TDlgMgrEventProc proc) {
  return [proc, pin = PinPluginModule(proc)] {
    if (proc)
      proc();
  };
}

TPluginKeyHandler DlgMgrKeyHandler(TDlgMgrKeyEventProc proc) {
  return [proc, pin = PinPluginModule(proc)](uint16_t key, Qt::KeyboardModifiers shift) {
    if (proc)
      proc(int32_t(key), DlgMgrShiftCode(shift));
  };
}

TPluginMouseHandler DlgMgrMouseHandler(TDlgMgrMouseEventProc proc) {
  return [proc, pin = PinPluginModule(proc)](int32_t x, int32_t y, Qt::MouseButton button) {
    if (proc)
      proc(x, y, DlgMgrMouseButtonCode(button));
  };
}
