// A drag source for the end-to-end suite: a small window that, when pressed,
// drags the file named on its command line (as a file URL) with the X drag
// and drop protocol, as a file manager does. It prints what the drop target
// answered and keeps running until it is ended: the target asks for the
// dragged data only after the drop, so a source that ended at once would
// leave it with nothing.
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QUrl>
#include <cstdio>

namespace {

class DragSource : public QRasterWindow {
public:
    explicit DragSource(const QString& file)
        : m_file(file)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), Qt::darkCyan); }

    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_file)});
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("%s\n", action == Qt::CopyAction ? "dropped" : "not dropped");
        std::fflush(stdout);
    }

private:
    QString m_file;
};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: pelmora-drag-source FILE\n", stderr);
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.setTitle(QStringLiteral("drag source"));
    // Clear of where the editor places its window.
    source.setGeometry(20, 20, 100, 100);
    source.show();
    return QGuiApplication::exec();
}
