#pragma once
// Readable class names for log lines and error messages: the unqualified
// source name of a type ("THistory", not a mangled symbol or "ns::THistory").

#include <QString>
#include <typeindex>
#include <typeinfo>

// The unqualified name of the type described by `info`; template arguments are kept.
QString TypeName(const std::type_info& info);
QString TypeName(std::type_index type);

template <class T>
QString TypeName() {
  return TypeName(typeid(T));
}
