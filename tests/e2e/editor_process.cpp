/*
 * Starts the editor binary on the given X display with its own settings folder and data location,
 * then waits for its main window; every later query and input runs xdotool or xclip through that
 * display. Form positions become screen points through formOrigin, which finds the palette chart
 * in a screenshot once, caches the form's offset below the window's top in m_formBelowTop, and
 * adds the window's current place on each call. Input methods send their events and return at
 * once, so callers wait for what they expect. The destructor ends the process with endProcess.
 */
#include "editor_process.h"

#include <QDir>
#include <QFile>
#include <QSet>

#ifndef PELMORA_BINARY
#error "PELMORA_BINARY names the editor under test"
#endif

EditorProcess::EditorProcess(const XDisplay& display, const QString& dataHome, const QStringList& arguments,
                             bool magnifierShown, const QByteArray& settings, const QStringList& runUnder)
    : m_display(display)
{
    // The Pelmora subfolder must exist before the file can be opened; if opening fails, the editor
    // starts with no settings file at all.
    QDir(m_settings.path()).mkpath(QStringLiteral("Pelmora"));
    QFile file(m_settings.filePath(QStringLiteral("Pelmora/Pelmora Lite.conf")));
    if (file.open(QIODevice::WriteOnly))
        file.write((magnifierShown ? "[magnifier]\nshown=true\n" : "[magnifier]\nshown=false\n") + settings);
    file.close();

    // The display's environment comes first; only the two XDG locations are then pointed at this
    // test's folders.
    QProcessEnvironment environment = display.environment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settings.path());
    m_process.setProcessEnvironment(environment);
    // With runUnder {"prog", "-q"} the command becomes prog -q PELMORA_BINARY followed by the
    // editor's arguments.
    if (runUnder.isEmpty())
        m_process.start(QStringLiteral(PELMORA_BINARY), arguments);
    else
        m_process.start(runUnder.constFirst(), runUnder.mid(1) + QStringList {QStringLiteral(PELMORA_BINARY)} + arguments);
    // If the process does not start within 5 s, m_window stays empty, which startEditor reports as
    // a failure.
    if (!m_process.waitForStarted(5000))
        return;
    // The pattern is anchored only at its start, so the first visible window whose title begins
    // with "Pelmora" is taken.
    if (auto window = waitForWindow(QStringLiteral("^Pelmora"))) {
        m_window = *window;
    }
}

EditorProcess::~EditorProcess()
{
    endProcess(m_process);
}

bool EditorProcess::waitForExit(std::chrono::milliseconds timeout)
{
    // A process that has already ended answers true at once, without waiting.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(static_cast<int>(timeout.count()));
}

void EditorProcess::kill()
{
    // Our own child, by its id.
    m_process.kill();
    // Waiting here lets state() read NotRunning once kill returns.
    m_process.waitForFinished(5000);
}

QByteArray EditorProcess::errorOutput()
{
    // Reading consumes the buffered output, so a second call returns only what was written since.
    return m_process.readAllStandardError();
}

QStringList EditorProcess::findWindows(const QString& titlePattern) const
{
    const auto found = m_display.run(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), titlePattern});
    QStringList ids;
    // On a non-zero exit code the list stays empty and the printed output is ignored.
    if (found.exitCode == 0) {
        for (const QByteArray& id : found.output.trimmed().split('\n'))
            if (!id.isEmpty())
                ids.append(QString::fromLatin1(id));
    }
    return ids;
}

std::optional<QString> EditorProcess::findWindow(const QString& titlePattern) const
{
    const QStringList ids = findWindows(titlePattern);
    if (ids.isEmpty())
        return std::nullopt;
    return ids.constFirst();
}

std::optional<QString> EditorProcess::waitForWindow(const QString& titlePattern, std::chrono::milliseconds timeout) const
{
    std::optional<QString> window;
    // findWindow is repeated until it finds a window or the timeout passes; on timeout the result
    // is nullopt.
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
        // The value is the text after the first '='; "WIDTH=640" gives 640.
        const int value = line.mid(line.indexOf('=') + 1).toInt();
        // moveLeft and moveTop keep the size and setWidth and setHeight keep the corner, so the
        // lines may come in any order; if nothing is printed the rect stays null.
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

namespace {

// The palette chart's place on the form, and its first row: sixteen cells of
// ten pixels square, each of one colour.
constexpr QPoint chartOrigin {6120 / 15, 360 / 15};
constexpr int chartColumns = 16;
constexpr int chartCell = 10;

// Whether the first row of the chart starts at this point of the screen: no
// other part of the window has a row of sixteen one-coloured squares in
// more than a few colours.
bool chartRowAt(const QImage& screen, QPoint at)
{
    // The distinct colours of the sixteen cells.
    QSet<QRgb> colours;
    for (int column = 0; column < chartColumns; ++column) {
        const QRect cell(at + QPoint(column * chartCell, 0), QSize(chartCell, chartCell));
        if (!screen.rect().contains(cell))
            return false;
        // Each cell must be one colour throughout, compared with its top-left pixel.
        const QRgb colour = screen.pixel(cell.topLeft());
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (screen.pixel(x, y) != colour)
                    return false;
        colours.insert(colour);
    }
    // More than 8 distinct colours are needed, so a row of plain squares in two background shades
    // does not count.
    return colours.size() > chartColumns / 2;
}

} // namespace

QPoint EditorProcess::formOrigin() const
{
    // The form sits at the left of the window, below the menu bar and the
    // tool bar, whose heights depend on the fonts: its distance from the top
    // is found once, from where the palette chart is drawn, and kept.
    if (!m_formBelowTop) {
        // If this times out, m_formBelowTop stays empty, the next call searches again, and
        // value_or falls back to the window's top-left.
        waitUntil([&] {
            const QImage screen = m_display.screenshot();
            const QRect window = geometry(m_window);
            // Each row of the window is tried from the top at the chart's fixed x offset; the
            // first match wins.
            for (int top = window.top(); top <= window.bottom(); ++top) {
                if (chartRowAt(screen, QPoint(window.left() + chartOrigin.x(), top))) {
                    // The offset is kept relative to the window's top, so a window moved later is
                    // followed through the geometry read below.
                    m_formBelowTop = QPoint(0, top - chartOrigin.y() - window.top());
                    return true;
                }
            }
            return false;
        });
    }
    // Geometry is read again on every call because the window may still be placed after it
    // appears.
    return geometry(m_window).topLeft() + m_formBelowTop.value_or(QPoint());
}

void EditorProcess::click(QPoint onForm, int button) const
{
    const QPoint at = toScreen(onForm);
    m_display.run(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                   QStringLiteral("click"), QString::number(button)});
}

void EditorProcess::drag(QPoint from, QPoint to, int button) const
{
    const QPoint start = toScreen(from);
    const QPoint end = toScreen(to);
    // One xdotool run presses, moves once and releases, with no steps in between.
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
    // Returns once the window has the focus.
    m_display.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void EditorProcess::key(const QString& keys) const
{
    // A 50 ms delay separates the keys of a sequence.
    m_display.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"), keys});
}

void EditorProcess::type(const QString& text) const
{
    m_display.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

QImage EditorProcess::canvas() const
{
    return m_display.screenshot().copy(QRect(toScreen(canvasOrigin), QSize(256, 256)));
}

QString EditorProcess::messageText(const QString& box) const
{
    // The box copies its title, a line feed and its text.
    const QString heading = title(box) + QLatin1Char('\n');
    focus(box);
    key(QStringLiteral("ctrl+c"));
    QString copied;
    waitUntil([&] {
        copied = QString::fromUtf8(m_display.run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                                          QStringLiteral("clipboard")})
                                       .output);
        // Matching the heading keeps older clipboard text from being taken; on timeout whatever
        // was last read is returned.
        return copied.startsWith(heading);
    });
    return copied;
}
