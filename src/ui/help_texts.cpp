/*
 * Builds the keyboard shortcut list and the About message, and shows both through the dialogs
 * service in the editor state. The list has three parts in this order: fixed editing keys, then
 * one row per tool from allTools, then the mouse and remaining keys.
 */
#include "ui/help_texts.h"

#include <QCoreApplication>

namespace {

KeyHelp line(const char* keys, const char* does)
{
    // Both strings are read as UTF-8, so a caption can hold characters beyond ASCII, such as the
    // multiplication sign.
    return {QString::fromUtf8(keys), QString::fromUtf8(does)};
}

} // namespace

std::vector<KeyHelp> keyboardShortcuts()
{
    // Each row pairs its keys, comma-separated where there are several, with what they do.
    std::vector<KeyHelp> keys = {
        line("Ctrl+N", "New"),
        line("Alt+O, Ctrl+O", "Open"),
        line("Ctrl+S", "Save: the current file, in place"),
        line("Alt+S, Ctrl+Shift+S", "Save As: asks for the name"),
        line("Alt+C", "Copy Whole Canvas (the form's Copy)"),
        line("Alt+P", "Paste as Whole Canvas (the form's Paste)"),
        line("Ctrl+C", "Copy the selection (the whole canvas without one)"),
        line("Ctrl+X", "Cut: copy, then fill with the secondary colour"),
        line("Ctrl+V", "Paste as a floating selection"),
        line("Ctrl+Shift+V", "Paste in Place: where the picture was copied from"),
        line("Del", "fill the selection with the secondary colour"),
        line("Ctrl+A, Ctrl+D", "Select All, Deselect"),
        line("Left, Right, Up, Down", "move the selection or the floating picture by a pixel"),
        line("Shift+Left, Shift+Right, Shift+Up, Shift+Down", "the same by eight pixels"),
        line("Return, Enter", "drop the floating picture into the canvas"),
        line("Alt+T", "Transform"),
        line("Alt+X, Ctrl+Q", "Exit"),
        line("Ctrl+Z", "Undo"),
        line("Ctrl+Y, Ctrl+Shift+Z", "Redo"),
    };
    // The tools' keys come from the same table as the Tools menu.
    for (const ToolRow& row : allTools)
        keys.push_back(line(row.key, row.caption));
    // Appended after the tool rows, keeping the listed order.
    keys.insert(keys.end(), {
        line("Alt+click, Ctrl+click",
             "pick the pixel's colour with any tool (only Alt+click with Select or over a floating picture)"),
        line("Shift+click", "Fill across corners too"),
        line("X", "swap the primary and secondary colours"),
        line("[, ]", "a smaller or larger brush for Draw"),
        line("Esc", "cancel a shape after its first click, throw a floating picture away or deselect"),
        line("Alt+F, Alt+E, Alt+V, Alt+R, Alt+L, Alt+H", "the File, Edit, View, Transform, Tools and Help menus"),
        line("Alt+F, C, then 1 to 8", "a recent file"),
        line("Alt+V, then 1 to 4", "the window at 1\u00d7 to 4\u00d7 its size"),
        line("+, =, -, Ctrl++, Ctrl+=, Ctrl+-", "the magnifier's zoom in and out (+ and - type in the Text box)"),
        line("Ctrl+0", "the whole canvas in the magnifier"),
        line("Ctrl+'", "the magnifier's pixel grid"),
        line("Wheel, Shift+Wheel", "over the magnifier: zoom about the pointer, pan sideways"),
        line("Middle button, Space+drag", "pan the magnifier; the middle button on the canvas centres it there"),
        line("Ctrl+C in a message", "copies its title and text"),
    });
    return keys;
}

void showKeyboardShortcuts(EditorState& state)
{
    // The dialog gets the title and the whole list.
    state.services.dialogs.showKeys(QStringLiteral("Keyboard Shortcuts"), keyboardShortcuts());
}

void showAbout(EditorState& state)
{
    // The version shown is the application's own, as nameApplication set it; the message has no
    // icon.
    state.services.dialogs.message(
        QStringLiteral("Pelmora Lite %1\n\nA paint program for FS textures: 256 x 256 pictures in the "
                       "128 colours of the FS aircraft palette.")
            .arg(QCoreApplication::applicationVersion()),
        QStringLiteral("About Pelmora Lite"), MessageIcon::None);
}
