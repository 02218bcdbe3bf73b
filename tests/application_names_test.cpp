#include "ui/application_names.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// The names the test program had, given back after the test so that the
// other tests keep their own settings file.
class ApplicationNamesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        QGuiApplication::setOrganizationName(organization);
        QGuiApplication::setOrganizationDomain(domain);
        QGuiApplication::setApplicationName(application);
        QGuiApplication::setApplicationVersion(version);
        QGuiApplication::setDesktopFileName(desktopFile);
    }

    const QString organization = QGuiApplication::organizationName();
    const QString domain = QGuiApplication::organizationDomain();
    const QString application = QGuiApplication::applicationName();
    const QString version = QGuiApplication::applicationVersion();
    const QString desktopFile = QGuiApplication::desktopFileName();
};

} // namespace

// The desktop finds the launcher (its icon, its name in the dock) by the
// desktop file name the program gives, so it must be the entry's file name
// as it ships: renaming either one alone breaks the pair.
TEST_F(ApplicationNamesTest, TheProgramNamesItsDesktopEntryAndSettingsFile)
{
    const QStringList entries = QDir(QStringLiteral(PELMORA_SOURCE_DIR "/data"))
                                    .entryList({QStringLiteral("*.desktop")}, QDir::Files);
    ASSERT_EQ(entries.size(), 1) << entries.join(QLatin1Char(' ')).toStdString();

    nameApplication(QStringLiteral("9.8.7"));
    EXPECT_EQ((QGuiApplication::desktopFileName() + QStringLiteral(".desktop")).toStdString(),
              entries.front().toStdString());
    EXPECT_EQ(QGuiApplication::applicationVersion().toStdString(), "9.8.7");
    // The settings file the README names.
    EXPECT_TRUE(QSettings().fileName().endsWith(QStringLiteral("/Pelmora/Pelmora Lite.conf")))
        << QSettings().fileName().toStdString();
}
