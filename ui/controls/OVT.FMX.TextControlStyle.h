#pragma once
// The context menus of edit fields (line edits, text and plain-text edits, and the edits inside
// spin boxes and combo boxes) are built by Qt and handed to the context-menu hook before they
// show, so that the application can translate their captions.

class QMenu;
class QWidget;

// Installs the application-wide filter once per application; done by InstallFrameworkHooks.
void InstallTextControlStyles();
// Removes it again: edit fields then show Qt's menus untouched.
void RemoveTextControlStyles();
// The standard context menu of an edit field, or null for any other widget; the caller owns it.
QMenu* CreateEditContextMenu(QWidget* edit);
