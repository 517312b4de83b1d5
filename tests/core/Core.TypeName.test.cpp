/*
 * Checks that a type's name, asked for by template argument or by type_index, comes without its
 * namespaces but with its template arguments.
 */
#include "core/base/Core.TypeName.h"

#include <gtest/gtest.h>

#include <vector>

class THistory {};
namespace Outer::Inner {
class TTileCache {};
template <class T>
class TQueue {};
} // namespace Outer::Inner

TEST(TypeName, IsTheUnqualifiedSourceName) {
  EXPECT_EQ(TypeName<THistory>(), QStringLiteral("THistory"));
  EXPECT_EQ(TypeName<Outer::Inner::TTileCache>(), QStringLiteral("TTileCache"));
  // The overload for a type known only at run time must agree with the template.
  EXPECT_EQ(TypeName(std::type_index(typeid(THistory))), QStringLiteral("THistory"));
  EXPECT_EQ(TypeName<int>(), QStringLiteral("int"));
}

TEST(TypeName, KeepsTemplateArguments) {
  EXPECT_EQ(TypeName<Outer::Inner::TQueue<THistory>>(), QStringLiteral("TQueue<THistory>"));
}
