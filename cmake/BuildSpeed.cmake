# How the project's targets compile quickly: most of a source file's compile
# time is spent on Qt's headers (<QString> alone is some 100,000 lines), so
# the sources of a target are compiled a batch at a time (a unity build) on
# top of a precompiled header of the Qt and standard headers they use.
#
# A batch is one translation unit: two files in it may not define the same
# name at file scope, even in an anonymous namespace or as static. A file
# that must keep such a name sets SKIP_UNITY_BUILD_INCLUSION.

option(PELMORA_UNITY "Compile each target's sources in batches (unity build)" ON)
set(PELMORA_UNITY_BATCH_SIZE 12 CACHE STRING "Sources per unity batch")

set(PELMORA_GUI_HEADERS
    <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QFont> <QImage> <QList> <QPainter> <QPoint>
    <QRect> <QSize> <QString> <QStringList>
    <algorithm> <array> <functional> <memory> <optional> <vector>)
set(PELMORA_WIDGET_HEADERS ${PELMORA_GUI_HEADERS}
    <QAction> <QApplication> <QDialog> <QLabel> <QMainWindow> <QMenu> <QPushButton> <QWidget>)
set(PELMORA_TEST_HEADERS ${PELMORA_WIDGET_HEADERS} <QTemporaryDir> <QtTest/QTest> <gtest/gtest.h>)

# Unity batches and the precompiled header for `target`, from the list of
# headers given.
function(pelmora_fast_compile target)
    if(PELMORA_UNITY)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON
            UNITY_BUILD_MODE BATCH
            UNITY_BUILD_BATCH_SIZE ${PELMORA_UNITY_BATCH_SIZE})
    endif()
    if(ARGN)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Tests and other programs that are run rather than shipped compile without
# optimisation or debug information: they spend their time in the program's
# own code, which keeps its optimisation.
function(pelmora_quick_to_compile target)
    target_compile_options(${target} PRIVATE -O0 -g0)
endfunction()
