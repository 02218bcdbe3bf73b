#include "painting_fixture.h"

#include <QPlainTextEdit>

namespace {

// A pending "AB" at (30, 40), typed into the text box, ready to be stamped.
class PendingTextTest : public PaintingTest {
protected:
    void SetUp() override
    {
        PaintingTest::SetUp();
        window->show();
        click(QStringLiteral("Command11"));
        clickCanvas(30, 40);
        auto* entry = control<QPlainTextEdit>(QStringLiteral("Text1"));
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("AB"));
        ASSERT_TRUE(control(QStringLiteral("Label5"))->isVisible());
    }

    bool pending() { return control(QStringLiteral("Label5"))->isVisible(); }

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
    click(QStringLiteral("Command9")); // Box
    clickCanvas(100, 100);
    EXPECT_TRUE(state().tool.firstPoint.has_value());
    EXPECT_TRUE(pending());
    clickCanvas(120, 120);
    EXPECT_EQ(canvasPixel(120, 110), classicBlack);
    EXPECT_TRUE(pending());
    EXPECT_FALSE(stamped());
}

TEST_F(PendingTextTest, ClicksThatNoToolTakesStampTheText)
{
    const struct {
        const char* name;
        std::function<void()> clicks;
    } cases[] = {
        {"Draw", [this] {
             click(QStringLiteral("Command5"));
             clickCanvas(200, 200);
         }},
        {"Zoom, after filling the zoom view", [this] {
             click(QStringLiteral("Command18"));
             clickCanvas(200, 200);
             EXPECT_EQ(state().tool.zoomOriginX, 200);
         }},
        {"a second point with the middle button", [this] {
             click(QStringLiteral("Command6"));
             clickCanvas(200, 200);
             clickCanvas(210, 210, Qt::MiddleButton);
             EXPECT_TRUE(state().tool.firstPoint.has_value());
         }},
        {"a gradient that ran to completion", [this] {
             click(QStringLiteral("Command12"));
             clickCanvas(150, 100);
             clickCanvas(200, 162); // black to white over 62 rows: bands of 2
             EXPECT_EQ(canvasPixel(150, 100), classicBlack);
         }},
    };
    for (const auto& [name, clicks] : cases) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        clicks();
        EXPECT_FALSE(pending());
        EXPECT_TRUE(stamped());
        EXPECT_FALSE(control(QStringLiteral("Text1"))->isEnabled());
    }
}

TEST_F(PendingTextTest, AGradientThatStopsLeavesTheTextPending)
{
    click(QStringLiteral("Command12"));
    clickCanvas(150, 100);
    clickCanvas(200, 110); // ten rows cannot hold 32 bands
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("There are more transition colours than pixels to draw them!"));
    EXPECT_TRUE(pending());
    EXPECT_FALSE(stamped());
}
