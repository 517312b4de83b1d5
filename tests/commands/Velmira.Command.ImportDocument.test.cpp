/*
 * Checks the command that creates a document through an import plugin. One test goes through the
 * command's name with a known plugin and inspects the opened document and its creation event; the
 * other asks for unknown plugins, first directly and then by name, to see the message shown to the
 * user.
 */
#include "commands/Velmira.Command.ImportDocument.h"

#include "tests/commands/Velmira.Commands.CreationEvent.h"
#include "tests/commands/Velmira.Commands.FileKit.h"

#include <gtest/gtest.h>

namespace {

class ImportDocument : public TFileCommandTest {};

TEST_F(ImportDocument, ThePluginsDocumentOpensWithTheEventThatCreatesIt) {
  // No document is passed, since an import makes its own and must work with none open.
  Execute(nullptr, TCommandName::ImportDocument, std::make_shared<TImportDocumentCommandParameter>(GeneratorPluginName));
  ASSERT_TRUE(LastResult());
  // Must hold before the first opened document is used below.
  ASSERT_EQ(Documents->Opened.size(), 1u);
  ExpectOnlyCreationEvent(*Documents->Opened[0]->Data(),
                          TNewDocumentCommandParameter(QStringLiteral("Generated"), 12, 9, 96, TZTKColorMode::RGB8,
                                                       true, TColorRGB8{}));
  // The document came from a plugin and not from a file, so the list of recent files stays empty.
  EXPECT_TRUE(MRU->GetFileNames().isEmpty());
}

TEST_F(ImportDocument, AnUnknownPluginIsNotSupported) {
  TImportDocumentCommand command(Documents, Host, Localization);
  // The last name has 21 characters, a zero byte and an x. The length of 23 is given because the
  // constructor would otherwise stop at the zero, and the lookup must compare all 23 bytes.
  for (const QByteArray& name : {QByteArray("NO_SUCH_IMPORT"), QByteArray(), QByteArray("TEST_IMPORT_GENERATOR\0x", 23)})
    EXPECT_EQ(command.CanExecute(nullptr, std::make_shared<TImportDocumentCommandParameter>(name)),
              TCanExecuteResult::NotSupported);
  EXPECT_EQ(command.CanExecute(nullptr, std::make_shared<TCountedParameter>()), TCanExecuteResult::InvalidParameter);
  Execute(nullptr, TCommandName::ImportDocument, std::make_shared<TImportDocumentCommandParameter>("NO_SUCH_IMPORT"));
  EXPECT_FALSE(LastResult());
  EXPECT_EQ(BoxMessages(),
            QStringList(QStringLiteral("Could not complete your request because the command is not supported.")));
  EXPECT_TRUE(Documents->Opened.empty());
}

}  // namespace
