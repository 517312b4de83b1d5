#pragma once
// The conditions of the Layer menu that several items share, over the menu status's snapshot.

class IMenuCommandStatus;
class TDocumentData;
class TPixelLayer;

namespace MenuCommands {

// A visible pixel layer other than the background, with the menus unlocked: what the layer
// transforms, flips, content-aware scaling and Expand Layer work on.
bool IsEditablePixelLayer(IMenuCommandStatus& status);
// The active layer is a group with at least one member, with the menus unlocked.
bool IsGroupWithLayers(IMenuCommandStatus& status);
// Whether the layer, its position rounded to whole pixels, covers the document from the origin.
bool CoversDocument(const TDocumentData& document, const TPixelLayer& layer);
// Send Backward and Send to Back: above the bottom position (a group by its lowest member), or
// a grouped layer, which can still leave its group downwards.
bool MayMoveDown(IMenuCommandStatus& status);
// Bring Forward and Bring to Front: below the top; never the background.
bool MayMoveUp(IMenuCommandStatus& status);
// A group with members merges them; any other layer merges into an ungrouped-alike layer below
// that is no group: a layer never merges across a group's border.
bool MayMergeDown(IMenuCommandStatus& status);
// Delete: not the background nor the only layer, and the only group only while a layer
// outside every group remains.
bool MayDeleteLayer(IMenuCommandStatus& status);

} // namespace MenuCommands
