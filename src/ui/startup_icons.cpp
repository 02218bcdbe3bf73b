#include "ui/startup_icons.h"

#include "ui/tool_icons.h"

#include <QPixmap>
#include <QString>
#include <algorithm>
#include <iterator>

namespace {

// The sizes a window manager shows a window's icon at, from a title bar to a
// task switcher on a doubled screen. The launcher's 256-pixel picture stays
// with the launcher: every window sends its icon to the display as it is
// first shown, and that one picture would cost more than all the others.
constexpr int windowIconSizes[] = {16, 22, 24, 32, 48, 64, 128};

QImage windowIconPicture(int size)
{
    // The first picture read by name has Qt load every image plugin, to ask
    // each whether the file is theirs, even with the format given. Read here
    // first, the pictures spare the window's thread that work: its menu bar
    // reads its own icons the same way as it is made.
    QImage picture(QStringLiteral(":/icons/%1.png").arg(size), "PNG");
    // The form a pixmap keeps, so that making one converts nothing.
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

} // namespace

StartupIcons::StartupIcons()
{
    // The icons are compiled into a static library which nothing else refers
    // to: named here, they are linked into every program that shows a window.
    Q_INIT_RESOURCE(resources);
    m_making = std::async(std::launch::async, [] {
        Pictures made;
        // The tools' first: the menus ask for them before the window is shown.
        std::transform(allTools.begin(), allTools.end(), made.tools.begin(),
                       [](const ToolRow& row) { return toolPicture(row.tool); });
        std::transform(std::begin(windowIconSizes), std::end(windowIconSizes), std::back_inserter(made.window),
                       windowIconPicture);
        return made;
    });
}

const StartupIcons::Pictures& StartupIcons::pictures()
{
    if (m_making.valid())
        m_pictures = m_making.get();
    return m_pictures;
}

QIcon StartupIcons::windowIcon()
{
    QIcon icon;
    for (const QImage& picture : pictures().window)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

QIcon StartupIcons::toolIcon(Tool tool)
{
    const auto row = std::find_if(allTools.begin(), allTools.end(),
                                  [tool](const ToolRow& each) { return each.tool == tool; });
    return QIcon(QPixmap::fromImage(pictures().tools[static_cast<std::size_t>(row - allTools.begin())]));
}
