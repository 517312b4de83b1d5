/*
 * Runs a table of error codes and string arguments through FormatErrorMessage and compares the
 * whole texts. The first argument fills the placeholder of the code's message, and a second one
 * goes on a line of its own below it.
 */
#include "core/Velmira.ErrorMessages.h"

#include <gtest/gtest.h>

TEST(ErrorMessages, FillThePhasesMessageAndPutTheReasonBelow) {
  struct TCase {
    TErrorCode Phase;
    QStringList Args;
    const char* Shown;
  };
  // The line break appears only with a second argument: "a.vmd" alone ends at the full stop. A %d
  // takes only text that is a number, so "six" leaves the placeholder standing while "-1" and "6"
  // are filled in.
  const TCase cases[] = {
      {TErrorCode::WritingFile, {QStringLiteral("picture.vmd"), QStringLiteral("No space left on device")},
       "Cannot create or modify the file \"picture.vmd\".\nNo space left on device"},
      {TErrorCode::ReadingFile, {QStringLiteral("big.vmd"), QStringLiteral("Unsupported size: 400000x10")},
       "Cannot read the file \"big.vmd\".\nUnsupported size: 400000x10"},
      {TErrorCode::ReadingFile, {QStringLiteral("a.vmd")}, "Cannot read the file \"a.vmd\"."},
      // Arguments that do not fit leave the message as it is.
      {TErrorCode::ReadingFile, {}, "Cannot read the file \"%s\"."},
      {TErrorCode::ExecuteCommand, {QStringLiteral("six")}, "An unknown error has occurred (Error: %d)."},
      {TErrorCode::UnhandledException, {QStringLiteral("-1")}, "An unknown error has occurred (Error: -1)."},
      {TErrorCode::ExecuteCommand, {QStringLiteral("6")}, "An unknown error has occurred (Error: 6)."},
      {TErrorCode::StartupEnvironmentInit, {QStringLiteral("30"), QStringLiteral("Application files not found")},
       "An unknown error has occurred (Error: 30).\nApplication files not found"},
      {TErrorCode::ExecuteCommandInternal, {}, "An unknown error has occurred while performing the current command."},
      // An argument is put in as it is, also one that looks like a placeholder.
      {TErrorCode::WritingFile, {QStringLiteral("%s.vmd"), QStringLiteral("100%d")},
       "Cannot create or modify the file \"%s.vmd\".\n100%d"},
  };
  for (const TCase& c : cases) {
    // The expected text names the failing row, as several rows share an error code.
    SCOPED_TRACE(c.Shown);
    EXPECT_EQ(FormatErrorMessage(c.Phase, c.Args), QString::fromUtf8(c.Shown));
  }
}
