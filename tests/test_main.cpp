#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
#ifdef PELMORA_TEST_SCREENS
    // The window tests' own screens, one of them large enough for the window
    // at every view scale: Qt's offscreen screen alone holds it only at 1x.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", PELMORA_TEST_SCREENS);
#else
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Whatever the editor keeps in the user's folders (recovery files, save
    // backups) goes to a folder of this run's own; window tests each get a
    // fresh data folder. Qt's test mode is not used: it sends every test run
    // to one shared folder in the home directory, where runs side by side
    // would see each other's recovery files.
    QTemporaryDir userFolders;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, userFolders.filePath(QString::fromLatin1(variable)).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
