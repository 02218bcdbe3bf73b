#pragma once

#include <QCoreApplication>

// Lets the window repaint in the middle of a load or a save. Clicks and keys
// wait until the command has ended, so none can start another handler while
// the canvas and the texture buffer are half done.
inline void yieldToPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
