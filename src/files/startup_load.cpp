#include "files/startup_load.h"

#include "files/open_command.h"
#include "files/picture_formats.h"
#include "files/recent_files.h"
#include "files/texture_load.h"

#include <QFileInfo>

namespace {

void listNotOpened(EditorState& state, const QStringList& notOpened)
{
    if (notOpened.isEmpty())
        return;
    state.services.dialogs.message(QStringLiteral("Pelmora Lite opens one file at a time: %1 is open.  Not opened: %2")
                                       .arg(QFileInfo(state.document.currentPath).fileName(),
                                            notOpened.join(QStringLiteral(", "))),
                                   QStringLiteral("Open"), MessageIcon::None);
}

} // namespace

bool startupLoad(EditorState& state, const QString& commandLine, const QStringList& notOpened)
{
    // A picture (Open With from the file manager) comes in as Open brings
    // it; a texture opened from the file manager is one the user opened.
    bool loaded = false;
    if (isPictureName(commandLine)) {
        loaded = openFile(state, QFileInfo(commandLine).absoluteFilePath());
    } else {
        loaded = loadTexture(state, commandLine, LoadCommand::StartUp);
        if (loaded)
            rememberRecentFile(state, state.document.currentPath);
    }
    if (loaded)
        listNotOpened(state, notOpened);
    return loaded;
}
