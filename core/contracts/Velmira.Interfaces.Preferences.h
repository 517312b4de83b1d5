#pragma once
// The preferences contract: the keys of the preference entries, the tagged value each
// entry holds and the service that keeps them.
// The keys' names are stored in the program's files: keep the order and append only.

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <QString>

#include <cstdint>
#include <variant>

enum class TPreferencesEntry : uint8_t {
  TempDir, MaxMemoryPercent, Style, MemoryAllocator, ExtendedErrorReporting, ScaleNewDocuments,
  HistoryCount, LowerCaseFileExtension, BackupBeforeSaving, MRUCount, DefaultUnit, UseThirdMouseButton,
  AutomaticUpdate, UpdateChannel, UpdateVerbose, TransparencyGridSize, TransparencyGridColor, Logging,
  MouseWheelZoom, MouseWheelInvert, BrushOutlineStyle, BrushOutlinePainting, MirrorColor, SnapToBounds,
  GridColor, GridSize, GuidesColor, BrushCursor, QuickInfo, PerspectiveGridHColor, PerspectiveGridVColor,
  TransformationFrame, ResampleQuality, BrushSmoothing, BrushCloneSource, VMDCompatability, LanguageFile,
  Overscroll, ViewportLevels, DefaultOpenDir, DefaultSaveDir, ExportClipboard, ImportClipboard,
  RecoveryInfo, RecoveryInterval, SavePalettesLayout, BrushFps, MigratePresets, FilterHidePreview,
  TouchGestures, FilterFullPreview, BrushIgnoreFirst, BrushLegacyResize, WindowClick, FontPreview,
  WarningLayerLocked, WarningEmptyContent, WarningPurgeAll, WarningRecovery, WarningNoneSelected,
  WarningHiddenSelected, WarningSaveUnsupported, WarningOpenUnsupported, PaintCoreErrorReporting, MoveFps,
  TransformationFps, ToolCursor, BrushSmoothingFor, PenPressurePower, PenPressureMin, PenPressureMax,
  PenTablet, ReportServiceAddress,
  // The addresses of the maker's other services; empty (nothing is sent or opened) by default.
  UpdateServiceAddress, WelcomeServiceAddress, OnlineHelpAddress, SupportAddress, PrivacyAddress,
  BetaPortalAddress,
  // The maker's web address that exported preset packages name in their comment.
  MakerAddress,
  // The key that signs the update index (Base64), and whether the user agreed to the daily check.
  UpdatePublicKey, UpdateConsent,
  // The key the welcome-message files ("Messages.dat") are enciphered with.
  WelcomeMessagesKey
};

constexpr int32_t PreferencesEntryCount = static_cast<int32_t>(TPreferencesEntry::WelcomeMessagesKey) + 1;

// The key's name, as it stands in the preferences file.
QString PreferencesEntryName(TPreferencesEntry entry);

// Raised when a value is read as a kind it does not hold.
class EInvalidCastError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// Raised when a value of no supported kind is handed to the preferences.
class EUnsupportedValueError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// A preference value: empty, or exactly one of text, Boolean and 32-bit integer.
// Enumerated settings are held as the value's name, colours as six hexadecimal digits.
class TVariantValue {
public:
  enum class TKind : uint8_t { Empty, Text, Boolean, Integer };

  TVariantValue() = default;
  TVariantValue(const QString& text) : FValue(text) {}
  TVariantValue(const char* text) : FValue(QString::fromUtf8(text)) {}
  TVariantValue(bool value) : FValue(value) {}
  TVariantValue(int32_t value) : FValue(value) {}

  TKind Kind() const { return static_cast<TKind>(FValue.index()); }
  bool IsEmpty() const { return Kind() == TKind::Empty; }
  bool IsText() const { return Kind() == TKind::Text; }
  bool IsBoolean() const { return Kind() == TKind::Boolean; }
  bool IsInteger() const { return Kind() == TKind::Integer; }

  // Each raises EInvalidCastError for a value of another kind.
  const QString& AsText() const;
  bool AsBoolean() const;
  int32_t AsInteger() const;

  // Same kind and same value; texts compare case-sensitively.
  friend bool operator==(const TVariantValue&, const TVariantValue&) = default;

private:
  std::variant<std::monostate, QString, bool, int32_t> FValue;
};

class IPreferences {
public:
  virtual ~IPreferences();

  // Reads the file into the current values; false when it is missing or unreadable.
  virtual bool LoadFrom(const QString& fileName) = 0;
  // Writes every value that differs from its default; false when writing failed.
  virtual bool SaveTo(const QString& fileName) = 0;
  // A copy of the entry's current value.
  virtual TVariantValue GetValue(TPreferencesEntry entry) const = 0;
  // Raises EUnsupportedValueError for an empty value.
  virtual void SetValue(TPreferencesEntry entry, const TVariantValue& value) = 0;
};

// The user changed preferences; listeners read again what they keep.
class TPreferencesChangedMessage : public TNotifyMessage {};

// One preference changed in the preferences window and is announced on its own: Style (the
// colour theme switched at once) or LanguageFile (the language of the next start).
class TPreferencesEntryChangedMessage : public TNotifyMessageOf<TPreferencesEntry> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
