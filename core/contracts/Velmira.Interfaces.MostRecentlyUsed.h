#pragma once
// The recent-files contract: the documents opened or saved last, most recent first.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Sent after every change of the list (also when a call changed nothing).
class TMostRecentlyUsedChangedMessage : public TNotifyMessage {};

class IMostRecentlyUsed {
public:
  virtual ~IMostRecentlyUsed();

  // Replaces the list by the paths of section MRU ("1" the most recent); false, with the
  // list empty, when a name is no number.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  // Replaces the set's pairs by the list, named "1", "2", ...
  virtual bool SaveSession(TSessionValues& values) = 0;
  // Makes the file the most recent one; names compare ignoring letter case.
  virtual void AddFileName(const QString& fileName) = 0;
  virtual void RemoveFileName(const QString& fileName) = 0;
  virtual QStringList GetFileNames() const = 0;
  virtual int32_t Count() const = 0;
  virtual void Clear() = 0;
};
