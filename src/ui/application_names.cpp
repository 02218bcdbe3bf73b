/*
 * Sets the application-wide names from which the settings' location and the desktop entry are
 * found; the version comes from the caller.
 */
#include "ui/application_names.h"

#include <QGuiApplication>

void nameApplication(const QString& version)
{
    QGuiApplication::setOrganizationName(QStringLiteral("Pelmora"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("pelmora.github.io"));
    QGuiApplication::setApplicationName(QStringLiteral("Pelmora Lite"));
    QGuiApplication::setApplicationVersion(version);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pelmora.PelmoraLite"));
}
