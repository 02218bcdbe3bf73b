#include "ui/help_texts.h"

#include <QCoreApplication>

void showKeyboardShortcuts(EditorState& state)
{
    QString text = QStringLiteral("Ctrl+N\tNew\n"
                                  "Alt+O, Ctrl+O\tOpen\n"
                                  "Ctrl+S\tSave: the current file, in place\n"
                                  "Alt+S, Ctrl+Shift+S\tSave As: asks for the name\n"
                                  "Alt+C\tCopy Whole Canvas (the form's Copy)\n"
                                  "Alt+P\tPaste as Whole Canvas (the form's Paste)\n"
                                  "Ctrl+C\tCopy the selection (the whole canvas without one)\n"
                                  "Ctrl+X\tCut: copy, then fill with the secondary colour\n"
                                  "Ctrl+V\tPaste as a floating selection\n"
                                  "Del\tfill the selection with the secondary colour\n"
                                  "Ctrl+A, Ctrl+D\tSelect All, Deselect\n"
                                  "Left, Right, Up, Down\tmove the selection or the floating picture by a pixel\n"
                                  "Shift+Left, Shift+Right, Shift+Up, Shift+Down\tthe same by eight pixels\n"
                                  "Return, Enter\tdrop the floating picture into the canvas\n"
                                  "Alt+T\tTransform\n"
                                  "Alt+X, Ctrl+Q\tExit\n"
                                  "Ctrl+Z\tUndo\n"
                                  "Ctrl+Y, Ctrl+Shift+Z\tRedo\n");
    // The tools' keys come from the same table as the Tools menu.
    for (const ToolRow& row : allTools)
        text += QString::fromLatin1(row.key) + QLatin1Char('\t') + QString::fromLatin1(row.caption) + QLatin1Char('\n');
    text += QStringLiteral("Alt+click, Ctrl+click\tpick the pixel's colour with any tool\n"
                           "Shift+click\tFill across corners too\n"
                           "X\tswap the primary and secondary colours\n"
                           "[, ]\ta smaller or larger brush for Draw\n"
                           "Esc\tcancel a shape after its first click, throw a floating picture away or deselect\n"
                           "Alt+F, Alt+E, Alt+V, Alt+R, Alt+L, Alt+H\tthe File, Edit, View, Transform, Tools and Help "
                           "menus\n"
                           "Alt+F, C, then 1 to 8\ta recent file\n"
                           "Alt+V, then 1 to 4\tthe window at 1\u00d7 to 4\u00d7 its size\n"
                           "Ctrl++, Ctrl+=, Ctrl+-\tthe magnifier's zoom in and out (+ and - where it has the focus)\n"
                           "Ctrl+0\tthe whole canvas in the magnifier\n"
                           "Ctrl+'\tthe magnifier's pixel grid\n"
                           "Wheel, Shift+Wheel\tover the magnifier: zoom about the pointer, pan sideways\n"
                           "Middle button, Space+drag\tpan the magnifier; the middle button on the canvas centres it "
                           "there\n"
                           "Ctrl+C in a message\tcopies its title and text");
    state.services.dialogs.message(text, QStringLiteral("Keyboard Shortcuts"), MessageIcon::None);
}

void showAbout(EditorState& state)
{
    state.services.dialogs.message(
        QStringLiteral("Pelmora Lite %1\n\nA paint program for FS textures: 256 x 256 pictures in the "
                       "128 colours of the FS aircraft palette.")
            .arg(QCoreApplication::applicationVersion()),
        QStringLiteral("About Pelmora Lite"), MessageIcon::None);
}
