#pragma once
// Timed recovery copies of the open documents, turned into backups at a normal shut-down.

#include <QStringList>

class IRecoveryInformation {
public:
  virtual ~IRecoveryInformation() = default;
  // Starts the copies when the preferences ask for them.
  virtual void Initialize() = 0;
  // Stops the copies, waits for a running write and turns the copies into backups.
  virtual void Release() = 0;
  // The recovery copies in the folder, in the order of their documents' numbers.
  virtual QStringList Get() = 0;
};
