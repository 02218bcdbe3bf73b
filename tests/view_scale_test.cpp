#include "painting_fixture.h"
#include "ui/control_names.h"
#include "ui/tool_icons.h"
#include "ui/view_scale.h"
#include "tools/text_tool.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <sstream>

// These tests also run at a display scale of 2 (tests/CMakeLists.txt): each
// view pixel is then 2 x 2 pixels of the screen.

namespace {

class ViewScaleTest : public PaintingTest {
protected:
    // Presses and moves at a point of a picture given to the fraction of a
    // pixel, as a display scale delivers them.
    void send(const QString& picture, QEvent::Type type, QPointF at, Qt::MouseButton button,
              Qt::MouseButtons held)
    {
        QWidget* widget = control(picture);
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    void clickAt(const QString& picture, QPointF at)
    {
        send(picture, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(picture, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void dragOver(const QString& picture, QPointF at)
    {
        send(picture, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    }

    // A canvas in which every pixel differs from each of its neighbours.
    void paintChequeredPalette()
    {
        QImage picture(canvasSize, canvasSize, QImage::Format_RGB32);
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                picture.setPixel(x, y, entry((x * 3 + y * 7) % 120) | 0xFF000000u);
        state().document.canvas.setBackground(picture);
        window->refresh();
    }

    // The first screen pixel of a grab of part of the canvas that is not the
    // colour of the canvas pixel it lies in, or an empty text.
    std::string firstWrongPixel(QRect part, int scale)
    {
        QWidget* canvas = control(controls::canvas);
        const QImage shown = canvas->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = shown.devicePixelRatio();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // The view pixel this screen pixel shows, and its canvas pixel.
                const QPoint view = part.topLeft() + QPoint(int(x / ratio), int(y / ratio));
                const QPoint pixel(view.x() / scale, view.y() / scale);
                const Colour expected = canvasPixel(pixel.x(), pixel.y());
                if (static_cast<Colour>(shown.pixel(x, y) & 0xFFFFFF) != expected) {
                    std::ostringstream out;
                    out << "screen pixel " << x << "," << y << " of the grab at " << part.x() << "," << part.y()
                        << " shows " << std::hex << (shown.pixel(x, y) & 0xFFFFFF) << ", canvas pixel "
                        << std::dec << pixel.x() << "," << pixel.y() << " is " << std::hex << expected;
                    return out.str();
                }
            }
        }
        return {};
    }
};

} // namespace

TEST_F(ViewScaleTest, APressOnAPixelsSquarePaintsThatPixelAtEveryScale)
{
    window->show();
    const QPoint pixels[] = {{0, 0}, {255, 255}, {255, 0}, {17, 200}, {128, 3}};
    for (int scale = 1; scale <= largestViewScale; ++scale) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        chooseViewScale(scale);
        EXPECT_EQ(control(controls::canvas)->size(), QSize(256, 256) * scale);
        // Picked on the chart, whose units are not pixels.
        pick(scale * 10);
        EXPECT_EQ(state().tool.primaryColour, entry(scale * 10));
        for (const QPoint pixel : pixels) {
            // The centre, and the first and last points of the square.
            const QPointF centre = (QPointF(pixel) + QPointF(0.5, 0.5)) * scale;
            const QPointF first = QPointF(pixel) * scale;
            const QPointF last = first + QPointF(scale - 0.01, scale - 0.01);
            for (const QPointF at : {centre, first, last}) {
                const auto expectPainted = [&](const char* how) {
                    EXPECT_EQ(canvasColours(), (std::set<Colour> {classicWhite, entry(scale * 10)}))
                        << how << " at " << at.x() << "," << at.y();
                    EXPECT_EQ(canvasPixel(pixel.x(), pixel.y()), entry(scale * 10))
                        << how << " at " << at.x() << "," << at.y();
                    state().document.canvas.clear();
                };
                // A filled box from a corner to the same corner is that pixel.
                click(controls::fillBoxButton);
                clickAt(controls::canvas, at);
                clickAt(controls::canvas, at);
                expectPainted("a click");
                click(controls::drawButton);
                dragOver(controls::canvas, at);
                expectPainted("a drag");
            }
        }
        // The readout names the pixel under the pointer.
        state().document.canvas.setPixel(188, 100, entry(116));
        move(controls::canvas, QPoint(188, 100) * scale + QPoint(scale - 1, 0));
        EXPECT_EQ(labelText(controls::readout), QStringLiteral("X:  188\nY:  100\nColour:  116"));
        state().document.canvas.clear();
    }
}

TEST_F(ViewScaleTest, TheCanvasShowsEachPixelAsASquareOfItsExactColour)
{
    window->show();
    closeMagnifier();
    paintChequeredPalette();
    for (const int scale : {3, 2, 4, 1}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        chooseViewScale(scale);
        EXPECT_EQ(firstWrongPixel(QRect(0, 0, 256 * scale, 256 * scale), scale), "");
        // Repaints of parts that cut through squares, the last squares among them.
        EXPECT_EQ(firstWrongPixel(QRect(4, 5, 7, 8), scale), "");
        EXPECT_EQ(firstWrongPixel(QRect(256 * scale - 5, 256 * scale - 4, 5, 4), scale), "");
    }
}

TEST_F(ViewScaleTest, TheFormItsControlsAndTheirFontsScaleWithTheView)
{
    window->show();
    QWidget* form = window->centralWidget();
    QList<std::pair<QWidget*, QRect>> laidOut;
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        laidOut.append({control, control->geometry()});
    ASSERT_GT(laidOut.size(), 25);
    auto* readout = control<QLabel>(controls::readout);
    auto* fileMenu = control<QMenu>(QStringLiteral("fileMenu"));
    const int menuFont = QFontInfo(fileMenu->font()).pixelSize();
    for (const int scale : {2, 4, 3, 1}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        chooseViewScale(scale);
        EXPECT_EQ(form->size(), QSize(577, 345) * scale);
        for (const auto& [control, geometry] : laidOut) {
            EXPECT_EQ(control->geometry(), QRect(geometry.topLeft() * scale, geometry.size() * scale))
                << control->objectName().toStdString();
        }
        EXPECT_EQ(control(controls::openButton)->font().pixelSize(), 11 * scale);
        EXPECT_EQ(readout->font().pixelSize(), 9 * scale);
        EXPECT_EQ(QFontInfo(fileMenu->font()).pixelSize(), menuFont * scale);
        EXPECT_TRUE(control<QAction>(QStringLiteral("viewScale%1").arg(scale))->isChecked());
        // The tool bar's icons grow too, to twice their size, each drawn at its
        // size in the screen's pixels, not blurred up.
        const int iconScale = std::min(scale, 2);
        const QSize iconSize = QSize(toolPicturePixels, toolPicturePixels) * iconScale;
        EXPECT_EQ(control<QToolBar>(QStringLiteral("toolBar"))->iconSize(), iconSize);
        const int ratio = static_cast<int>(window->devicePixelRatioF());
        for (const ToolRow& row : allTools) {
            const QIcon icon = control<QAction>(QStringLiteral("tool-") + QString::fromLatin1(row.icon))->icon();
            QImage shown = icon.pixmap(iconSize, ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            shown.setDevicePixelRatio(1);
            EXPECT_EQ(shown, toolPicture(row.tool, iconScale * ratio)) << row.name << " at a pixel ratio of " << ratio;
        }
        // The form is held to its size; the window holds it whole.
        EXPECT_EQ(form->minimumSize(), form->maximumSize());
        EXPECT_GE(window->width(), form->width());
    }
}

TEST_F(ViewScaleTest, TheScaleIsRememberedForTheNextRun)
{
    chooseViewScale(3);
    window = std::make_unique<MainWindow>(dialogs);
    ASSERT_TRUE(window->start(QString()));
    EXPECT_EQ(control(controls::canvas)->size(), QSize(768, 768));
    EXPECT_TRUE(control<QAction>(QStringLiteral("viewScale3"))->isChecked());
    EXPECT_FALSE(control<QAction>(QStringLiteral("viewScale1"))->isChecked());

    // A setting no menu item offers starts at the laid-out size.
    for (const QVariant& damaged : {QVariant(5), QVariant(0), QVariant(QStringLiteral("large"))}) {
        QSettings().setValue(QStringLiteral("view/scale"), damaged);
        window = std::make_unique<MainWindow>(dialogs);
        ASSERT_TRUE(window->start(QString()));
        EXPECT_EQ(control(controls::canvas)->size(), QSize(256, 256)) << damaged.toString().toStdString();
        EXPECT_TRUE(control<QAction>(QStringLiteral("viewScale1"))->isChecked());
    }
}

// The window opens on a screen of 2560 x 1600 (tests/offscreen_screens.json),
// where it is laid out; at 4x it no longer fits there and moves up and left.
TEST_F(ViewScaleTest, AScaledWindowMovesOnlyAsFarAsKeepsItOnScreen)
{
    QApplication::processEvents();
    const QRect available = window->screen()->availableGeometry();
    for (const int scale : {2, 1, 4, 1}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const QPoint before = window->frameGeometry().topLeft();
        chooseViewScale(scale);
        const QRect frame = window->frameGeometry();
        EXPECT_EQ(frame.topLeft(), framePosition(before, frame.size(), available));
        EXPECT_TRUE(available.contains(frame.topLeft()));
    }
}

// A larger scale takes its room from the screen, not from the magnifier: the
// window is sized as it first opens, at the new scale, so it grows and
// shrinks with the form, and the magnifier beside it keeps its width while
// the screen (2560 x 1600) holds the window. The status bar's text grows with
// the rest, and its height is the scale's before the window is fitted, not
// only once it is next laid out.
TEST_F(ViewScaleTest, AScaleSizesTheWindowAsItFirstOpens)
{
    QApplication::processEvents();
    auto* dock = control<QDockWidget>(QStringLiteral("magnifierDock"));
    ASSERT_TRUE(dock->isVisible());
    const int magnifierWidth = dock->width();
    const QSize laidOut = window->size();
    const int formWidth = window->centralWidget()->width();
    const int statusTextSize = window->statusBar()->font().pixelSize();
    for (const int scale : {2, 1, 2, 3, 1}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        chooseViewScale(scale);
        const int statusHeight = window->statusBar()->sizeHint().height();
        QApplication::processEvents();
        EXPECT_EQ(window->statusBar()->font().pixelSize(), statusTextSize * scale);
        EXPECT_EQ(window->statusBar()->sizeHint().height(), statusHeight);
        EXPECT_EQ(dock->width(), magnifierWidth);
        EXPECT_EQ(window->width(), laidOut.width() + (scale - 1) * formWidth);
    }
    EXPECT_EQ(window->size(), laidOut);
}

TEST_F(ViewScaleTest, TheTextPreviewSitsAtTheScaledTextPosition)
{
    window->show();
    auto* preview = control<QLabel>(controls::textPreview);
    click(controls::textButton);
    clickCanvas(30, 40);
    const QSize laidOutSize = preview->size();
    chooseViewScale(3);
    const int overhang = preview->margin();
    EXPECT_EQ(preview->pos(), QPoint(90, 120) - QPoint(overhang, overhang));
    EXPECT_EQ(preview->size(), laidOutSize * 3);
}

// At every scale the preview is the stamp's own pixels, magnified: the
// canvas looks the same before and after the text is stamped.
TEST_F(ViewScaleTest, TheTextPreviewShowsExactlyThePixelsTheStampPaints)
{
    window->show();
    // The outline of the magnified area is drawn over the canvas and under
    // the pending text: with the magnifier beside the form it would cross
    // the text at one scale or another.
    closeMagnifier();
    auto* entry = control<QPlainTextEdit>(controls::textEntry);
    QWidget* canvas = control(controls::canvas);
    QFont chosen(QStringLiteral("DejaVu Serif"), 14);
    chosen.setItalic(true);
    applyFont(state(), chosen);
    for (const int scale : {1, 2, 3, 4}) {
        chooseViewScale(scale);
        state().document.canvas.clear();
        click(controls::textButton);
        clickCanvas(30, 40);
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("Wg&1"));
        const QImage previewed = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        clickCanvas(30, 40); // stamps
        ASSERT_FALSE(control(controls::textPreview)->isVisible()) << scale;
        const QImage stamped = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < stamped.height(); ++y)
            for (int x = 0; x < stamped.width(); ++x)
                differing += previewed.pixel(x, y) != stamped.pixel(x, y);
        EXPECT_EQ(differing, 0) << "screen pixels that differ at " << scale << "x";
    }
}

TEST_F(ViewScaleTest, TheFontDialogScalesWithTheView)
{
    window->show();
    chooseViewScale(2);
    click(controls::fontButton);
    auto* dialog = control(QStringLiteral("Form3"));
    EXPECT_EQ(dialog->size(), QSize(252, 161) * 2);
    EXPECT_EQ(control(fontControls::sizes)->geometry(), QRect(QPoint(136, 16) * 2, QSize(41, 134) * 2));
    EXPECT_EQ(control(fontControls::underline)->font().pixelSize(), 18);
}

// The window tests' screens (tests/offscreen_screens.json), largest first,
// each with the largest scale whose window, magnifier beside the form, it
// holds: the window is 1230 x 760 at 2x and 1817 x 1118 at 3x, frame aside.
TEST_F(ViewScaleTest, OnlyTheScalesWhoseWindowFitsItsScreenAreOffered)
{
    const struct {
        const char* screen;
        int largest;
        bool keepsSize;
    } screens[] = {
        {"big", 4, true}, // 2560 x 1600
        {"hd", 2, false}, // 1920 x 1080: 3x is too high
        {"square", 2, false}, // 1280 x 1024: 3x is too wide, and so is the window at 2x on hd
        {"laptop", 1, false}, // 1366 x 768: 2x is too high
        {"big", 4, true}, // back again: every scale offered, and nothing changed for the user
    };
    QApplication::processEvents();
    chooseViewScale(4);
    int shown = 4;
    for (const auto& step : screens) {
        // Named copies: clang does not let a lambda capture a structured binding.
        const char* const name = step.screen;
        const int largest = step.largest;
        const bool keepsSize = step.keepsSize;
        SCOPED_TRACE(name);
        const QSize before = window->size();
        QScreen* screen = nullptr;
        for (QScreen* each : QGuiApplication::screens())
            if (each->name() == QLatin1String(name))
                screen = each;
        ASSERT_NE(screen, nullptr);
        const QRect available = screen->availableGeometry();
        // Dragged to its top-left corner by the title bar; the window then
        // takes the screen's measure and moves wholly onto it.
        window->move(available.topLeft());
        const auto largestOffered = [this] {
            int offered = 0;
            for (int scale = 1; scale <= largestViewScale; ++scale) {
                if (control<QAction>(QStringLiteral("viewScale%1").arg(scale))->isEnabled())
                    offered = scale;
            }
            return offered;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return window->windowHandle()->screen() == screen && largestOffered() == largest
                && available.contains(window->frameGeometry());
        })) << "frame " << window->frameGeometry().width() << "x" << window->frameGeometry().height();

        if (keepsSize) {
            EXPECT_EQ(window->size(), before);
        }
        shown = std::min(shown, largest);
        EXPECT_EQ(state().view.scale, shown);
        EXPECT_TRUE(control<QAction>(QStringLiteral("viewScale%1").arg(shown))->isChecked());
        const QString room = QStringLiteral("%1 \u00d7 %2").arg(available.width()).arg(available.height());
        for (int scale = 1; scale <= largestViewScale; ++scale) {
            auto* item = control<QAction>(QStringLiteral("viewScale%1").arg(scale));
            EXPECT_EQ(item->isEnabled(), scale <= largest) << scale;
            // A scale not offered says why.
            EXPECT_EQ(item->toolTip().contains(room), scale > largest) << item->toolTip().toStdString();
        }
        // A scale not offered cannot be chosen; the largest offered can, and
        // its window fits.
        if (largest < largestViewScale) {
            chooseViewScale(largest + 1);
            EXPECT_EQ(state().view.scale, shown);
        }
        chooseViewScale(largest);
        EXPECT_TRUE(available.contains(window->frameGeometry()));
        chooseViewScale(shown);
    }
}
