/*
 * Builds the font dialog by hand, placing each control at a rectangle given in twips, and turns
 * its rows and ticks into a QFont when OK is pressed. The rows and ticks last accepted are kept in
 * m_accepted. OK records them before the font is sent, and reject puts them back, so a cancel
 * leaves the dialog as it was at the last OK.
 */
#include "ui/font_dialog.h"

#include "core/texture_geometry.h"
#include "ui/control_names.h"
#include "ui/view_scale.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace {

QRect pixels(int left, int top, int width, int height)
{
    // Each of the four values is divided on its own, and the remainder is dropped.
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // -1 when nothing is selected; item() turns that into a null item.
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

void selectRow(QListWidget* list, int row)
{
    list->clearSelection();
    // A row of -1 leaves the list with nothing selected.
    if (row < 0)
        return;
    list->setCurrentRow(row);
}

} // namespace

FontDialog::FontDialog(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Fonts"));
    // Owned by the main window, so it shares its icon and small font and
    // stays out of the task bar.
    setAttribute(Qt::WA_WindowPropagation);
    if (mainWindow)
        setWindowIcon(mainWindow->windowIcon());
    // The check boxes reach past the dialog's right edge; at 9 pixels
    // "Underline" still ends inside it.
    QFont small = font();
    small.setPixelSize(9);
    setFont(small);
    // The fixed size is given in twips too.
    setFixedSize(3780 / twipsPerPixel, 2415 / twipsPerPixel);

    m_names = new QListWidget(this);
    m_names->setObjectName(fontControls::names);
    m_names->setGeometry(pixels(120, 240, 1815, 2010));
    QStringList names = QFontDatabase::families();
    // Empty family names are dropped before sorting.
    names.removeAll(QString());
    // Sorted as a list box sorts itself: alphabetically, whatever the case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    m_names->addItems(names);

    m_sizes = new QListWidget(this);
    m_sizes->setObjectName(fontControls::sizes);
    m_sizes->setGeometry(pixels(2040, 240, 615, 2010));
    // Sizes 4, 6 and on to 48 make twenty-three rows, so size 12 is row (12 - 4) / 2 = 4.
    for (int size = 4; size <= 48; size += 2)
        m_sizes->addItem(QString::number(size));

    const auto addCheck = [this](const QString& name, const char* caption, QRect geometry) {
        auto* check = new QCheckBox(QString::fromLatin1(caption), this);
        check->setObjectName(name);
        check->setGeometry(geometry);
        return check;
    };
    m_bold = addCheck(fontControls::bold, "Bold", pixels(2760, 240, 1215, 255));
    m_italic = addCheck(fontControls::italic, "Italic", pixels(2760, 600, 975, 375));
    m_underline = addCheck(fontControls::underline, "Underline", pixels(2760, 1080, 1095, 255));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(fontControls::okButton);
    ok->setGeometry(pixels(2760, 1800, 855, 495));
    // Not auto-default, so taking focus does not make it the default button.
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &FontDialog::okClicked);
    // Made after every control has its geometry.
    m_scaledLayout = std::make_unique<ScaledLayout>(*this, *this);
}

FontDialog::~FontDialog() = default;

void FontDialog::setScale(int scale)
{
    m_scaledLayout->apply(scale);
}

FontDialog::Selection FontDialog::selection() const
{
    // In the field order of Selection: name row, size row, then the three ticks.
    return {selectedRow(m_names), selectedRow(m_sizes), m_bold->isChecked(), m_italic->isChecked(),
            m_underline->isChecked()};
}

void FontDialog::select(const Selection& selection)
{
    selectRow(m_names, selection.nameRow);
    selectRow(m_sizes, selection.sizeRow);
    m_bold->setChecked(selection.bold);
    m_italic->setChecked(selection.italic);
    m_underline->setChecked(selection.underline);
}

void FontDialog::okClicked()
{
    // Whatever is not selected keeps the toolkit's default.
    QFont font;
    // item() gives null for row -1, so an unselected list keeps the default family, and likewise
    // the size.
    if (const QListWidgetItem* name = m_names->item(selectedRow(m_names)))
        font.setFamily(name->text());
    if (const QListWidgetItem* size = m_sizes->item(selectedRow(m_sizes)))
        font.setPointSize(size->text().toInt());
    font.setBold(m_bold->isChecked());
    font.setItalic(m_italic->isChecked());
    font.setUnderline(m_underline->isChecked());
    // Recorded before the signal, so a later cancel returns to this selection.
    m_accepted = selection();
    emit fontChosen(font);
    accept();
}

void FontDialog::reject()
{
    // Puts back the rows and ticks of the last OK, whatever was changed since, and then closes.
    select(m_accepted);
    QDialog::reject();
}
