#pragma once
// The call log every stand-in service keeps, so that the start-up and shut-down can be
// followed, and tested, before the services they stand in for exist.

#include <QStringList>

#include <mutex>

class TStandInRecorder {
public:
  // Every call so far, oldest first, as "<operation> <arguments>".
  QStringList Calls() const;

protected:
  void Record(const QString& call);

private:
  mutable std::mutex FLock;
  QStringList FCalls;
};
