/*
 * Shows the fixed texts of the load and save commands through the editor's dialog service, each
 * with its own caption and icon. The three failure messages share errorText, which puts the errno
 * into a sentence. showStartupFailure puts a line about the command string before that sentence.
 */
#include "files/file_messages.h"

#include "core/number_text.h"

namespace {

// Only the number reaches the user, as numberText writes it, with no system description beside it.
QString errorText(int errorNumber)
{
    return QStringLiteral("Error number: ") + numberText(errorNumber) + QStringLiteral(" has occurred. Sorry!");
}

} // namespace

void showBadSize(EditorState& state)
{
    // Unlike the other messages, it uses the application title as its caption and shows no icon.
    state.services.dialogs.message(QStringLiteral("This file is corrupted or is not an FS texture file!"),
                          applicationTitle, MessageIcon::None);
}

void showSceneryWarning(EditorState& state)
{
    state.services.dialogs.message(
        QStringLiteral("Colours from the FS scenery palette have been used in this file.  The colours cannot "
                       "be displayed normally so the colours have been set to white.  This will not affect "
                       "the texture unless you re-save it.  This should not cause a problem if the texture "
                       "is an aircraft texture."),
        QStringLiteral("Warning!"), MessageIcon::Exclamation);
}

void showOpenFailure(EditorState& state, int errorNumber)
{
    state.services.dialogs.message(
        errorText(errorNumber), QStringLiteral("Error opening file!"), MessageIcon::Exclamation);
}

void showStartupFailure(EditorState& state, int errorNumber)
{
    // The \r\n ends the first line, so the error sentence appears on a line of its own.
    state.services.dialogs.message(QStringLiteral("Bad commandstring or file\r\n") + errorText(errorNumber),
                          QStringLiteral("Error opening file!"), MessageIcon::Exclamation);
}

void showSaveFailure(EditorState& state, int errorNumber)
{
    state.services.dialogs.message(
        errorText(errorNumber), QStringLiteral("Error saving file!"), MessageIcon::Exclamation);
}

void showOutsideColours(EditorState& state)
{
    // Its caption is plain Error, not one of the open or save captions the failures use.
    state.services.dialogs.message(QStringLiteral("There were colours in this texture from outside the FS palette.  "
                                         "These colours have been saved as white!"),
                          QStringLiteral("Error"), MessageIcon::Exclamation);
}
