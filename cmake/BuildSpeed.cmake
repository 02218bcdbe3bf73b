# How the project's targets compile quickly: most of a source file's compile
# time is spent on Qt's headers (<QString> alone is some 100,000 lines), so
# the sources of a target are compiled a batch at a time (a unity build),
# which reads those headers once a batch. Without batches, each file reads
# them from a precompiled header of the Qt and standard headers instead; with
# them, a precompiled header costs more than it saves, since it is made
# before, and not beside, the few batches that use it.
#
# A batch is one translation unit: two files in it may not define the same
# name at file scope, even in an anonymous namespace or as static. A file
# that must keep such a name sets SKIP_UNITY_BUILD_INCLUSION.

# A static library does not wait for the libraries it links to be built:
# only a program's link needs them all, so the layers compile side by side.
# (Qt's moc step would otherwise wait for them too.)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# Line tables are enough for a backtrace or a sanitizer's report, and cost
# far less to compile than full debug information.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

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
        # GCC warns of a class whose base lies in an anonymous namespace when
        # the class is defined in an included file, as it would be in a
        # header. A batch includes every source, so every test fixture would
        # be named; a batch is one translation unit, so none is shared.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
    if(ARGN AND NOT PELMORA_UNITY)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Tests and other programs that are run rather than shipped compile without
# optimisation or debug information: they spend their time in the program's
# own code, which keeps its optimisation.
function(pelmora_quick_to_compile target)
    target_compile_options(${target} PRIVATE -O0 -g0)
endfunction()
