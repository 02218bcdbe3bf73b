#include "painting_fixture.h"
#include "ui/control_names.h"

#include <QPlainTextEdit>

namespace {

// A pending "AB" at (30, 40), typed into the text box, ready to be stamped.
class PendingTextTest : public PaintingTest {
public:
    // For the rows of the table below.
    using PaintingTest::click;
    using PaintingTest::clickCanvas;
    using PaintingTest::control;
    using PaintingTest::canvasPixel;
    using PaintingTest::state;
    using PaintingTest::closeMagnifier;

protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        window->show();
        click(controls::textButton);
        clickCanvas(30, 40);
        auto* entry = control<QPlainTextEdit>(controls::textEntry);
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("AB"));
        ASSERT_TRUE(control(controls::textPreview)->isVisible());
    }

    bool pending() { return control(controls::textPreview)->isVisible(); }

    // Whether "AB" now stands on the canvas at (30, 40) in black.
    bool stamped()
    {
        Surface alone(canvasSize, canvasSize);
        alone.text(QStringLiteral("AB"), 30, 40, state().tool.text.font, classicBlack);
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x)
                if (alone.point(x, y) == classicBlack && canvasPixel(x, y) != classicBlack)
                    return false;
        return true;
    }
};

} // namespace

TEST_F(PendingTextTest, ShapeToolsTakeTheirPointsAndTheTextWaits)
{
    click(controls::boxButton); // Box
    clickCanvas(100, 100);
    EXPECT_TRUE(state().tool.firstPoint.has_value());
    EXPECT_TRUE(pending());
    clickCanvas(120, 120);
    EXPECT_EQ(canvasPixel(120, 110), classicBlack);
    EXPECT_TRUE(pending());
    EXPECT_FALSE(stamped());
}

namespace {

// Clicks that end in no tool's hands, each named for its test.
struct StampingClicks {
    const char* name;
    std::function<void(PendingTextTest&)> clicks;
};

void PrintTo(const StampingClicks& row, std::ostream* out)
{
    *out << row.name;
}

class StampingClicksTest : public PendingTextTest, public ::testing::WithParamInterface<StampingClicks> { };

const StampingClicks stampingClicks[] = {
    { "Draw",
        [](PendingTextTest& test) {
            test.click(controls::drawButton);
            test.clickCanvas(200, 200);
        } },
    { "ZoomAfterFillingTheZoomView",
        [](PendingTextTest& test) {
            test.click(controls::zoomButton);
            test.state().document.canvas.setPixel(28, 38, 0xFF0000);
            test.clickCanvas(28, 38);
            // The view holds the block from the clicked pixel, where the text
            // goes, as it was before the stamp: without letters.
            const QImage view
                = test.control(controls::zoomView)->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(view.pixel(0, 0), qRgb(255, 0, 0));
            int black = 0;
            for (int y = 0; y < view.height(); ++y)
                for (int x = 0; x < view.width(); ++x)
                    black += view.pixel(x, y) == qRgb(0, 0, 0);
            EXPECT_EQ(black, 0);
        } },
    { "SecondPointWithTheMiddleButton",
        [](PendingTextTest& test) {
            // The middle button clicks on the form's canvas when no
            // magnifier is shown for it to centre.
            test.closeMagnifier();
            test.click(controls::lineButton);
            test.clickCanvas(200, 200);
            test.clickCanvas(210, 210, Qt::MiddleButton);
            // The line still starts at its first point.
            test.clickCanvas(220, 220);
            EXPECT_EQ(test.canvasPixel(210, 210), classicBlack);
        } },
    { "GradientThatRanToItsLastBand",
        [](PendingTextTest& test) {
            test.click(controls::gradientButton);
            test.clickCanvas(150, 100);
            test.clickCanvas(200, 162); // black to white over 62 rows: bands of 2
            EXPECT_EQ(test.canvasPixel(150, 100), classicBlack);
        } },
};

} // namespace

TEST_P(StampingClicksTest, StampTheText)
{
    GetParam().clicks(*this);
    EXPECT_FALSE(pending());
    EXPECT_TRUE(stamped());
    EXPECT_FALSE(control(controls::textEntry)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(PendingText, StampingClicksTest, ::testing::ValuesIn(stampingClicks),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PendingTextTest, AGradientThatStopsLeavesTheTextPending)
{
    click(controls::gradientButton);
    clickCanvas(150, 100);
    clickCanvas(200, 110); // ten rows cannot hold 32 bands
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("There are more transition colours than pixels to draw them!"));
    EXPECT_TRUE(pending());
    EXPECT_FALSE(stamped());
}
