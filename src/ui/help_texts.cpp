#include "ui/help_texts.h"

#include <QCoreApplication>

void showKeyboardShortcuts(EditorState& state)
{
    state.services.dialogs.message(
        QStringLiteral(
            "Alt+O, Ctrl+O\tOpen\n"
            "Alt+S, Ctrl+S\tSave\n"
            "Ctrl+Shift+S\tSave As: Save, which always asks for the name\n"
            "Alt+C\tCopy\n"
            "Alt+P\tPaste\n"
            "Alt+T\tTransform\n"
            "Alt+X, Ctrl+Q\tExit\n"
            "Ctrl+Z\tUndo\n"
            "Ctrl+Y, Ctrl+Shift+Z\tRedo\n"
            "Alt+F, Alt+E, Alt+V, Alt+R, Alt+H\tthe File, Edit, View, Transform and Help menus\n"
            "Alt+F, C, then 1 to 8\ta recent file\n"
            "Alt+V, then 1 to 4\tthe window at 1\u00d7 to 4\u00d7 its size\n"
            "Ctrl++, Ctrl+=, Ctrl+-\tthe magnifier's zoom in and out (+ and - where it has the focus)\n"
            "Ctrl+0\tthe whole canvas in the magnifier\n"
            "Ctrl+'\tthe magnifier's pixel grid\n"
            "Wheel, Shift+Wheel\tover the magnifier: zoom about the pointer, pan sideways\n"
            "Middle button, Space+drag\tpan the magnifier; the middle button on the canvas centres it there\n"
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
