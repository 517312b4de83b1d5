/*
 * Turns preference keys into their stored names and reads tagged values strictly by kind. The name
 * lookup uses the key's ordinal as an index into a table, so table and enumeration must run in
 * step. The readers check the kind first and raise through one shared helper, without converting.
 */
#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <array>

namespace {
// Position is the only link to the enumeration: MRUCount has ordinal 9 and takes the tenth name. A
// name out of place would store settings under another key.
constexpr std::array<const char*, PreferencesEntryCount> EntryNames{
    "TempDir", "MaxMemoryPercent", "Style", "MemoryAllocator", "ExtendedErrorReporting", "ScaleNewDocuments",
    "HistoryCount", "LowerCaseFileExtension", "BackupBeforeSaving", "MRUCount", "DefaultUnit",
    "UseThirdMouseButton", "AutomaticUpdate", "UpdateChannel", "UpdateVerbose", "TransparencyGridSize",
    "TransparencyGridColor", "Logging", "MouseWheelZoom", "MouseWheelInvert", "BrushOutlineStyle",
    "BrushOutlinePainting", "MirrorColor", "SnapToBounds", "GridColor", "GridSize", "GuidesColor",
    "BrushCursor", "QuickInfo", "PerspectiveGridHColor", "PerspectiveGridVColor", "TransformationFrame",
    "ResampleQuality", "BrushSmoothing", "BrushCloneSource", "VMDCompatability", "LanguageFile", "Overscroll",
    "ViewportLevels", "DefaultOpenDir", "DefaultSaveDir", "ExportClipboard", "ImportClipboard", "RecoveryInfo",
    "RecoveryInterval", "SavePalettesLayout", "BrushFps", "MigratePresets", "FilterHidePreview",
    "TouchGestures", "FilterFullPreview", "BrushIgnoreFirst", "BrushLegacyResize", "WindowClick",
    "FontPreview", "WarningLayerLocked", "WarningEmptyContent", "WarningPurgeAll", "WarningRecovery",
    "WarningNoneSelected", "WarningHiddenSelected", "WarningSaveUnsupported", "WarningOpenUnsupported",
    "PaintCoreErrorReporting", "MoveFps", "TransformationFps", "ToolCursor", "BrushSmoothingFor",
    "PenPressurePower", "PenPressureMin", "PenPressureMax", "PenTablet", "ReportServiceAddress",
    "UpdateServiceAddress", "WelcomeServiceAddress", "OnlineHelpAddress", "SupportAddress", "PrivacyAddress",
    "BetaPortalAddress", "MakerAddress", "UpdatePublicKey", "UpdateConsent",
    "WelcomeMessagesKey"};

[[noreturn]] void RaiseInvalidCast(const char* kind) {
  throw EInvalidCastError(QStringLiteral("The value is not of kind %1").arg(QLatin1String(kind)));
}
}  // namespace

QString PreferencesEntryName(TPreferencesEntry entry) {
  // Built once: settings are read and written name by name.
  static const auto names = [] {
    std::array<QString, EntryNames.size()> built;
    for (size_t i = 0; i < built.size(); ++i)
      built[i] = QString::fromLatin1(EntryNames[i]);
    return built;
  }();
  // An ordinal past the table raises std::out_of_range instead of reading beyond it.
  return names.at(static_cast<size_t>(entry));
}

// The reference points into this value, so it must not outlive it or a new assignment; copy the
// text when reading from a temporary.
const QString& TVariantValue::AsText() const {
  if (!IsText())
    RaiseInvalidCast("text");
  return std::get<QString>(FValue);
}

bool TVariantValue::AsBoolean() const {
  if (!IsBoolean())
    RaiseInvalidCast("Boolean");
  return std::get<bool>(FValue);
}

// A Boolean true raises here rather than reading as 1, and the text "12" is not parsed.
int32_t TVariantValue::AsInteger() const {
  if (!IsInteger())
    RaiseInvalidCast("integer");
  return std::get<int32_t>(FValue);
}

IPreferences::~IPreferences() = default;
