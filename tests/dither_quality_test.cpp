#include "core/palette_snap.h"
#include "core/picture_fit.h"
#include "dither_samples.h"
#include "perceived_error.h"

#include <gtest/gtest.h>

// Dithering keeps an area's light: mixed by the eye, the dithered canvas
// looks at least as close to the picture as ImageMagick's Floyd-Steinberg
// makes it, on photos, gradients, greens and logos alike (the figures are in
// the README, from bench/dither-quality).
TEST(DitherQuality, DitheredPicturesLookAsTrueAsImageMagicksOrTruer)
{
    if (!imageMagick(QStringLiteral("convert")))
        GTEST_SKIP() << "ImageMagick is not installed";
    const Palette palette;
    for (const DitherSample& sample : ditherSamples()) {
        const QImage resized = fitToCanvas(sample.picture, Fit::Smooth);
        const std::optional<QImage> theirs = imageMagickDither(resized);
        ASSERT_TRUE(theirs) << sample.name;
        const double ours = perceived::meanError(resized, snapToPalette(resized, palette, SnapMethod::Dither));
        const double magick = perceived::meanError(resized, *theirs);
        EXPECT_LT(ours, magick) << sample.name;
    }
}
