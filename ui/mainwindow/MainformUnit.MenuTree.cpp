/*
 * Fills the nine top menus from constant tables of names and captions. CreateMenuTree hands each
 * menu to its own function, which appends tables and submenus in turn, so the order of those calls
 * is the order of the items. No item is connected to anything here: its object name is the link by
 * which the menu helper later binds it. The tree therefore has to be complete before
 * TMainFormMenus::Initialize runs, which also disables a top menu without a usable item.
 */
#include "ui/mainwindow/MainformUnit.MenuTree.h"

#include <QAction>
#include <QString>

#include <span>

namespace {

// A menu item named after its component, which the menu helper binds; without a caption, a
// separator.
struct TMenuEntry {
  // Other code finds the item by this name, so a rename here cuts it off from its command or from
  // the entries placed after it. Separators are numbered 1 to 45 across all the menus, each number
  // used once and not in order of position; a further one would be MenuSeparator46.
  const char* Name;
  // Null, not empty, marks a separator: an empty string would make a blank item. Qt reads an
  // ampersand in a caption as the mark of the access key, so a visible one has to be written
  // twice.
  const char* Caption;
};

void AddEntry(QMenu& menu, const TMenuEntry& entry) {
  // Captions are read as UTF-8 because the degree sign in the Rotate Canvas items takes two bytes;
  // read as Latin-1 it would come out as two characters. The names are plain ASCII, for which
  // Latin-1 is enough. Both are copied into QStrings, so the entry itself may be a temporary.
  QAction* action = entry.Caption ? menu.addAction(QString::fromUtf8(entry.Caption)) : menu.addSeparator();
  action->setObjectName(QString::fromLatin1(entry.Name));
}

// A submenu of the entries at the end of the menu; its item is named after it with "Item".
QMenu* AddSubmenu(QMenu& menu, const char* name, const char* caption, std::span<const TMenuEntry> entries) {
  // The parent given here owns the submenu and deletes it with itself; addMenu below only inserts
  // the submenu's action and takes no ownership.
  auto* submenu = new QMenu(QString::fromUtf8(caption), &menu);
  // The menu and its item need different names, since menus are refreshed by name and items are
  // bound by name. Open Recent, for example, becomes the menu MenuOpenRecent behind the action
  // MenuOpenRecentItem.
  submenu->setObjectName(QString::fromLatin1(name));
  submenu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
  // An empty span leaves the submenu without items, as Import, Export, Adjustments and About
  // Plugins start out. Such a submenu does not count as usable when TMainFormMenus decides whether
  // the top menu can be opened.
  for (const TMenuEntry& entry : entries)
    AddEntry(*submenu, entry);
  menu.addMenu(submenu);
  return submenu;
}

void AddEntries(QMenu& menu, std::span<const TMenuEntry> entries) {
  for (const TMenuEntry& entry : entries)
    AddEntry(menu, entry);
}

void CreateFileMenu(QMenu& file) {
  static constexpr TMenuEntry OpenItems[] = {
      {"MenuNewDocument", "New..."}, {"MenuOpenDocument", "Open..."}, {"MenuOpenEvents", "Open Events..."}};
  // Its helper puts the recent files above the separator.
  static constexpr TMenuEntry RecentItems[] = {{"MenuSeparator3", nullptr}, {"MenuClearRecent", "Clear Recent"}};
  static constexpr TMenuEntry SaveItems[] = {
      {"MenuSeparator1", nullptr},
      {"MenuCloneDocument", "Clone"},
      {"MenuSeparator45", nullptr},
      {"MenuCloseDocument", "Close"},
      {"MenuSaveDocument", "Save"},
      {"MenuSaveDocumentAs", "Save As..."},
      {"MenuSaveDocumentIterative", "Iterative Save"},
      {"MenuSaveEvents", "Save Events..."},
      {"MenuSeparator2", nullptr},
  };
  // The plug-ins' import and export entries go into these two; the Files entries follow
  // MenuSeparator5.
  static constexpr TMenuEntry PrintItems[] = {
      {"MenuSeparator43", nullptr},
      {"MenuFileInformation", "File Information..."},
      {"MenuSeparator5", nullptr},
      {"MenuSeparator4", nullptr},
      {"MenuPrintSetup", "Page Setup..."},
      {"MenuPrintWithPreview", "Print with Preview..."},
      {"MenuPrint", "Print..."},
      {"MenuSeparator44", nullptr},
      {"MenuExit", "Exit"},
  };
  AddEntries(file, OpenItems);
  AddSubmenu(file, "MenuOpenRecent", "Open Recent", RecentItems);
  AddEntries(file, SaveItems);
  // Import and Export come between the two tables because MenuSeparator2 closes the one before and
  // MenuSeparator43 opens the one after, which sets the pair off as a group.
  AddSubmenu(file, "MenuImportDocument", "Import", {});
  AddSubmenu(file, "MenuExportDocument", "Export", {});
  AddEntries(file, PrintItems);
}

void CreateEditMenu(QMenu& edit) {
  static constexpr TMenuEntry EditItems[] = {
      {"MenuEditUndo", "Undo"}, {"MenuEditRedo", "Redo"}, {"MenuSeparator14", nullptr},
      {"MenuEditCut", "Cut"}, {"MenuEditCopy", "Copy"}, {"MenuEditCopyMerged", "Copy Merged"},
      {"MenuEditPaste", "Paste"}, {"MenuEditDelete", "Delete"}, {"MenuSeparator15", nullptr},
  };
  static constexpr TMenuEntry PurgeItems[] = {
      {"MenuEditPurgeClipboard", "Clipboard"}, {"MenuEditPurgeHistories", "Histories"}, {"MenuEditPurgeAll", "All"}};
  static constexpr TMenuEntry PresetItems[] = {
      {"MenuEditPresetManager", "Preset Manager..."}, {"MenuEditImportPresets", "Import Presets..."}};
  // Two separators in a row keep a named place between them. By default QMenu draws neighbours as
  // a single line and hides separators at the start or end of a menu, so nothing doubled shows
  // while the place is empty.
  static constexpr TMenuEntry ToolItems[] = {{"MenuSeparator16", nullptr},
                                             {"MenuSeparator17", nullptr},
                                             {"MenuEditPenCalibration", "Pen Calibration..."},
                                             {"MenuEditKeyboardShortcuts", "Keyboard Shortcuts..."}};
  AddEntries(edit, EditItems);
  AddSubmenu(edit, "MenuEditPurge", "Purge", PurgeItems);
  AddEntries(edit, ToolItems);
  AddSubmenu(edit, "MenuEditPresets", "Presets", PresetItems);
  AddEntry(edit, {"MenuEditPreferences", "Preferences..."});
}

void CreateDocumentMenu(QMenu& document) {
  static constexpr TMenuEntry ModeItems[] = {{"MenuDocumentMode8Bits", "8 Bits/Channel"},
                                             {"MenuDocumentMode16Bits", "16 Bits/Channel"}};
  static constexpr TMenuEntry SizeItems[] = {
      {"MenuSeparator19", nullptr},     {"MenuDocumentDuplicate", "Duplicate..."},
      {"MenuDocumentFill", "Fill..."},  {"MenuSeparator20", nullptr},
      {"MenuDocumentImpasto", "Impasto..."}, {"MenuSeparator21", nullptr},
      {"MenuDocumentCanvasSize", "Canvas Size..."}, {"MenuDocumentSize", "Document Size..."},
      {"MenuSeparator22", nullptr},     {"MenuDocumentDeskew", "Deskew..."},
  };
  static constexpr TMenuEntry RotateItems[] = {
      {"MenuDocumentRotate180", "180\u00B0"},
      {"MenuDocumentRotate90CW", "90\u00B0 CW"},
      {"MenuDocumentRotate90CCW", "90\u00B0 CCW"},
      {"MenuDocumentRotateArbitrary", "Arbitrary..."},
      {"MenuSeparator24", nullptr},
      {"MenuDocumentRotateHorizontal", "Flip Horizontal"},
      {"MenuDocumentRotateVertical", "Flip Vertical"},
  };
  static constexpr TMenuEntry CropItems[] = {{"MenuDocumentCrop", "Crop"}, {"MenuSeparator23", nullptr}};
  AddSubmenu(document, "MenuDocumentMode", "Mode", ModeItems);
  AddEntry(document, {"MenuSeparator18", nullptr});
  AddSubmenu(document, "MenuDocumentAdjustments", "Adjustments", {});
  AddEntries(document, SizeItems);
  // Rotate Canvas and Crop join the group that Deskew opens after MenuSeparator22. MenuSeparator23
  // is then last in the menu and stays hidden until something follows it.
  AddSubmenu(document, "MenuDocumentRotate", "Rotate Canvas", RotateItems);
  AddEntries(document, CropItems);
}

void CreateLayerMenu(QMenu& layer) {
  // These three names alone have no Menu prefix. Names are used as they stand, so adding it would
  // be a rename like any other and would have to be matched wherever the item is looked up.
  static constexpr TMenuEntry NewItems[] = {{"LayerNewPixel", "New Layer..."},
                                            {"LayerNewFromBackground", "Layer from Background"},
                                            {"LayerNewGroup", "New Layer Group..."}};
  static constexpr TMenuEntry EditItems[] = {
      {"MenuLayerDuplicate", "Duplicate Layer..."}, {"MenuLayerDelete", "Delete"},
      {"MenuSeparator10", nullptr},                 {"MenuLayerProperties", "Layer Properties..."},
      {"MenuLayerClearImpasto", "Clear Impasto..."}, {"MenuSeparator11", nullptr},
      {"MenuLayerExpand", "Expand Layer"},          {"MenuLayerRasterize", "Rasterize Layer"},
      {"MenuSeparator41", nullptr},                 {"MenuLayerSeamCarve", "Content-Aware Scale..."},
      {"MenuLayerFreeTransform", "Free Transform"},
  };
  static constexpr TMenuEntry TransformItems[] = {{"MenuLayerTransformScale", "Scale"},
                                                  {"MenuLayerTransformRotate", "Rotate"},
                                                  {"MenuLayerTransformSkew", "Skew"}};
  static constexpr TMenuEntry StackItems[] = {
      {"MenuSeparator42", nullptr},
      {"MenuLayerFlipHorizontal", "Flip Horizontal"},
      {"MenuLayerFlipVertical", "Flip Vertical"},
      {"MenuSeparator12", nullptr},
      {"MenuLayerSendToBack", "Send to Back"},
      {"MenuLayerBringToFront", "Bring to Front"},
      {"MenuLayerSendBackward", "Send Backward"},
      {"MenuLayerBringForward", "Bring Forward"},
      {"MenuSeparator8", nullptr},
      {"MenuLayerUngroupAll", "Ungroup Layers"},
      {"MenuLayerLockAllInGroup", "Lock all Layers in Group..."},
      {"MenuSeparator9", nullptr},
      {"MenuLayerMergeDown", "Merge Down"},
      {"MenuLayerMergeVisible", "Merge Visible"},
      {"MenuLayerFlatten", "Flatten Document"},
      {"MenuSeparator25", nullptr},
  };
  AddSubmenu(layer, "MenuLayerNew", "New", NewItems);
  AddEntries(layer, EditItems);
  // Comes straight after EditItems, whose last entry is Free Transform, so that the single
  // transforms sit beside it; StackItems then begins with the separator that ends the group.
  AddSubmenu(layer, "MenuLayerTransform", "Transform", TransformItems);
  AddEntries(layer, StackItems);
}

void CreateSelectMenu(QMenu& select) {
  static constexpr TMenuEntry Items[] = {
      {"MenuSelectAll", "All"},           {"MenuSelectDeselect", "Deselect"},
      {"MenuSelectInverse", "Inverse"},   {"MenuSeparator26", nullptr},
      {"MenuSeparator27", nullptr},       {"MenuSelectFeather", "Feather..."},
      {"MenuSelectModify", "Modify..."},  {"MenuSeparator28", nullptr},
      {"MenuSelectGrow", "Grow"},         {"MenuSelectFreeTransform", "Free Transform"},
      {"MenuSeparator29", nullptr},       {"MenuSelectLoadSelection", "Load Selection..."},
      {"MenuSelectSaveSelection", "Save Selection..."},
  };
  AddEntries(select, Items);
}

void CreateFilterMenu(QMenu& filter) {
  // Last Filter is the only entry here that can run something; the separators behind it are not
  // drawn until entries are placed after them. If it is disabled by the binding and nothing has
  // been added, the whole Filter menu is disabled.
  static constexpr TMenuEntry Items[] = {{"MenuFilterLastFilter", "Last Filter"},
                                         {"MenuSeparator30", nullptr},
                                         {"MenuSeparator31", nullptr},
                                         {"MenuSeparator32", nullptr}};
  AddEntries(filter, Items);
}

void CreateViewMenu(QMenu& view) {
  // No caption here or in the other tables holds a key: the shortcuts of the menu bar come from
  // the keyboard shortcuts helper.
  static constexpr TMenuEntry Items[] = {
      {"MenuViewZoomIn", "Zoom In"},
      {"MenuViewZoomOut", "Zoom Out"},
      {"MenuViewFitOnScreen", "Fit on Screen"},
      {"MenuViewActualPixels", "Actual Pixels"},
      {"MenuViewPrintSize", "Print Size"},
      {"MenuSeparator33", nullptr},
      {"MenuViewShowHideGrid", "Show Grid"},
      {"MenuViewShowHidePersGrid", "Show Perspective Grid"},
      {"MenuViewShowHideGuides", "Show Guides"},
      {"MenuViewShowHideImpasto", "Show Impasto"},
      {"MenuSeparator34", nullptr},
      {"MenuViewSnap", "Snap"},
      {"MenuSeparator35", nullptr},
      {"MenuViewLockGuides", "Lock Guides"},
      {"MenuViewClearGuides", "Clear Guides"},
      {"MenuViewNewGuide", "New Guide..."},
      {"MenuSeparator36", nullptr},
  };
  AddEntries(view, Items);
}

void CreateWindowMenu(QMenu& window) {
  static constexpr TMenuEntry TileItems[] = {
      {"MenuWindow2UpHorizontal", "2-up Horizontal"}, {"MenuWindow2UpVertical", "2-up Vertical"},
      {"MenuWindow4Up", "4-up"},                      {"MenuWindowConsolidateAll", "Consolidate All to Tabs"},
      {"MenuWindowCloseAll", "Close All"},            {"MenuSeparator37", nullptr},
  };
  // The saved layouts follow MenuSeparator40, the palettes MenuSeparator38 and the open
  // documents MenuSeparator39.
  static constexpr TMenuEntry LayoutItems[] = {{"MenuWindowSaveLayout", "Save Layout..."},
                                               {"MenuWindowDeleteLayout", "Delete Layout..."},
                                               {"MenuSeparator40", nullptr}};
  static constexpr TMenuEntry ListItems[] = {{"MenuWindowCustomPalettes", "Custom Palettes..."},
                                             {"MenuSeparator38", nullptr},
                                             {"MenuSeparator39", nullptr}};
  AddEntries(window, TileItems);
  AddSubmenu(window, "MenuWindowArrangePalettes", "Arrange Palettes", LayoutItems);
  // Leaves MenuSeparator38 and MenuSeparator39 last, so the lists added at run time stand in the
  // order Custom Palettes, palettes, open documents.
  AddEntries(window, ListItems);
}

void CreateHelpMenu(QMenu& help) {
  static constexpr TMenuEntry Items[] = {
      {"MenuHelpOnlineHelp", "Online Help..."},
      {"MenuSeparator6", nullptr},
      {"MenuHelpSupport", "Support..."},
      {"MenuHelpSendFeedback", "Send Feedback..."},
      {"MenuHelpSystemInformation", "System Information..."},
      {"MenuSeparator7", nullptr},
      {"MenuHelpAbout", "About..."},
  };
  static constexpr TMenuEntry UpdateItems[] = {{"MenuSeparator13", nullptr},
                                               {"MenuHelpCheckForUpdates", "Check for Updates..."}};
  // Submenus are always appended, so the Help entries are split into two tables for About Plugins
  // to land between About and MenuSeparator13.
  AddEntries(help, Items);
  AddSubmenu(help, "MenuHelpAboutPlugins", "About Plugins", {});
  AddEntries(help, UpdateItems);
}

} // namespace

// The array is read by position and each pointer is dereferenced, so all nine must be set and none
// may be null; two swapped would give each menu the other's items. Items are appended, so a second
// call on the same menus would double them.
void CreateMenuTree(const std::array<QMenu*, 9>& menus) {
  CreateFileMenu(*menus[0]);
  CreateEditMenu(*menus[1]);
  CreateDocumentMenu(*menus[2]);
  CreateLayerMenu(*menus[3]);
  CreateSelectMenu(*menus[4]);
  CreateFilterMenu(*menus[5]);
  CreateViewMenu(*menus[6]);
  CreateWindowMenu(*menus[7]);
  CreateHelpMenu(*menus[8]);
}
