#include "app/errors/Velmira.ErrorReport.Linux.h"

#include <QFileInfo>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

thread_local TExceptionStack LastStack;

// The type is passed on untouched. g++ declares the entry itself with void* for it; clang
// keeps the declaration of <cxxabi.h>.
#if defined(__clang__)
using TThrownType = std::type_info;
#else
using TThrownType = void;
#endif
using TThrowEntry = void (*)(void*, TThrownType*, void (*)(void*));

TThrowEntry NextThrowEntry() {
  static const auto next = reinterpret_cast<TThrowEntry>(dlsym(RTLD_NEXT, "__cxa_throw"));
  return next;
}

QString Demangled(const char* symbol) {
  if (!symbol)
    return QStringLiteral("??");
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                         &std::free);
  return QString::fromUtf8(status == 0 && name ? name.get() : symbol);
}

} // namespace

// Runs on every throw of the process, before the runtime unwinds: it must not throw, and it
// takes no lock, since a throw may happen anywhere. The first frame (this entry itself) is
// left out.
extern "C" [[gnu::visibility("default")]] void __cxa_throw(void* thrown, TThrownType* type, void (*destroy)(void*)) {
  void* frames[TExceptionStack::MaxFrames + 1];
  const int count = backtrace(frames, int(TExceptionStack::MaxFrames + 1));
  TExceptionStack& stack = LastStack;
  stack.Count = count > 1 ? std::size_t(count - 1) : 0;
  for (std::size_t i = 0; i < stack.Count; ++i)
    stack.Frames[i] = frames[i + 1];
  NextThrowEntry()(thrown, type, destroy);
  __builtin_unreachable();
}

TExceptionStack CurrentExceptionStack() { return LastStack; }

void AdoptExceptionStack(const TExceptionStack& stack) { LastStack = stack; }

QStringList FormatExceptionStack(const TExceptionStack& stack) {
  QStringList lines;
  bool inThrowEntry = true;
  for (std::size_t i = 0; i < stack.Count; ++i) {
    // A return address lies after its call; one byte back names the calling code.
    const auto address = reinterpret_cast<uintptr_t>(stack.Frames[i]) - 1;
    Dl_info info{};
    const bool known = dladdr(reinterpret_cast<void*>(address), &info) && info.dli_fname;
    // The frames of the throw entry itself (more than one where the sanitizers wrap the
    // stack walk) say nothing about the failure.
    inThrowEntry = inThrowEntry && known && info.dli_saddr == reinterpret_cast<void*>(&__cxa_throw);
    if (inThrowEntry)
      continue;
    if (!known) {
      lines.append(QStringLiteral("?? [??+0x%1] ??").arg(qulonglong(address), 8, 16, QLatin1Char('0')).toUpper());
      continue;
    }
    const QString module = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    const auto offset = qulonglong(address - reinterpret_cast<uintptr_t>(info.dli_fbase));
    lines.append(QStringLiteral("%1 [%1+0x%2] %3")
                     .arg(module, QStringLiteral("%1").arg(offset, 8, 16, QLatin1Char('0')).toUpper(),
                          Demangled(info.dli_sname)));
  }
  return lines;
}
