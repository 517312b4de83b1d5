#pragma once
// The call log every stand-in service of the tests keeps, so that what the code under test
// asked of a service it does not own can be followed and checked.

#include <QStringList>

#include <mutex>

class TStandInRecorder {
public:
  // Every call so far, oldest first, as "<operation> <arguments>".
  QStringList Calls() const {
    std::lock_guard lock(FLock);
    return FCalls;
  }

protected:
  void Record(const QString& call) {
    std::lock_guard lock(FLock);
    FCalls.append(call);
  }

private:
  mutable std::mutex FLock;
  QStringList FCalls;
};
