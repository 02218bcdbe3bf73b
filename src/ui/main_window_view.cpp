#include "ui/main_window.h"

#include "ui/view_scale.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QActionGroup>

void MainWindow::chooseViewScale(int scale)
{
    m_state.view.scale = scale;
    rememberViewScale(scale);
    showViewScale();
    // The text preview is placed and sized in canvas pixels.
    refresh();
    // A larger window may reach past the screen's edge where it stands.
    if (isVisible())
        keepOnScreen(*this);
}

void MainWindow::showViewScale()
{
    const int scale = m_state.view.scale;
    m_scaledForm->apply(scale);
    for (QAction* item : m_viewScales->actions())
        item->setChecked(item->data().toInt() == scale);
}
