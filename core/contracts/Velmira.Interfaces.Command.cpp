/*
 * Turns a command's ordinal into its text by using it as an index into a constant table that runs
 * parallel to the enumeration. A compile-time check ties the table's length to the last command,
 * while the order of the entries rests on keeping both lists in step.
 */
#include "core/contracts/Velmira.Interfaces.Command.h"

#include <cstddef>
#include <iterator>

namespace {

// In the order of TCommandName.
constexpr const char* CommandNames[] = {
    "NewDocument", "SetLayerVisibility", "SetLayerBlendMode", "SetLayerLocking", "NewLayer", "OpenDocument",
    "SaveDocument", "CloseDocument", "ApplyFilter", "ShowWebsite", "SetLayerProperties", "UndoRedo",
    "DeleteLayer", "DuplicateLayer", "MergeLayerDown", "FlattenLayer", "MergeVisibleLayer", "MoveLayer",
    "UngroupLayers", "LockGroupedLayer", "BackgroundToLayer", "RemoveLayerImpasto", "ExtendLayer",
    "SetLayerOpacity", "CheckForUpdates", "ShowAbout", "ShowSystemInformation", "PurgeMemory", "OpenEvents",
    "SaveEvents", "CaptureColorSet", "NewSelection", "DeleteSelection", "SetSelectionProperties",
    "DuplicateSelection", "CopyToClipboard", "PasteFromClipboard", "CutToClipboard", "ClearLayerContent",
    "ConvertDocument", "DuplicateDocument", "FillLayer", "SetImpastoProperties", "ResizeDocument",
    "ScaleDocument", "RotateDocument", "FreeRotateDocument", "MirrorDocument", "CropDocument", "SelectAll",
    "Deselect", "SelectInverse", "FeatherSelection", "ModifySelection", "GrowSelection", "LoadSelection",
    "SaveSelection", "ShowGrid", "AddGuide", "ClearGuides", "LockGuides", "ShowImpasto", "RasterizeLayer",
    "SetActiveLayer", "MirrorLayer", "DeskewDocument", "ShowPreferences", "ImportDocument",
    "ShowKeyboardShortcutsEditor", "ShowFileInformation", "ShowPresetManager", "CaptureCaptured",
    "CapturePaper", "CaptureImagestamp", "CaptureGradient", "EditPreset", "MapGradient", "PrintDocument",
    "SelectLayerContent", "LayerToBackground", "SeamCarveLayer", "SendFeedback", "ShowPenCalibration",
    "CloneDocument"
};

// Compares lengths only, so two swapped names would still compile. It counts up to CloneDocument:
// a command appended after it needs its name in the table and must take CloneDocument's place
// here.
static_assert(std::size(CommandNames) == std::size_t(TCommandName::CloneDocument) + 1);

} // namespace

QString CommandNameToString(TCommandName name) {
  // The index is not range-checked, so name must be a declared enumerator; UndoRedo, ordinal 11,
  // picks the twelfth entry.
  return QString::fromLatin1(CommandNames[std::size_t(name)]);
}
