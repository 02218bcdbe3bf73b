/*
 * Turns a drop on the window into one of two actions: opening the first local file it carries, or
 * pasting its picture data. readDrop copies what is needed out of the QMimeData while the drag
 * still holds it. dropCommand acts on that copy alone, and only a file goes through settling
 * unsaved work first.
 */
#include "files/drop_command.h"

#include "core/document_step.h"
#include "files/open_command.h"
#include "files/unsaved_work.h"
#include "files/pasted_picture.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>

namespace {

std::optional<QString> droppedFile(const QMimeData& dropped)
{
    // Only the first local file counts; remote URLs are passed over, so a drop of web links alone
    // is judged by its picture data.
    for (const QUrl& url : dropped.urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return std::nullopt;
}

bool offersPicture(const QMimeData& offered)
{
    // Besides Qt's own image test, any format named image/ is accepted.
    if (offered.hasImage())
        return true;
    const QStringList formats = offered.formats();
    return std::any_of(formats.begin(), formats.end(),
                       [](const QString& format) { return format.startsWith(QLatin1String("image/")); });
}

} // namespace

bool dropAccepted(const QMimeData& offered)
{
    return droppedFile(offered).has_value() || offersPicture(offered);
}

Drop readDrop(const QMimeData& dropped)
{
    if (std::optional<QString> file = droppedFile(dropped))
        return {std::move(file), {}};
    // With no local file, the picture is read from the same data; its errors go to pastePicture in
    // the Drop.
    return {std::nullopt, pastedPicture(dropped)};
}

void dropCommand(EditorState& state, const Drop& drop)
{
    if (drop.file) {
        // Opening a dropped file replaces the document, as Open does.
        if (settleUnsavedWork(state))
            openFile(state, *drop.file);
        return;
    }
    // The drop becomes one history step named Drop only when pastePicture returns true.
    if (pastePicture(state, drop.picture, QStringLiteral("Drop"), QStringLiteral("The dropped picture cannot be used")))
        commitStep(state.document, QStringLiteral("Drop"));
}
