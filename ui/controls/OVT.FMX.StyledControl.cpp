#include "ui/controls/OVT.FMX.StyledControl.h"

namespace {

// Controls live on the main thread only: the list needs no lock.
struct TControlList {
  IOVTStyledControl* First = nullptr;
  IOVTStyledControl* Last = nullptr;
  // The next control a running ReapplyAllStyles visits; moved on when that control dies.
  IOVTStyledControl* Cursor = nullptr;
  bool Walking = false;
};

TControlList& Controls() {
  static TControlList list;
  return list;
}

} // namespace

IOVTStyledControl::IOVTStyledControl() {
  TControlList& list = Controls();
  FPrevious = list.Last;
  (list.Last != nullptr ? list.Last->FNext : list.First) = this;
  list.Last = this;
}

IOVTStyledControl::~IOVTStyledControl() {
  TControlList& list = Controls();
  if (list.Cursor == this) {
    list.Cursor = FNext;
  }
  (FPrevious != nullptr ? FPrevious->FNext : list.First) = FNext;
  (FNext != nullptr ? FNext->FPrevious : list.Last) = FPrevious;
}

void IOVTStyledControl::ReapplyAllStyles() {
  TControlList& list = Controls();
  if (list.Walking) {
    return;
  }
  list.Walking = true;
  list.Cursor = list.First;
  while (list.Cursor != nullptr) {
    IOVTStyledControl* control = list.Cursor;
    list.Cursor = control->FNext;
    control->ReapplyStyle();
  }
  list.Walking = false;
}
