#include "ui/control_names.h"
#include "ui/window_placement.h"
#include "window_fixture.h"

#include <QAction>
#include <QScreen>
#include <map>
#include <sstream>

// The window tests here also run at a display scale of 2 on a screen too
// low to hold either window where it is laid out, and on a screen of 1280 x
// 1024 (tests/CMakeLists.txt).

TEST(FramePosition, LaidOutWhereTheAreaHoldsTheFrameElseMovedOnlyAsFarAsKeepsItWhole)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize frame(580, 370);
    const struct {
        const char* what;
        QPoint laidOut;
        QSize frame;
        QRect available;
        QPoint expected;
    } cases[] = {
        {"held", {202, 274}, frame, screen, {202, 274}},
        {"held to the last pixel", {444, 398}, frame, screen, {444, 398}},
        {"past the bottom", {202, 500}, frame, screen, {202, 398}},
        {"past the right", {600, 274}, frame, screen, {444, 274}},
        {"past both", {900, 700}, frame, screen, {444, 398}},
        {"left of and above", {-50, -10}, frame, screen, {0, 0}},
        {"under a panel at the top", {202, 10}, frame, {0, 40, 1024, 728}, {202, 40}},
        {"on a second screen to the right", {202, 274}, frame, {1024, 0, 800, 600}, {1024, 230}},
        {"taller than the area", {202, 274}, {400, 900}, screen, {202, 0}},
        {"larger than the area", {202, 274}, {1200, 900}, screen, {0, 0}},
    };
    for (const auto& [what, laidOut, size, available, expected] : cases)
        EXPECT_EQ(framePosition(laidOut, size, available), expected) << what;
}

namespace {

std::string describe(QRect rect)
{
    std::ostringstream out;
    out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    return out.str();
}

// A shown window's whole frame lies on its screen, at its laid-out place
// whenever the screen holds it there.
void expectPlaced(const QWidget* window, QPoint laidOut)
{
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const bool held = available.contains(QRect(laidOut, frame.size()));
    const std::string where = window->objectName().toStdString() + "'s frame " + describe(frame) + " on "
        + describe(available) + (held ? ", which holds it where it is laid out" : "");
    EXPECT_TRUE(window->isVisible()) << where;
    EXPECT_TRUE(available.contains(frame)) << where;
    if (held) {
        EXPECT_EQ(frame.topLeft(), laidOut) << where;
    }
}

} // namespace

TEST_F(WindowTest, MainWindowAndFontDialogOpenWhereLaidOutAndWhollyOnScreen)
{
    QApplication::processEvents();
    expectPlaced(window.get(), {3030 / 15, 4110 / 15});
    click(controls::fontButton);
    QApplication::processEvents();
    expectPlaced(control(QStringLiteral("Form3")), {5415 / 15, 5370 / 15});
}

// View 4x chosen on a large screen, then a start on a smaller one: the window
// opens at the largest scale whose window the screen holds, and the choice
// stays for a screen that holds it.
TEST_F(WindowTest, ARememberedScaleOpensAtTheLargestScaleItsScreenHolds)
{
    const std::map<QString, int> largest = {
        {QStringLiteral("big"), 4}, // 2560 x 1600
        {QStringLiteral("square"), 2}, // 1280 x 1024
        {QStringLiteral("low"), 1}, // 800 x 500
    };
    QSettings().setValue(QStringLiteral("view/scale"), 4);
    window = std::make_unique<MainWindow>(dialogs);
    ASSERT_TRUE(window->start(QString()));
    QApplication::processEvents();
    const QString screen = window->screen()->name();
    ASSERT_EQ(largest.count(screen), 1u) << "a screen this test does not know: " << screen.toStdString();
    const int expected = largest.at(screen);
    EXPECT_EQ(state().view.scale, expected);
    EXPECT_TRUE(control<QAction>(QStringLiteral("viewScale%1").arg(expected))->isChecked());
    if (expected < 4) {
        EXPECT_FALSE(control<QAction>(QStringLiteral("viewScale%1").arg(expected + 1))->isEnabled());
    }
    // Placed at that scale, as near where it is laid out as the screen
    // holds it: not at a larger one and then made smaller.
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << describe(frame) << " on " << describe(available);
    EXPECT_EQ(frame.topLeft(), framePosition({3030 / 15, 4110 / 15}, frame.size(), available));
    EXPECT_EQ(QSettings().value(QStringLiteral("view/scale")).toInt(), 4);
}
