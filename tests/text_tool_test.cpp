#include "editor_fixture.h"
#include "surface_painting.h"
#include "tools/text_tool.h"
#include "ui/magnifier.h"
#include "ui/control_names.h"
#include "window_fixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>

namespace {

constexpr Colour primary = 0x3050A0;

// The pixels a text covers when written alone on a white surface.
QImage written(const QString& text, QPoint at, const QFont& font)
{
    Surface alone(canvasSize, canvasSize);
    alone.text(text, at.x(), at.y(), font, classicBlack);
    return alone.drawnImage();
}

// Pixels of `after` that differ from `before`, marked black on white.
QImage changes(const QImage& before, const QImage& after)
{
    QImage marks(before.size(), QImage::Format_RGB32);
    marks.fill(toRgb(classicWhite));
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                marks.setPixel(x, y, toRgb(classicBlack));
    return marks;
}

struct TextToolTest : EditorFixture, ::testing::Test {
    TextToolTest()
    {
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                canvas.setPixel(x, y, x << 16 | y << 8 | 0x7F);
    }
};

} // namespace

TEST_F(TextToolTest, StampsTheTypedTextAtThePreviewInThePrimaryColourOnly)
{
    state.tool.primaryColour = primary;
    state.tool.text.foreColour = primary; // as the chart's left-button pick leaves it
    const QImage before = canvas.drawnImage().copy();
    startText(state, 30, 40);
    EXPECT_TRUE(state.tool.text.pending);
    EXPECT_TRUE(state.tool.text.entryEnabled);
    EXPECT_EQ(state.tool.text.position, QPoint(30, 40));
    EXPECT_EQ(state.tool.text.preview, QString());

    textTyped(state, QStringLiteral("AB"));
    EXPECT_EQ(state.tool.text.preview, QStringLiteral("AB"));
    EXPECT_EQ(canvas.drawnImage(), before); // only the preview shows it so far
    stampText(state);

    const QImage after = canvas.drawnImage();
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x) {
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ASSERT_EQ(fromRgb(after.pixel(x, y)), primary) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(changes(before, after), written(QStringLiteral("AB"), {30, 40}, state.tool.text.font));

    EXPECT_FALSE(state.tool.text.pending);
    EXPECT_FALSE(state.tool.text.entryEnabled);
    EXPECT_EQ(state.tool.text.entry, QString());
}

TEST_F(TextToolTest, BeforeAnyColourIsPickedTextIsBlack)
{
    fillSurface(canvas, toRgb(classicWhite));
    startText(state, 10, 10);
    textTyped(state, QStringLiteral("W"));
    stampText(state);
    int black = 0;
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            black += canvas.point(x, y) == classicBlack;
    EXPECT_GT(black, 5);
}

TEST_F(TextToolTest, EachLineFollowsThePreviousAtTheLineSpacing)
{
    fillSurface(canvas, toRgb(classicWhite));
    state.tool.text.foreColour = primary;
    startText(state, 20, 20);
    textTyped(state, QStringLiteral("H\nH"));
    stampText(state);
    const int spacing = QFontMetrics(aliasedFont(state.tool.text.font)).lineSpacing();
    ASSERT_LT(spacing, 100);
    // The second H is the first one moved down by one line.
    const Surface one = [&] {
        Surface alone(canvasSize, canvasSize);
        alone.text(QStringLiteral("H"), 20, 20, state.tool.text.font, primary);
        alone.text(QStringLiteral("H"), 20, 20 + spacing, state.tool.text.font, primary);
        return alone;
    }();
    EXPECT_EQ(canvas.drawnImage(), one.drawnImage());
}

TEST_F(WindowTest, PreviewFollowsTheTextBoxAndStampingClosesIt)
{
    window->show();
    auto* preview = control<QLabel>(controls::textPreview);
    auto* entry = control<QPlainTextEdit>(controls::textEntry);
    const QRgb lightGrey = toRgb(classicLightGrey);
    const QRgb white = toRgb(classicWhite);
    EXPECT_EQ(entry->palette().color(QPalette::Base).rgb(), lightGrey);

    startText(state(), 30, 40);
    window->refresh();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->pos() + QPoint(preview->margin(), preview->margin()), QPoint(30, 40));
    EXPECT_EQ(preview->parentWidget(), control(controls::canvas));
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->palette().color(QPalette::Base).rgb(), white);

    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("AB"));
    EXPECT_EQ(preview->text(), QStringLiteral("AB"));
    EXPECT_EQ(state().tool.text.entry, QStringLiteral("AB"));

    stampText(state());
    window->refresh();
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(entry->toPlainText(), QString());
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_EQ(entry->palette().color(QPalette::Base).rgb(), lightGrey);
    // No colour picked yet: black, on the white canvas.
    EXPECT_EQ(state().document.canvas.drawnImage(), written(QStringLiteral("AB"), {30, 40}, state().tool.text.font));
}

// The preview shows what a stamp will write, markup and all, in the same
// letters at the same place: in the toolkit's font and in a chosen one whose
// slant and underline reach left of the text's position.
TEST_F(WindowTest, PreviewShowsTheTextLiterallyAsTheStampWritesIt)
{
    window->show();
    closeMagnifier();
    auto* preview = control<QLabel>(controls::textPreview);
    auto* entry = control<QPlainTextEdit>(controls::textEntry);
    QWidget* canvas = control(controls::canvas);
    const QString typed = QStringLiteral("AB<b>x</b>");
    QFont chosen(QStringLiteral("DejaVu Serif"), 14);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    for (const QFont& font : {QFont(), chosen}) {
        SCOPED_TRACE(font.toString().toStdString());
        applyFont(state(), font);
        state().document.canvas.clear();
        startText(state(), 30, 40);
        window->refresh();
        entry->setFocus();
        QTest::keyClicks(entry, typed);
        EXPECT_EQ(preview->text(), typed);
        EXPECT_EQ(preview->textFormat(), Qt::PlainText);
        const QImage previewed = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);

        stampText(state());
        window->refresh();
        EXPECT_FALSE(preview->isVisible());
        const QImage stamped = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(stamped, written(typed, {30, 40}, font));
        EXPECT_TRUE(previewed == stamped);
    }
}

// A page of text pasted into the Text box runs far past the canvas. The
// preview ends where the canvas does, and is no picture thousands of pixels
// tall made again at every pointer move; the stamp lays out only the lines
// that reach the canvas. Both still give exactly the pixels of the whole page.
TEST_F(WindowTest, APastedPageOfTextPreviewsAndStampsOnlyWhatReachesTheCanvas)
{
    window->show();
    closeMagnifier();
    auto* preview = control<QLabel>(controls::textPreview);
    auto* entry = control<QPlainTextEdit>(controls::textEntry);
    QWidget* canvas = control(controls::canvas);
    QFont large(QStringLiteral("DejaVu Sans"), 48);
    large.setBold(true);
    applyFont(state(), large);
    startText(state(), 150, 20);
    window->refresh();
    QStringList page(200, QStringLiteral("Registration G-ABCD, cheat line, rivets. ").repeated(4));
    QGuiApplication::clipboard()->setText(page.join(QLatin1Char('\n')));
    entry->setFocus();
    QTest::keySequence(entry, QKeySequence::Paste);
    ASSERT_EQ(state().tool.text.entry.size(), entry->toPlainText().size());
    ASSERT_GT(entry->blockCount(), 100);

    const int margin = preview->margin();
    EXPECT_EQ(preview->geometry(), QRect(QPoint(150 - margin, 20 - margin), QPoint(255, 255)));
    const QImage previewed = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    stampText(state());
    window->refresh();
    EXPECT_TRUE(previewed == canvas->grab().toImage().convertToFormat(QImage::Format_RGB32));
    // Written whole on a surface tall enough for every line, the page gives
    // the canvas the same pixels.
    Surface tall(canvasSize, 16 * 1024);
    tall.text(page.join(QLatin1Char('\n')), 150, 20, large, classicBlack);
    EXPECT_TRUE(state().document.canvas.drawnImage() == tall.drawnImage().copy(0, 0, canvasSize, canvasSize));
}

// With nothing on the clipboard (nothing copied yet, or the program that
// copied has quit) the clipboard holds data of no format at all. A paste or
// a drop of it into the Text box adds nothing, and typing goes on.
TEST_F(WindowTest, PastingIntoTheTextBoxTakesTextAloneAndNothingFromAnEmptyClipboard)
{
    window->show();
    auto* entry = control<QPlainTextEdit>(controls::textEntry);
    startText(state(), 30, 40);
    window->refresh();
    entry->setFocus();
    QTest::keyClicks(entry, QStringLiteral("A"));

    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keySequence(entry, QKeySequence::Paste);
    QMimeData nothing;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry->viewport(), &drop);
    QTest::keyClicks(entry, QStringLiteral("B"));
    EXPECT_EQ(entry->toPlainText(), QStringLiteral("AB"));
    EXPECT_EQ(state().tool.text.entry, QStringLiteral("AB"));

    // Text on the clipboard still pastes.
    QGuiApplication::clipboard()->setText(QStringLiteral("C"));
    QTest::keySequence(entry, QKeySequence::Paste);
    EXPECT_EQ(state().tool.text.entry, QStringLiteral("ABC"));

    // So does Ctrl+Shift+V, as in many programs' text boxes, rather than
    // floating a picture offered beside the text (Paste in Place).
    auto* offered = new QMimeData;
    offered->setText(QStringLiteral("D"));
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    offered->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(offered);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state().tool.text.entry, QStringLiteral("ABCD"));
    EXPECT_TRUE(state().tool.selection.floating.isNull());
}

// A text placed with a click takes the keys typed next, the letters that
// choose tools and the minus that zooms among them, and gives the keys back
// once it is stamped.
TEST_F(WindowTest, APlacedTextTakesTheKeysTypedNextAndItsStampGivesThemBack)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* entry = control<QPlainTextEdit>(controls::textEntry);
    auto* magnifier = control<Magnifier>(QStringLiteral("magnifier"));
    const int zoom = magnifier->view().zoom;
    const auto clickAt = [](QWidget* view, QPoint at) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        }
    };
    for (const bool throughMagnifier : {false, true}) {
        SCOPED_TRACE(throughMagnifier ? "placed in the magnifier" : "placed on the form's canvas");
        click(controls::textButton);
        QWidget* view = throughMagnifier ? magnifier->viewport() : control(controls::canvas);
        const QPoint at = throughMagnifier ? magnifier->view().squareOf({30, 40}).center() : QPoint(30, 40);
        clickAt(view, at);
        ASSERT_TRUE(entry->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("G-ABC"));
        EXPECT_EQ(entry->toPlainText(), QStringLiteral("G-ABC"));
        EXPECT_EQ(state().tool.drawTool, Tool::Text);
        EXPECT_EQ(magnifier->view().zoom, zoom);

        clickAt(view, at);
        EXPECT_FALSE(entry->isEnabled());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
        EXPECT_EQ(state().tool.drawTool, Tool::Line);
    }
}
