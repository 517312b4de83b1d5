/*
 * Holds the non-template helpers the sub-blocks share: the errors for bad handles, the translation
 * between the plug-in's numeric codes and the host's types, and the wrappers that turn plug-in
 * callbacks into control handlers. Unknown codes fall back to a fixed result instead of raising,
 * while a bad handle or handle variable raises and leaves the answer to the guard around the
 * entry.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

#include "core/Core.Logging.h"
#include "core/base/Core.Exception.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ModulePin.h"

#include <cstring>
#include <utility>

namespace {

// The class name each sub-block's factory logs under, in the order of TDlgMgrSubBlockId.
constexpr std::array<const char*, DlgMgrSubBlockCount> FactoryNames{{
    "TPluginDlgMgrAngleEditBlockFactory",
    "TPluginDlgMgrBevelBlockFactory",
    "TPluginDlgMgrButtonBlockFactory",
    "TPluginDlgMgrCheckboxBlockFactory",
    "TPluginDlgMgrColorPanelBlockFactory",
    "TPluginDlgMgrComboboxBlockFactory",
    "TPluginDlgMgrEditBlockFactory",
    "TPluginDlgMgrFloatSpinEditBlockFactory",
    "TPluginDlgMgrFormBlockFactory",
    "TPluginDlgMgrImageBlockFactory",
    "TPluginDlgMgrLabelBlockFactory",
    "TPluginDlgMgrMemoBlockFactory",
    "TPluginDlgMgrMiscBlockFactory",
    "TPluginDlgMgrOpenDialogBlockFactory",
    "TPluginDlgMgrPanelBlockFactory",
    "TPluginDlgMgrPreviewPanelBlockFactory",
    "TPluginDlgMgrPopupMenuBlockFactory",
    "TPluginDlgMgrRadiobuttonBlockFactory",
    "TPluginDlgMgrRadioGroupBlockFactory",
    "TPluginDlgMgrSaveDialogBlockFactory",
    "TPluginDlgMgrSpeedButtonBlockFactory",
    "TPluginDlgMgrSpinEditBlockFactory",
    "TPluginDlgMgrTrackbarBlockFactory",
    "TPluginDlgMgrTrackbarEditBlockFactory",
    "TPluginDlgMgrZoomablePreviewPanelBlockFactory",
    "TPluginDlgMgrListViewBlockFactory",
}};

}  // namespace

// Indexes without a range check, so the id must be a declared enumerator and the names must keep
// the enum's order: RadioButton is 17 and ListView, the last, 25.
const char* DlgMgrSubBlockFactoryName(TDlgMgrSubBlockId id) { return FactoryNames[std::size_t(id)]; }

TPluginDlgMgrSubBlock::~TPluginDlgMgrSubBlock() = default;

// The handle is printed in hexadecimal, so 26 shows as 1a. An unknown ID and a control of another
// kind give the same message.
void RaiseUnknownHandle(const void* handle) {
  throw EVelmiraError(QStringLiteral("No control of this kind has the handle %1")
                          .arg(reinterpret_cast<quintptr>(handle), 0, 16));
}

void RequireHandlePointer(void* const* handle) {
  if (!handle)
    throw EVelmiraError(QStringLiteral("The handle variable is missing"));
}

uint32_t DlgMgrColorToARGB(TDMColor color) {
  // Alpha is always full: R 0x12, G 0x34, B 0x56 give 0xFF123456.
  return 0xFF000000u | (uint32_t(color.R) << 16) | (uint32_t(color.G) << 8) | uint32_t(color.B);
}

TDMColor DlgMgrColorFromARGB(uint32_t argb) {
  // Each cast keeps the low 8 bits and alpha is dropped, so 0x80123456 gives 0x12, 0x34, 0x56.
  return TDMColor{uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)};
}

int32_t DlgMgrShiftCode(Qt::KeyboardModifiers shift) {
  // The codes are bits that add up: Shift with Control gives 2 | 8 = 10. Other modifiers are left
  // out.
  return (shift.testFlag(Qt::ShiftModifier) ? 2 : 0) | (shift.testFlag(Qt::AltModifier) ? 4 : 0) |
         (shift.testFlag(Qt::ControlModifier) ? 8 : 0);
}

int32_t DlgMgrMouseButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return 1;
    case Qt::MiddleButton:
      return 2;
    // The left button shares 0 with any button that has no code of its own.
    default:
      return 0;
  }
}

TPluginCursor DlgMgrCursor(int32_t code) {
  // Codes 1 to 6 are cast directly, so the enumerators of TPluginCursor must keep these numbers;
  // 0, 7 or a negative code gives Default.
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

// Codes 0 and 1 take the type's own default, unknown codes a set built explicitly from 0. Check
// that default before merging the two cases.
TPluginBevelSides DlgMgrBevelSides(int32_t code) {
  switch (code) {
    case 0:
    case 1:
      return {};
    case 2:
      return TPluginBevelSides::Of(TPluginBevelSide::Top);
    case 3:
      return TPluginBevelSides::Of(TPluginBevelSide::Bottom);
    case 4:
      return TPluginBevelSides::Of(TPluginBevelSide::Left);
    case 5:
      return TPluginBevelSides::Of(TPluginBevelSide::Right);
    default:
      return {0};
  }
}

Qt::Alignment DlgMgrTextAlignment(int32_t code) {
  switch (code) {
    case 1:
      return Qt::AlignRight;
    case 2:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

TPluginInputMode DlgMgrInputMode(int32_t code) {
  return code == 1 || code == 2 ? TPluginInputMode(code) : TPluginInputMode::Default;
}

TPluginClickHandler DlgMgrClickHandler(TDlgMgrEventProc proc) {
  // The body never reads pin, yet the capture is needed: without it the library could be unloaded
  // while a control still holds the handler. A null proc is tested at call time, so the handler
  // itself can always be called.
  return [proc, pin = PinPluginModule(proc)] {
    if (proc)
      proc();
  };
}

TPluginKeyHandler DlgMgrKeyHandler(TDlgMgrKeyEventProc proc) {
  // The key widens from uint16_t, so the plug-in receives 0 to 65535 and never a negative number.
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
