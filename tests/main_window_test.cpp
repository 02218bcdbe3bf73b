/*
 * Tests of the main window: where each control sits and what it shows, the state the window opens
 * in, the icon the window and its font dialog carry, what Exit and closing the window ask, and how
 * much of the canvas one click repaints. Each test finds controls by their names from
 * control_names.h through control(), drives them with click() or press(), and checks the dialogs
 * record. That record feeds scripted answers to questions and logs each message and file dialog
 * shown.
 */
#include "ui/control_names.h"
#include "window_fixture.h"

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>

TEST_F(WindowTest, ControlsSitWhereTheLayoutPutsThem)
{
    // Each row gives a control's name, the caption it must show and its rectangle in twips. The
    // loop turns the twips into pixels before comparing.
    const struct {
        QString name;
        const char* caption; // nullptr for pictures and labels checked elsewhere
        QRect twips;
    } layout[] = {
        { controls::canvas, nullptr, { 120, 240, 3840, 3840 } },
        { controls::progressStrip, nullptr, { 120, 4680, 3975, 375 } },
        { controls::paletteChart, nullptr, { 6120, 360, 2415, 1215 } },
        { controls::swatch, nullptr, { 5160, 120, 855, 855 } },
        { controls::zoomView, nullptr, { 6120, 2160, 2415, 2415 } },
        { controls::readout, "Coords", { 4200, 120, 855, 855 } },
        { controls::paletteCaption, "FS Palette:", { 6120, 120, 975, 255 } },
        { controls::textCaption, "Text:", { 4200, 3720, 615, 255 } },
        { controls::textEntry, nullptr, { 4200, 3960, 1695, 615 } },
        { controls::openButton, "&Open", { 120, 4200, 855, 375 } },
        { controls::saveButton, "&Save", { 1080, 4200, 855, 375 } },
        { controls::copyButton, "&Copy", { 2280, 4200, 855, 375 } },
        { controls::pasteButton, "&Paste", { 3240, 4200, 855, 375 } },
        { controls::textButton, "Text", { 4200, 1080, 855, 375 } },
        { controls::fontButton, "Font...", { 5040, 1080, 855, 375 } },
        { controls::drawButton, "Draw", { 4200, 1440, 855, 375 } },
        { controls::gradientButton, "Gradient", { 5040, 1440, 855, 375 } },
        { controls::lineButton, "Line", { 4200, 1800, 855, 375 } },
        { controls::changeButton, "Change", { 5040, 1800, 855, 375 } },
        { controls::circleButton, "Circle", { 4200, 2160, 855, 375 } },
        { controls::zoomButton, "Zoom", { 5040, 2160, 855, 375 } },
        { controls::fillCircleButton, "Fill Circle", { 4200, 2520, 855, 375 } },
        { controls::transformButton, "&Transform", { 5040, 2520, 855, 375 } },
        { controls::boxButton, "Box", { 4200, 2880, 855, 375 } },
        { controls::revertButton, "Revert", { 5040, 2880, 855, 375 } },
        { controls::fillBoxButton, "Fill Box", { 4200, 3240, 855, 375 } },
        { controls::exitButton, "E&xit", { 5040, 3240, 855, 375 } },
    };
    for (const auto& [name, caption, twips] : layout) {
        QWidget* widget = control(name);
        // A missing control stops the test here, before geometry() is called through a null
        // pointer.
        ASSERT_NE(widget, nullptr);
        // Integer division by 15 turns twips into pixels, so the canvas's 3840-twip side becomes
        // 256 pixels and its 120-twip left edge becomes 8.
        const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
        EXPECT_EQ(widget->geometry(), pixels) << name.toStdString();
        // The whole control must lie inside the window's rectangle, so no part of it is cut off.
        EXPECT_TRUE(window->rect().contains(widget->geometry())) << name.toStdString();
        // Rows without a caption get only the geometry checks above.
        if (!caption)
            continue;
        // Buttons and labels both hold their caption as text(), so the widget is cast to whichever
        // of the two it is.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromLatin1(caption)) << name.toStdString();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromLatin1(caption)) << name.toStdString();
        }
    }
    // The zoom caption is checked only by its position, 6120 / 15 = 408 and 1800 / 15 = 120, and
    // by its text.
    EXPECT_EQ(control(controls::zoomCaption)->pos(), QPoint(6120 / 15, 1800 / 15));
    EXPECT_EQ(control<QLabel>(controls::zoomCaption)->text(), QStringLiteral("Zoomed area:"));
    // The palette strip and text preview only need to exist.
    EXPECT_NE(control(controls::paletteStrip), nullptr);
    EXPECT_NE(control(controls::textPreview), nullptr);
}

TEST_F(WindowTest, StartsEmptyWhiteWithBlackSwatchAndDrawTool)
{
    EXPECT_EQ(caption(), QStringLiteral("Pelmora Lite"));
    // The form keeps its laid-out size at the top-left; the window grows
    // beside it for the magnifier.
    EXPECT_EQ(window->centralWidget()->minimumSize(), window->centralWidget()->maximumSize());
    EXPECT_EQ(window->centralWidget()->x(), 0);
    EXPECT_LT(window->minimumWidth(), window->maximumWidth());
    // The window offers neither a minimise nor a maximise button.
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(toolName(state().tool.drawTool), QStringLiteral("Draw"));
    EXPECT_EQ(state().tool.primaryColour, classicBlack);
    EXPECT_EQ(state().tool.secondaryColour, classicWhite);
    // ASSERT stops at the first non-white pixel, so a wrong canvas reports one failure instead of
    // thousands.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(canvasPixel(x, y), classicWhite);
    // The masked value keeps alpha, so the shown pixel must be opaque white.
    EXPECT_EQ(qRgb(255, 255, 255), shownPixel({128, 128}) & 0xFFFFFFFF);
    const Surface& swatch = state().view.swatch;
    // A point inside the swatch shows the primary colour, and its corner keeps the swatch's back
    // colour.
    EXPECT_EQ(swatch.point(427, 427), classicBlack);
    EXPECT_EQ(swatch.point(0, 0), swatch.backColour());
    EXPECT_EQ(state().view.progressStrip.point(0, 0), classicWhite);
    EXPECT_FALSE(control<QPlainTextEdit>(controls::textEntry)->isEnabled());
    EXPECT_FALSE(control(controls::textPreview)->isVisible());
}

// The window and the font dialog carry the icon the launcher shows, at every
// size a window manager shows a window's icon at.
TEST_F(WindowTest, TheWindowAndTheFontDialogShowTheLaunchersIcon)
{
    // The font dialog opens as a child of the window, which lets findChild reach it.
    click(controls::fontButton);
    auto* fontDialog = window->findChild<QDialog*>();
    ASSERT_NE(fontDialog, nullptr);
    // The window and the dialog are checked the same way.
    for (const QWidget* shown : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(fontDialog)}) {
        const QIcon icon = shown->windowIcon();
        for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
            const QImage launcher(QStringLiteral(PELMORA_SOURCE_DIR "/data/icons/%1x%1/io.github.pelmora.PelmoraLite.png")
                                      .arg(size));
            ASSERT_FALSE(launcher.isNull()) << size;
            // Both images are converted to one format first, so the comparison is by pixels and
            // not by storage format.
            EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      launcher.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << shown->objectName().toStdString() << " at " << size;
        }
    }
    // The dialog is closed so it does not outlive the test.
    fontDialog->close();
}

TEST_F(WindowTest, PaletteIsLoadedFromTheStripAndShownInTheChart)
{
    for (int index = 0; index < paletteSize; ++index) {
        EXPECT_EQ(state().fsPalette.colour(index), fsPaletteTable()[static_cast<std::size_t>(index)]);
        // Index 17, for example, gives column 1 and row 1, and its cell's centre is sampled at
        // (225, 225).
        const int column = index % 16;
        const int row = index / 16;
        // The chart is compared with ink(), not colour(), so each cell must carry its entry's
        // repeat as well as its colour.
        EXPECT_EQ(state().view.chart.point(column * 150 + 75, row * 150 + 75), state().fsPalette.ink(index))
            << index;
    }
}

TEST_F(WindowTest, ExitAsksItsOwnQuestionAndNoEndsTheProgram)
{
    window->show();
    // Unsaved work changes nothing: Exit asks only its own question.
    state().document.canvas.setPixel(1, 1, classicBlack);
    dialogs.answers = {MessageAnswer::No};
    click(controls::exitButton);
    // Exactly one message appears, and no separate unsaved-work question.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Save currently loaded texture file?"));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Exit texture Editor"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
    EXPECT_TRUE(dialogs.questions.empty());
    // Answering No hides the window.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, ExitWithYesAndACancelledSaveStaysOpen)
{
    window->show();
    dialogs.answers = {MessageAnswer::Yes};
    click(controls::exitButton);
    // Answering Yes opens a Save dialog. With no file chosen, the save is cancelled and the window
    // stays shown.
    EXPECT_EQ(dialogs.fileDialogs, std::vector {FileDialogMode::Save});
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowTest, ClosingTheWindowAsksNothing)
{
    window->show();
    window->close();
    // Closing the window directly shows no message at all.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(window->isVisible());
}

namespace {

// Records the areas a widget is asked to repaint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    // Every paint region is added to painted. Returning false lets the widget still paint.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

TEST_F(WindowTest, AClickRepaintsTheSquaresItChangedAndNotTheWholeCanvas)
{
    window->show();
    // Paint events reach the widget only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    chooseViewScale(2);
    // This flushes the repaint from the scale change before the recorder is installed, so it sees
    // only the click's repaint.
    QApplication::processEvents();
    PaintRecorder canvas(control(controls::canvas));

    // At scale 2, (41, 61) is canvas pixel (20, 30), whose square spans 40 to 41 across and 60 to
    // 61 down.
    press(controls::canvas, QPoint(41, 61));
    QApplication::processEvents();

    // Draw paints one pixel: a 2 x 2 square at View 2x.
    EXPECT_EQ(canvas.painted.boundingRect(), QRect(40, 60, 2, 2));
}
