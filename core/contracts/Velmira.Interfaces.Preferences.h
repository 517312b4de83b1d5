#pragma once
// Enumerations of the preferences: the keys of the preference entries.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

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
  PenTablet
};
