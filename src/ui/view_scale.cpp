/*
 * Keeps the chosen scale in QSettings, builds the View menu's scale items, and scales a window
 * laid out at 1. ScaledLayout records the laid-out fonts, control places and tool bar icon sizes
 * once. apply recomputes each of them from those records, so applying scales in any order never
 * compounds. leastWindowSize applies a scale, measures the window, and applies the current scale
 * again.
 */
#include "ui/view_scale.h"

#include "ui/picture_box.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <algorithm>

namespace {

const QString scaleKey = QStringLiteral("view/scale");

} // namespace

int rememberedViewScale()
{
    // A missing setting reads as 1.
    const int scale = QSettings().value(scaleKey, 1).toInt();
    // A hand-edited or damaged setting falls back to the laid-out size.
    return scale >= 1 && scale <= largestViewScale ? scale : 1;
}

void rememberViewScale(int scale)
{
    QSettings().setValue(scaleKey, scale);
}

QActionGroup* addViewScaleItems(QMenu* menu)
{
    // A scale whose window the screen cannot hold is disabled, and its tool
    // tip says so; a menu shows tool tips only when asked.
    menu->setToolTipsVisible(true);
    // Parented to the menu, so it is deleted with it.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int scale = 1; scale <= largestViewScale; ++scale) {
        // The caption reads, for example, "&3×", with the digit as the access key.
        QAction* item = menu->addAction(QStringLiteral("&%1\u00d7").arg(scale));
        item->setObjectName(QStringLiteral("viewScale%1").arg(scale));
        item->setCheckable(true);
        item->setData(scale);
        group->addAction(item);
    }
    return group;
}

QFont scaledFont(const QFont& font, int scale)
{
    QFont scaled = font;
    // pixelSize is not positive for a font set in points, so the point size is scaled instead: 9
    // pt at scale 3 becomes 27 pt.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(font.pixelSize() * scale);
    else
        scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

int toolBarIconScale(int scale)
{
    // Scales 1, 2, 3 and 4 give 1, 2, 2 and 2.
    return std::min(scale, 2);
}

ScaledLayout::ScaledLayout(QWidget& window, QWidget& form, const QList<QWidget*>& popups,
                           const QList<QToolBar*>& toolBars)
    : m_window(window)
    , m_form(form)
    , m_formSize(form.size())
{
    // A widget named twice, as the window and a popup might be, keeps its first recorded font.
    const auto addFont = [this](QWidget* widget) {
        for (const Font& font : std::as_const(m_fonts)) {
            if (font.widget == widget)
                return;
        }
        m_fonts.append({widget, widget->font()});
    };
    // Only explicitly set fonts are recorded; other widgets inherit the scaled font from their
    // parent.
    for (QWidget* widget : {&window, &form}) {
        if (widget->testAttribute(Qt::WA_SetFont))
            addFont(widget);
    }
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        m_controls.append({control, control->geometry()});
        if (control->testAttribute(Qt::WA_SetFont))
            addFont(control);
    }
    for (QWidget* popup : popups)
        addFont(popup);
    for (QToolBar* toolBar : toolBars)
        m_toolBars.append({toolBar, toolBar->iconSize()});
}

void ScaledLayout::apply(int scale)
{
    for (const Font& font : std::as_const(m_fonts)) {
        if (font.widget)
            font.widget->setFont(scaledFont(font.laidOut, scale));
    }
    for (const Control& control : std::as_const(m_controls)) {
        if (!control.widget)
            continue;
        // A picture box sizes itself from its scale, so it is only moved: laid out at (10, 20), it
        // goes to (30, 60) at scale 3.
        if (auto* picture = qobject_cast<PictureBox*>(control.widget)) {
            picture->setScale(scale);
            picture->move(control.laidOut.topLeft() * scale);
        } else {
            control.widget->setGeometry(QRect(control.laidOut.topLeft() * scale, control.laidOut.size() * scale));
        }
    }
    for (const ToolBarIcons& icons : std::as_const(m_toolBars)) {
        if (icons.toolBar)
            icons.toolBar->setIconSize(icons.laidOut * toolBarIconScale(scale));
    }
    m_form.setFixedSize(m_formSize * scale);
}

QSize ScaledLayout::leastWindowSize(int scale, int now)
{
    // At the current scale the window is measured without being laid out again.
    if (scale == now)
        return m_window.minimumSizeHint();
    apply(scale);
    const QSize least = m_window.minimumSizeHint();
    apply(now);
    return least;
}
