// A texture that is opened and saved, with any change undone or reversed on
// the way, comes back byte for byte: the six greys the palette holds twice
// (122 to 127) keep their own indices whatever way the canvas went.
#include "core/floating_drop.h"
#include "files/recovery_file.h"
#include "files/recovery_offer.h"
#include "files_fixture.h"
#include "ops/quadrants.h"
#include "texture_samples.h"
#include "ui/control_names.h"

#include <QAction>
#include <functional>

namespace {

class IndexRoundTripTest : public FilesTest {
protected:
    // Finds the QAction whose object name is the given Latin-1 string and fires it.
    void trigger(const char* action) { control<QAction>(QString::fromLatin1(action))->trigger(); }

    void transform(const QString& code)
    {
        // Applies every item in every submenu whose code matches, so an unknown code applies
        // nothing and a duplicated code applies more than once.
        for (const TransformSubmenu& submenu : transformMenu())
            for (const TransformItem& item : submenu.items)
                if (item.code == code)
                    item.apply(state());
        // Refreshes even when nothing matched, so the window always shows the current state.
        window->refresh();
    }
};

} // namespace

TEST_F(IndexRoundTripTest, EveryRouteBackToTheCanvasKeepsEveryIndex)
{
    const QByteArray original = everyIndexTexture(23);
    const QString texture = write(QStringLiteral("random.oaf"), original);
    // Each route pairs a trace label with the steps run between opening and saving; the empty
    // lambda is the plain open-and-save baseline.
    const struct {
        const char* route;
        std::function<void()> there_and_back;
    } routes[] = {
        {"Open, Save", [] { }},
        {"Copy, Paste as Whole Canvas", [&] {
             click(controls::copyButton);
             markCanvas();
             click(controls::pasteButton);
         }},
        {"a whole-canvas step undone, redone and undone", [&] {
             transform(QStringLiteral("toprow"));
             trigger("undoAction");
             trigger("redoAction");
             trigger("undoAction");
         }},
        {"the work recovered after a crash", [&] {
             // The recovery bytes are taken before markCanvas runs, so what restoreWork brings
             // back must come from those bytes and not from the live canvas.
             const QByteArray kept = encodeRecovery(state());
             markCanvas();
             const std::optional<RecoveredWork> work = decodeRecovery(kept);
             ASSERT_TRUE(work);
             restoreWork(state(), *work);
         }},
        {"the work recovered after a crash while the whole canvas was lifted", [&] {
             QTest::keyClick(window.get(), Qt::Key_M);
             trigger("selectAllAction");
             press(controls::canvas, {10, 10});
             // Checks that the whole 256 by 256 canvas is lifted before it is encoded.
             ASSERT_EQ(floatingArea(state()), QRect(0, 0, 256, 256));
             const QByteArray kept = encodeRecovery(state());
             markCanvas();
             const std::optional<RecoveredWork> work = decodeRecovery(kept);
             ASSERT_TRUE(work);
             restoreWork(state(), *work);
         }},
        {"every switch and flip done twice", [&] {
             for (const TransformSubmenu& submenu : transformMenu()) {
                 // The shifts submenu is skipped; every other item is applied twice in a row.
                 if (submenu.code == QStringLiteral("shifts"))
                     continue;
                 for (const TransformItem& item : submenu.items) {
                     transform(item.code);
                     transform(item.code);
                 }
             }
         }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        // Each route reopens the texture, so no route inherits another's canvas.
        open(texture);
        route.there_and_back();
        const QString saved = path(QStringLiteral("back.oaf"));
        // Removes the file first, so a save that writes nothing cannot pass on an earlier route's
        // file.
        QFile::remove(saved);
        save(saved);
        EXPECT_EQ(takeMessages(), QString());
        const QByteArray back = readAll(saved);
        // ASSERT stops the test before the loop could index past the end of a short file.
        ASSERT_EQ(back.size(), textureBytes);
        int changed = 0;
        for (int i = 0; i < textureBytes; ++i)
            changed += back[i] != original[i];
        EXPECT_EQ(changed, 0);
    }
}
