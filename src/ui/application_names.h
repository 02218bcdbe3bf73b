#pragma once

#include <QString>

// The names the program goes by: where its settings (the view's scale, the
// recent files, the last folder, Dither Pictures) are kept,
// ~/.config/Pelmora/Pelmora Lite.conf, and the desktop entry its windows
// belong to, whose icon they share. Called before the application object is
// made.
void nameApplication(const QString& version);
