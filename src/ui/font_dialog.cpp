#include "ui/font_dialog.h"

FontDialog::FontDialog(QWidget* mainWindow)
    : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Fonts"));
}
