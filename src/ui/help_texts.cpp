#include "ui/help_texts.h"

#include <QCoreApplication>

void showKeyboardShortcuts(EditorState& state)
{
    state.services.dialogs.message(
        QStringLiteral("Alt+O\tOpen\n"
                       "Alt+S\tSave\n"
                       "Alt+C\tCopy\n"
                       "Alt+P\tPaste\n"
                       "Alt+T\tTransform\n"
                       "Alt+X\tExit\n"
                       "Ctrl+Z\tUndo\n"
                       "Ctrl+Y, Ctrl+Shift+Z\tRedo\n"
                       "Alt+F, Alt+E, Alt+R, Alt+H\tthe File, Edit, Transform and Help menus\n"
                       "Ctrl+C in a message\tcopies its title and text"),
        QStringLiteral("Keyboard Shortcuts"), MessageIcon::None);
}

void showAbout(EditorState& state)
{
    state.services.dialogs.message(
        QStringLiteral("Pelmora Lite %1\n\nA paint program for FS textures: 256 x 256 pictures in the "
                       "128 colours of the FS aircraft palette.")
            .arg(QCoreApplication::applicationVersion()),
        QStringLiteral("About Pelmora Lite"), MessageIcon::None);
}
