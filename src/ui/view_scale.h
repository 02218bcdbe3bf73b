#pragma once

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QToolBar>
#include <QWidget>

class QActionGroup;
class QMenu;

// View: the window at 1, 2, 3 or 4 times its laid-out size.
inline constexpr int largestViewScale = 4;

// The scale chosen in an earlier run, or 1.
int rememberedViewScale();
void rememberViewScale(int scale);

// The View menu's scales, checkable and exclusive; each action's data is its
// scale. The menu shows the tool tips that say why a scale is not offered.
QActionGroup* addViewScaleItems(QMenu* menu);

// A font `scale` times the size of `font`, in the unit it was set in.
QFont scaledFont(const QFont& font, int scale);

// The multiple of their laid-out size that tool bars' icons are shown at in
// a window at `scale`: they grow with the rest, but to twice their size at
// most. Larger, their bar would take the height the form needs at 4x, and a
// 2560 x 1600 screen would no longer hold the window at that scale.
int toolBarIconScale(int scale);

// A window laid out in pixels at scale 1, shown at a whole multiple of that:
// every control's place and size, and every font set on the window, its form
// or a control, times the scale; picture boxes show their surfaces scaled.
// Popups (menus) inherit no font, so theirs are scaled too, and tool bars'
// icons grow as toolBarIconScale says.
class ScaledLayout {
public:
    // Takes the layout as it is now: the form's fixed size and the places of
    // its controls (its direct children), and the tool bars' icon sizes.
    ScaledLayout(QWidget& window, QWidget& form, const QList<QWidget*>& popups = {},
                 const QList<QToolBar*>& toolBars = {});

    void apply(int scale);

    // The window's least size at `scale`, the layout being at `now`: found by
    // laying it out at `scale` and back, since the menu bar and the docks
    // grow with their fonts in ways only their own layouts know. Nothing is
    // shown in between.
    QSize leastWindowSize(int scale, int now);

private:
    struct Control {
        QPointer<QWidget> widget;
        QRect laidOut;
    };
    struct Font {
        QPointer<QWidget> widget;
        QFont laidOut;
    };
    struct ToolBarIcons {
        QPointer<QToolBar> toolBar;
        QSize laidOut;
    };

    QWidget& m_window;
    QWidget& m_form;
    QSize m_formSize;
    QList<Control> m_controls;
    QList<Font> m_fonts;
    QList<ToolBarIcons> m_toolBars;
};
