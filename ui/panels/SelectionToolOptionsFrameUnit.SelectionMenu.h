#pragma once
// The canvas popup that the selection, magic wand and lasso frames share: "Select all",
// "Select layer content", "Deselect" and "Inverse", each enabled only where it can work on the
// active document and each run as a document command.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class ICommandFactory;
class IDocuments;
class QAction;
class QWidget;
class TOVTPopupMenu;

class TSelectionMenu {
public:
  // The frame's update counter keeps the items quiet while the frame writes into its controls.
  TSelectionMenu(QWidget* frame, int32_t& updateCount, std::shared_ptr<IDocuments> documents,
                 std::shared_ptr<ICommandFactory> commandFactory, const std::function<QString(const QString&)>& text);

  TOVTPopupMenu* Menu() const { return FMenu; }
  // The enabling rules for the active document, applied when the menu opens.
  void UpdateEntries();

private:
  void Execute(const char* item);

  int32_t& FUpdateCount;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  TOVTPopupMenu* FMenu = nullptr;
  QAction* FSelectAll = nullptr;
  QAction* FSelectContent = nullptr;
  QAction* FDeselect = nullptr;
  QAction* FInverse = nullptr;
};
