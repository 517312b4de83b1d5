/*
 * Implements assignment between objects by double dispatch, and update brackets and an object lock
 * that trace themselves at Verbose severity. Assign hands control to the source's AssignTo, whose
 * base version makes the destination raise the conversion error. IsLogged is asked first so that
 * trace texts are formatted only when they would be kept.
 */
#include "engine/base/ZTK.Persistent.h"

#include "core/base/Core.TypeName.h"
#include "engine/base/ZTK.Logger.h"

#include <typeinfo>

TZTKPersistent::~TZTKPersistent() = default;

void TZTKPersistent::Assign(const TZTKPersistent* source) {
  if (source == nullptr) {
    // Does not return, so a null source never reaches the call below.
    AssignError(nullptr);
  }
  source->AssignTo(this);
}

void TZTKPersistent::AssignTo(TZTKPersistent* dest) const {
  dest->AssignError(this);
}

void TZTKPersistent::AssignError(const TZTKPersistent* source) const {
  const QString sourceName = source != nullptr ? source->ClassName() : QStringLiteral("nil");
  throw EZTKConvertError(QStringLiteral("Cannot assign a %1 to a %2").arg(sourceName, ClassName()));
}

void TZTKPersistent::BeginUpdate() {
  // The count before opening is logged here and the count after closing in EndUpdate, so a
  // matching pair shows the same number.
  const int32_t before = FUpdateCount.fetch_add(1, std::memory_order_acq_rel);
  if (TZTKLogger::IsLogged(TZTKLoggerSeverity::Verbose)) {
    TZTKLogger::Verbose(QString::asprintf("TZTKPersistent.BeginUpdate (%d)", before));
  }
}

void TZTKPersistent::EndUpdate() {
  const int32_t before = FUpdateCount.load(std::memory_order_acquire);
  if (before <= 0) {
    TZTKLogger::Error(QString::asprintf("Unpaired TZTKPersistent.EndUpdate (%d)", before));
  }
  int32_t after = FUpdateCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (TZTKLogger::IsLogged(TZTKLoggerSeverity::Verbose)) {
    TZTKLogger::Verbose(QString::asprintf("TZTKPersistent.EndUpdate (%d)", after));
  }
  // Repair a negative count without losing a bracket another thread opened meanwhile.
  while (after < 0 && !FUpdateCount.compare_exchange_weak(after, 0, std::memory_order_acq_rel)) {
  }
}

QString TZTKPersistent::ClassName() const {
  // While a constructor or destructor runs, typeid names that constructor's or destructor's class,
  // not the most derived one.
  return TypeName(typeid(*this));
}

void TZTKThreadPersistent::Lock() {
  FLock.Lock();
  if (TZTKLogger::IsLogged(TZTKLoggerSeverity::Verbose)) {
    TZTKLogger::Verbose(QStringLiteral("TZTKThreadPersistent.Lock (%1)").arg(ClassName()));
  }
}

void TZTKThreadPersistent::Unlock() {
  // The trace follows the release, so another thread's Lock line may appear before it.
  FLock.Unlock();
  if (TZTKLogger::IsLogged(TZTKLoggerSeverity::Verbose)) {
    TZTKLogger::Verbose(QStringLiteral("TZTKThreadPersistent.Leave (%1)").arg(ClassName()));
  }
}
