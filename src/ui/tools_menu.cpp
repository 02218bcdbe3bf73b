#include "ui/main_window.h"

#include "tools/colour_selection.h"
#include "tools/drawing_tools.h"
#include "tools/selection_tool.h"
#include "tools/shape_preview.h"
#include "ui/tool_icons.h"
#include "ui/view_scale.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QButtonGroup>
#include <QMenu>
#include <QToolBar>
#include <algorithm>
#include <cmath>

namespace {

QString brushSizeCaption(int size)
{
    return size == 1 ? QStringLiteral("&1 Pixel") : QStringLiteral("&%1 Pixels").arg(size);
}

} // namespace

// The tool actions are made once, here, and shared by the menu and the tool
// bar. Their keys are single letters, as painters know them: the form's
// access keys all need Alt, and the text box takes its own letters while it
// has the focus.
void MainWindow::buildToolsMenu(QMenu* tools)
{
    m_toolActions = new QActionGroup(this);
    m_toolActions->setExclusive(true);
    for (const ToolRow& row : allTools) {
        QAction* action = tools->addAction(m_startupIcons.toolIcon(row.tool), QString::fromLatin1(row.caption));
        action->setObjectName(QStringLiteral("tool-") + QString::fromLatin1(row.icon));
        action->setShortcut(QKeySequence(QString::fromLatin1(row.key)));
        // The tool bar shows icons alone: the tip names the tool and its key.
        action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(),
                                                       action->shortcut().toString(QKeySequence::NativeText)));
        action->setCheckable(true);
        action->setData(static_cast<int>(row.tool));
        m_toolActions->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, tool = row.tool] { run([tool](EditorState& state) { selectTool(state, tool); }); });
    }
    tools->addSeparator();

    QAction* swap = tools->addAction(QStringLiteral("S&wap Colours"));
    swap->setObjectName(QStringLiteral("swapColours"));
    swap->setShortcut(QKeySequence(Qt::Key_X));
    connect(swap, &QAction::triggered, this, [this] { run(swapColours); });
    QAction* cancel = tools->addAction(QStringLiteral("&Cancel Shape"));
    cancel->setObjectName(QStringLiteral("cancelShape"));
    cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // Escape also throws a floating picture away, or else lets the selection go.
    connect(cancel, &QAction::triggered, this, [this] {
        run([](EditorState& state) {
            cancelPendingShape(state);
            escapeSelection(state);
        });
    });
    tools->addSeparator();

    QMenu* sizes = tools->addMenu(QStringLiteral("&Brush Size"));
    sizes->setObjectName(QStringLiteral("brushSizeMenu"));
    m_brushSizes = new QActionGroup(this);
    for (const int size : brushSizes) {
        QAction* item = sizes->addAction(brushSizeCaption(size));
        item->setObjectName(QStringLiteral("brushSize%1").arg(size));
        item->setCheckable(true);
        item->setData(size);
        m_brushSizes->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, size] { run([size](EditorState& state) { state.tool.brush.size = size; }); });
    }
    sizes->addSeparator();
    QAction* smaller = sizes->addAction(QStringLiteral("&Smaller"));
    smaller->setObjectName(QStringLiteral("brushSmaller"));
    smaller->setShortcut(QKeySequence(Qt::Key_BracketLeft));
    connect(smaller, &QAction::triggered, this,
            [this] { run([](EditorState& state) { changeBrushSize(state, -1); }); });
    QAction* larger = sizes->addAction(QStringLiteral("&Larger"));
    larger->setObjectName(QStringLiteral("brushLarger"));
    larger->setShortcut(QKeySequence(Qt::Key_BracketRight));
    connect(larger, &QAction::triggered, this,
            [this] { run([](EditorState& state) { changeBrushSize(state, 1); }); });

    QMenu* shapes = tools->addMenu(QStringLiteral("Brush &Shape"));
    shapes->setObjectName(QStringLiteral("brushShapeMenu"));
    m_brushShapes = new QActionGroup(this);
    for (const auto& [shape, caption, name] :
         {std::tuple {BrushShape::Square, "S&quare", "brushSquare"}, {BrushShape::Round, "&Round", "brushRound"}}) {
        QAction* item = shapes->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setData(static_cast<int>(shape));
        m_brushShapes->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, shape = shape] { run([shape](EditorState& state) { state.tool.brush.shape = shape; }); });
    }
}

// Beside the form, not in it: the window system lets the user move it to any
// edge or float it.
void MainWindow::buildToolBar()
{
    m_toolBar = new QToolBar(QStringLiteral("Tools"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    // The size the pictures are drawn for, whatever the style's is; it grows
    // with the window's scale.
    m_toolBar->setIconSize(QSize(toolPicturePixels, toolPicturePixels));
    m_toolBar->addActions(m_toolActions->actions());
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

// A picture scaled up would be blurred: each size's is drawn afresh, the
// first time the window is shown at a scale, or on a screen of a pixel
// ratio (a high-density screen's 2), that needs it.
void MainWindow::addToolPictures(int viewScale)
{
    const int ratio = std::max(1, static_cast<int>(std::ceil(devicePixelRatioF())));
    const int scale = toolBarIconScale(viewScale) * ratio;
    const QSize size = QSize(toolPicturePixels, toolPicturePixels) * scale;
    for (QAction* action : m_toolActions->actions()) {
        QIcon icon = action->icon();
        if (icon.availableSizes().contains(size))
            continue;
        icon.addPixmap(QPixmap::fromImage(toolPicture(static_cast<Tool>(action->data().toInt()), scale)));
        action->setIcon(icon);
    }
}

// The active tool shows pressed in the form, the menu and the tool bar alike;
// Fill and Pick have no button in the form, which then shows none pressed.
void MainWindow::showTools()
{
    const ToolState& tool = m_state.tool;
    const int active = static_cast<int>(tool.drawTool);
    if (QAbstractButton* button = m_toolButtons->button(active)) {
        button->setChecked(true);
    } else if (QAbstractButton* pressed = m_toolButtons->checkedButton()) {
        m_toolButtons->setExclusive(false);
        pressed->setChecked(false);
        m_toolButtons->setExclusive(true);
    }
    for (QAction* action : m_toolActions->actions())
        action->setChecked(action->data().toInt() == active);
    for (QAction* item : m_brushSizes->actions())
        item->setChecked(item->data().toInt() == tool.brush.size);
    for (QAction* item : m_brushShapes->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(tool.brush.shape));
}
