// What bench/startup-time measures the editor against: the least a Qt
// Widgets program does to put a main window of the same size on the screen
// and, with "text-box", the same holding one empty text box, as the editor's
// form does, whose text is laid out before the window can appear.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSize>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The size to show, as WIDTHxHEIGHT (the editor's first window).
    const QStringList arguments = QApplication::arguments();
    const QStringList size = arguments.value(1, QStringLiteral("800x600")).split(QLatin1Char('x'));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(QSize(size.value(0).toInt(), size.value(1).toInt()));
    if (arguments.value(2) == QStringLiteral("text-box"))
        (new QPlainTextEdit(&window))->setGeometry(280, 264, 113, 41);
    window.show();
    return QApplication::exec();
}
