// What bench/startup-time measures the editor against: the least a Qt
// Widgets program does to put a main window of the same size on the screen.
#include <QApplication>
#include <QMainWindow>
#include <QSize>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The size to show, as WIDTHxHEIGHT (the editor's first window).
    const QStringList size = QApplication::arguments().value(1, QStringLiteral("800x600")).split(QLatin1Char('x'));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(QSize(size.value(0).toInt(), size.value(1).toInt()));
    window.show();
    return QApplication::exec();
}
