/*
 * Starts the editor, clicks the Exit control and checks the question's title and text. It then
 * answers No with its Alt+N access key and expects the process to end, keeping a screenshot on
 * each failure.
 */
#include "e2e_fixture.h"

TEST_F(EndToEnd, ExitAsksItsQuestionAndNoEndsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(startEditor());
    EXPECT_EQ(editor->title(editor->window()), QStringLiteral("Pelmora Lite"));
    editor->click({5040 / 15 + 20, 3240 / 15 + 10}); // Exit
    const auto question = editor->waitForWindow(QStringLiteral("^Exit texture Editor$"));
    ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("no-question"));
    EXPECT_TRUE(editor->messageText(*question).contains(QStringLiteral("Save currently loaded texture file?")));
    editor->focus(*question);
    editor->key(QStringLiteral("alt+n"));
    EXPECT_TRUE(editor->waitForExit()) << keepScreenshot(QStringLiteral("still-running"));
}
