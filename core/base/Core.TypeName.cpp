#include "core/base/Core.TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

// Drops the namespace or class qualification in front of the name proper;
// qualifications inside template arguments stay as they are.
QString StripQualification(const QString& name) {
  const qsizetype templateStart = name.indexOf(QLatin1Char('<'));
  const QString head = templateStart < 0 ? name : name.left(templateStart);
  const qsizetype lastScope = head.lastIndexOf(QLatin1String("::"));
  return lastScope < 0 ? name : name.mid(lastScope + 2);
}

QString Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
  return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

} // namespace

QString TypeName(const std::type_info& info) { return StripQualification(Demangle(info.name())); }

QString TypeName(std::type_index type) { return StripQualification(Demangle(type.name())); }
