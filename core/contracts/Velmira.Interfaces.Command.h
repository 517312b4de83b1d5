#pragma once
// Enumerations of the commands: the command names, whose positions key the recorded command events.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TCommandName : uint8_t {
  NewDocument, SetLayerVisibility, SetLayerBlendMode, SetLayerLocking, NewLayer, OpenDocument,
  SaveDocument, CloseDocument, ApplyFilter, ShowWebsite, SetLayerProperties, UndoRedo, DeleteLayer,
  DuplicateLayer, MergeLayerDown, FlattenLayer, MergeVisibleLayer, MoveLayer, UngroupLayers,
  LockGroupedLayer, BackgroundToLayer, RemoveLayerImpasto, ExtendLayer, SetLayerOpacity, CheckForUpdates,
  ShowAbout, ShowSystemInformation, PurgeMemory, OpenEvents, SaveEvents, CaptureColorSet, NewSelection,
  DeleteSelection, SetSelectionProperties, DuplicateSelection, CopyToClipboard, PasteFromClipboard,
  CutToClipboard, ClearLayerContent, ConvertDocument, DuplicateDocument, FillLayer, SetImpastoProperties,
  ResizeDocument, ScaleDocument, RotateDocument, FreeRotateDocument, MirrorDocument, CropDocument,
  SelectAll, Deselect, SelectInverse, FeatherSelection, ModifySelection, GrowSelection, LoadSelection,
  SaveSelection, ShowGrid, AddGuide, ClearGuides, LockGuides, ShowImpasto, RasterizeLayer, SetActiveLayer,
  MirrorLayer, DeskewDocument, ShowPreferences, ImportDocument, ShowKeyboardShortcutsEditor,
  ShowFileInformation, ShowPresetManager, CaptureCaptured, CapturePaper, CaptureImagestamp,
  CaptureGradient, EditPreset, MapGradient, PrintDocument, SelectLayerContent, LayerToBackground,
  SeamCarveLayer, SendFeedback, ShowPenCalibration, CloneDocument
};
