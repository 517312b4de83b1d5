#pragma once
// The single-instance contract: one running program per user. A later start hands its
// command-line arguments to the running one and ends.

#include "core/contracts/Velmira.Interfaces.SingleInstanceMessages.h"

#include <QString>

class ISingleInstance {
public:
  virtual ~ISingleInstance();

  // True when this process is the first instance and now serves later ones; false when
  // another instance runs and was handed this process's arguments, or when the check failed.
  virtual bool IsFirst(bool passCmdLineToFirst) = 0;
  // Arguments received before this call wait, in order; it sends them, and every later one,
  // as TSingleInstanceCmdLineArgMessage. The main window calls it once it listens to them.
  virtual void DeliverArguments() = 0;
};

