#include "editor_process.h"

#include <QThread>

#ifndef PELMORA_BINARY
#error "PELMORA_BINARY names the editor under test"
#endif

EditorProcess::EditorProcess(const XDisplay& display, const QString& dataHome, const QStringList& arguments)
    : m_display(display)
{
    QProcessEnvironment environment = display.environment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    m_process.setProcessEnvironment(environment);
    m_process.start(QStringLiteral(PELMORA_BINARY), arguments);
    if (!m_process.waitForStarted(5000))
        return;
    if (auto window = waitForWindow(QStringLiteral("^Pelmora")))
        m_window = *window;
    if (m_window.isEmpty())
        return;
    const QRect frame = geometry(m_window);
    m_origin = frame.topLeft();
    // The menu bar sits above the form, which fills the rest of the window.
    m_origin.ry() += frame.height() - formHeight;
}

EditorProcess::~EditorProcess()
{
    endProcess(m_process);
}

bool EditorProcess::waitForExit(std::chrono::milliseconds timeout)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(static_cast<int>(timeout.count()));
}

void EditorProcess::kill()
{
    // Our own child, by its id.
    m_process.kill();
    m_process.waitForFinished(5000);
}

QByteArray EditorProcess::errorOutput()
{
    return m_process.readAllStandardError();
}

std::optional<QString> EditorProcess::findWindow(const QString& titlePattern) const
{
    const auto found = m_display.run(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), titlePattern});
    const QList<QByteArray> ids = found.output.trimmed().split('\n');
    if (found.exitCode != 0 || ids.constFirst().isEmpty())
        return std::nullopt;
    return QString::fromLatin1(ids.constFirst());
}

std::optional<QString> EditorProcess::waitForWindow(const QString& titlePattern, std::chrono::milliseconds timeout) const
{
    std::optional<QString> window;
    waitUntil([&] { return (window = findWindow(titlePattern)).has_value(); }, timeout);
    return window;
}

QString EditorProcess::title(const QString& window) const
{
    return QString::fromUtf8(
        m_display.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}).output.trimmed());
}

QRect EditorProcess::geometry(const QString& window) const
{
    const QByteArray shell = m_display.run(QStringLiteral("xdotool"),
                                           {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
                                 .output;
    QRect rect;
    for (const QByteArray& line : shell.split('\n')) {
        const int value = line.mid(line.indexOf('=') + 1).toInt();
        if (line.startsWith("X="))
            rect.moveLeft(value);
        else if (line.startsWith("Y="))
            rect.moveTop(value);
        else if (line.startsWith("WIDTH="))
            rect.setWidth(value);
        else if (line.startsWith("HEIGHT="))
            rect.setHeight(value);
    }
    return rect;
}

QPoint EditorProcess::toScreen(QPoint client) const
{
    return m_origin + client;
}

void EditorProcess::click(QPoint client, int button) const
{
    const QPoint at = toScreen(client);
    m_display.run(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                   QStringLiteral("click"), QString::number(button)});
    QThread::msleep(150);
}

void EditorProcess::drag(QPoint from, QPoint to, int button) const
{
    const QPoint start = toScreen(from);
    const QPoint end = toScreen(to);
    m_display.run(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(start.x()), QString::number(start.y()),
                   QStringLiteral("mousedown"), QString::number(button), QStringLiteral("mousemove"),
                   QString::number(end.x()), QString::number(end.y()), QStringLiteral("mouseup"),
                   QString::number(button)});
}

void EditorProcess::close(const QString& window) const
{
    m_display.requestClose(window.toULong());
}

void EditorProcess::focus(const QString& window) const
{
    m_display.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QThread::msleep(100);
}

void EditorProcess::key(const QString& keys) const
{
    m_display.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"), keys});
    QThread::msleep(150);
}

void EditorProcess::type(const QString& text) const
{
    m_display.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    QThread::msleep(150);
}

QImage EditorProcess::canvas() const
{
    return m_display.screenshot().copy(QRect(toScreen(canvasOrigin), QSize(256, 256)));
}

QString EditorProcess::messageText(const QString& box) const
{
    focus(box);
    key(QStringLiteral("ctrl+c"));
    return QString::fromUtf8(m_display.run(QStringLiteral("xclip"),
                                           {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")})
                                 .output);
}
