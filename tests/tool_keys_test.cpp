/*
 * Drives the main window through keys, the tools menu, the tool bar and the form's buttons, and
 * checks that the chosen tool, the checked tool bar action and the pressed form button stay in
 * step. ToolKeysTest shows and activates the window before each test, because key() sends its keys
 * to the window itself. Further tests cover the text box taking letters that choose tools
 * elsewhere, X swapping the colours as the swatch shows, a pending line and a brush outline that
 * appear on the canvas view without painting the canvas, and the bracket keys that size the brush.
 */
#include "painting_fixture.h"
#include "test_colours.h"
#include "ui/control_names.h"
#include "ui/tool_icons.h"

#include <QAbstractButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

class ToolKeysTest : public PaintingTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the window exists before it is shown.
        PaintingTest::SetUp();
        window->show();
        window->activateWindow();
        // A fatal failure in SetUp keeps the test body from running against a window that never
        // became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void key(const QKeySequence& sequence)
    {
        // Only the first key combination of a sequence is sent; each sequence used here is a
        // single key.
        const QKeyCombination combination = sequence[0];
        QTest::keyClick(window.get(), combination.key(), combination.keyboardModifiers());
    }

    // The form's tool buttons that show pressed.
    QStringList pressedFormButtons()
    {
        QStringList pressed;
        // Only push buttons in the central widget count, so tool bar buttons never appear in this
        // list.
        for (const QPushButton* button : window->centralWidget()->findChildren<QPushButton*>())
            if (button->isChecked())
                pressed << button->objectName();
        return pressed;
    }

    QStringList checkedToolBarActions()
    {
        QStringList checked;
        for (const QAction* action : control<QToolBar>(QStringLiteral("toolBar"))->actions())
            if (action->isChecked())
                checked << action->text();
        return checked;
    }
};

} // namespace

TEST_F(ToolKeysTest, EveryToolHasAKeyAMenuItemAndATooBarButtonInStepWithTheForm)
{
    // Tools missing from this map have no form button, and for them no form button may show
    // pressed.
    const std::map<Tool, QString> formButtons {
        {Tool::Draw, controls::drawButton},
        {Tool::Line, controls::lineButton},
        {Tool::Circle, controls::circleButton},
        {Tool::FillCircle, controls::fillCircleButton},
        {Tool::Box, controls::boxButton},
        {Tool::BoxFill, controls::fillBoxButton},
        {Tool::Text, controls::textButton},
        {Tool::Gradient, controls::gradientButton},
        {Tool::Change, controls::changeButton},
        {Tool::Zoom, controls::zoomButton}};
    QStringList menuItems;
    for (const QAction* item : control<QMenu>(QStringLiteral("toolsMenu"))->actions())
        menuItems << item->text() + QLatin1Char('\t') + item->shortcut().toString();
    auto* toolBar = control<QToolBar>(QStringLiteral("toolBar"));
    EXPECT_TRUE(toolBar->isMovable());
    // The bar sits outside the central widget, in the window's own tool bar area.
    EXPECT_NE(toolBar->parentWidget(), window->centralWidget());

    for (const ToolRow& row : allTools) {
        const QString name = QString::fromLatin1(row.caption);
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(menuItems.contains(name + QLatin1Char('\t') + QLatin1String(row.key)));
        key(QKeySequence(QString::fromLatin1(row.key)));
        EXPECT_EQ(state().tool.drawTool, row.tool);
        // After each key, exactly one action is checked, and it is the chosen tool's.
        EXPECT_EQ(checkedToolBarActions(), QStringList {name});
        const auto button = formButtons.find(row.tool);
        EXPECT_EQ(pressedFormButtons(), button == formButtons.end() ? QStringList() : QStringList {button->second});
    }
    // A form button takes the tool bar with it.
    click(controls::boxButton);
    EXPECT_EQ(checkedToolBarActions(), QStringList {"Box"});
    // The tool bar's buttons choose as the keys do.
    for (QAction* action : toolBar->actions())
        if (action->text() == QStringLiteral("Fill"))
            action->trigger();
    EXPECT_EQ(state().tool.drawTool, Tool::Fill);
    // Fill has no form button, so choosing it from the bar leaves none pressed.
    EXPECT_EQ(pressedFormButtons(), QStringList());
}

// Each tool bar button shows its tool's own picture: the action the table's
// icon name names is that tool's, its button shows the picture drawn for the
// tool, and no two tools look alike.
TEST_F(ToolKeysTest, TheToolBarsButtonsCarryTheToolsIcons)
{
    auto* toolBar = control<QToolBar>(QStringLiteral("toolBar"));
    // Icons are compared as 24×24 images, so two icons count as alike when their pictures are
    // equal.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(24, 24).toImage(); };
    QList<QImage> seen;
    for (const ToolRow& row : allTools) {
        SCOPED_TRACE(row.icon);
        auto* action = control<QAction>(QStringLiteral("tool-") + QLatin1String(row.icon));
        ASSERT_NE(action, nullptr);
        // The action's data holds the tool's enum value, which ties the icon name to its tool.
        EXPECT_EQ(action->data().toInt(), static_cast<int>(row.tool));
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        ASSERT_NE(button, nullptr) << "not on the tool bar";
        ASSERT_FALSE(button->icon().isNull());
        EXPECT_NE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
        const QImage shown = picture(button->icon());
        EXPECT_EQ(shown, toolPicture(row.tool));
        EXPECT_FALSE(seen.contains(shown)) << "looks like another tool";
        seen << shown;
    }
    // There are as many actions as tools, so the bar holds nothing else.
    EXPECT_EQ(toolBar->actions().size(), static_cast<qsizetype>(allTools.size()));
}

TEST_F(ToolKeysTest, LettersTypedInTheTextBoxTypeAndChooseNoTool)
{
    click(controls::textButton);
    clickCanvas(30, 30);
    auto* entry = control<QPlainTextEdit>(controls::textEntry);
    ASSERT_TRUE(entry->isEnabled());
    entry->setFocus();
    // l and x choose Line and swap the colours elsewhere in these tests; here they must only type.
    QTest::keyClicks(entry, QStringLiteral("dlxB"));
    EXPECT_EQ(state().tool.drawTool, Tool::Text);
    EXPECT_EQ(state().tool.text.entry, QStringLiteral("dlxB"));
    // The primary colour is still black, so the typed x did not swap the colours.
    EXPECT_EQ(state().tool.primaryColour, classicBlack);
}

TEST_F(ToolKeysTest, XSwapsTheColoursAndTheSwatchShowsIt)
{
    // The comments name chart entries 116 and 118 as red and blue.
    pick(116);                    // red on the left button
    pick(118, Qt::RightButton);   // blue on the right
    key(QKeySequence(Qt::Key_X));
    EXPECT_EQ(state().tool.primaryColour, blue);
    EXPECT_EQ(state().tool.secondaryColour, red);
    const Surface& swatch = state().view.swatch;
    // The swatch's centre shows the primary colour, and (30,30) shows the secondary.
    EXPECT_EQ(swatch.point(swatch.width() / 2, swatch.height() / 2), blue);
    EXPECT_EQ(swatch.point(30, 30), red);
}

TEST_F(ToolKeysTest, TheCanvasShowsThePendingLineAndEscapeTakesItAway)
{
    key(QKeySequence(Qt::Key_L));
    clickCanvas(10, 10);
    move(controls::canvas, QPoint(40, 10));
    QApplication::processEvents();
    for (const int x : {10, 25, 40})
        EXPECT_EQ(shownPixel(QPoint(x, 10)), toRgb(classicBlack)) << x;
    // The pending line shows in the view while the canvas itself stays white.
    EXPECT_EQ(canvasPixel(25, 10), classicWhite); // shown, not painted
    key(QKeySequence(Qt::Key_Escape));
    QApplication::processEvents();
    for (const int x : {10, 25, 40})
        EXPECT_EQ(shownPixel(QPoint(x, 10)), toRgb(classicWhite)) << x;
    EXPECT_EQ(canvasPixel(10, 10), classicWhite);
    EXPECT_FALSE(window->isWindowModified());
    // Escape leaves no history step and no modified mark.
    EXPECT_EQ(state().document.history.stepCount(), 0u);
}

TEST_F(ToolKeysTest, BracketsSizeTheBrushWhoseOutlineFollowsThePointer)
{
    key(QKeySequence(Qt::Key_BracketRight));
    key(QKeySequence(Qt::Key_BracketRight));
    // Each ] raises the size by one, as a single [ brings 3 back to 2, and the menu's matching
    // size action is checked.
    EXPECT_EQ(state().tool.brush.size, 3);
    EXPECT_TRUE(control<QAction>(QStringLiteral("brushSize3"))->isChecked());
    key(QKeySequence(Qt::Key_BracketLeft));
    EXPECT_EQ(state().tool.brush.size, 2);
    control<QAction>(QStringLiteral("brushSize8"))->trigger();
    control<QAction>(QStringLiteral("brushRound"))->trigger();
    EXPECT_EQ(state().tool.brush.size, 8);
    EXPECT_EQ(state().tool.brush.shape, BrushShape::Round);

    // At 2x, the outline runs along the brush's edge pixels, over the
    // canvas and never into it.
    chooseViewScale(2);
    // At 2x each canvas pixel spans two view pixels, so canvas points are doubled for the widget.
    move(controls::canvas, QPoint(100, 100) * 2);
    QApplication::processEvents();
    // A round brush of size 8 about (100,100) reaches (97,100): the outline shows there in the
    // view, the centre stays white, and the canvas pixel is untouched.
    EXPECT_NE(shownPixel(QPoint(97, 100) * 2), toRgb(classicWhite)); // the disc's left edge
    EXPECT_EQ(shownPixel(QPoint(100, 100) * 2 + QPoint(1, 1)), toRgb(classicWhite)); // inside
    EXPECT_EQ(canvasPixel(97, 100), classicWhite);
    QEvent leave(QEvent::Leave);
    // Leaving the canvas removes the outline from the view.
    QApplication::sendEvent(control(controls::canvas), &leave);
    QApplication::processEvents();
    EXPECT_EQ(shownPixel(QPoint(97, 100) * 2), toRgb(classicWhite));
}
