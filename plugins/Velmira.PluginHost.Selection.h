#pragma once
// Limits a filter's change to the document's selection: after a successful run the pixels
// the filter changed outside the selection get their recorded values back, and partly
// selected pixels blend between the two.

#include "core/Core.Container.h"

#include <memory>

class IPluginHostSession;
class IPluginHostUndo;
class TDocumentData;
class THistoryItem;

class IPluginHostSelection {
public:
  virtual ~IPluginHostSelection();
  virtual void Apply(TDocumentData* document, bool success) = 0;
};

class TPluginHostSelection : public IPluginHostSelection {
public:
  using Inject = TInject<IPluginHostSession, IPluginHostUndo>;
  TPluginHostSelection(std::shared_ptr<IPluginHostSession> session, std::shared_ptr<IPluginHostUndo> undo);
  ~TPluginHostSelection() override;

  void Apply(TDocumentData* document, bool success) override;

  // Puts the recorded pixels of the active layer back outside the selection, tile-parallel:
  // inside the selection rectangle through the inverted mask, and wholly outside it.
  static void PutBack(TDocumentData& document, THistoryItem& item);

private:
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<IPluginHostUndo> FUndo;
};
