// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "platform/window/Palette.h"

namespace {

// Pins the colours and fonts the window code hands out, against fixed values and against what
// QApplication holds. The palette tests walk the groups listed here and each role below
// NColorRoles, so a failure names the exact pair. The font tests turn a FontSpec into a QFont,
// then read either the request from the QFont or the font really found from QFontInfo. The
// application's palette and font are shared by the whole process and must be set before these
// tests run; the one test that changes the font puts it back.
constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

TEST(WindowPalette, SetsEveryRoleOfEveryGroup)
{
    // A role left unset would be filled in from another palette when a widget resolves its own.
    // Its colour could still look right here, so the test asks whether the brush was set.
    const QPalette palette = windowPalette();
    for (const QPalette::ColorGroup group : groups)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            EXPECT_TRUE(palette.isBrushSet(group, QPalette::ColorRole(role)))
                << "group " << group << ", role " << role;
}

TEST(WindowPalette, IsTheApplicationsPalette)
{
    const QPalette own = windowPalette(), application = QApplication::palette();
    for (const QPalette::ColorGroup group : groups)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            EXPECT_EQ(application.color(group, r), own.color(group, r))
                << "group " << group << ", role " << role;
        }
}

TEST(WindowPalette, GivesBlackTextOnLightControlsAndGreysItWhenDisabled)
{
    const QPalette palette = windowPalette();
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        EXPECT_EQ(palette.color(QPalette::Active, text), QColor(Qt::black));
        EXPECT_EQ(palette.color(QPalette::Disabled, text), QColor(0xBE, 0xBE, 0xBE));
    }
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Button), QColor(0xEF, 0xEF, 0xEF));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
}

struct PixelCase {
    FontSpec font;
    // Multiplies the height at 96 DPI: 12 points are 16 pixels at 1 and 24 at 1.5.
    double factor;
    int pixels;  // the layout pixels the font is high
};

class FontPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(FontPixels, AreThePointsAtNinetySixDotsPerInchTimesTheFactor)
{
    const PixelCase& c = GetParam();
    EXPECT_EQ(QFontInfo(qtFont(c.font, c.factor)).pixelSize(), c.pixels);
}

// The pixels are points × 96 / 72 × factor: 9.75 × 4 / 3 × 2 = 26. Only the 11 point row falls
// between two pixels, so it alone tells rounding from cutting off.
INSTANTIATE_TEST_SUITE_P(Fonts, FontPixels,
    ::testing::Values(PixelCase{{Face::Default, 9, false}, 1, 12},
                      PixelCase{{Face::Gothic, 14.25, true}, 1, 19},
                      PixelCase{{Face::Gothic, 8.25, false}, 1, 11},
                      PixelCase{{Face::Gothic, 27.75, false}, 1, 37},
                      PixelCase{{Face::Mincho, 21.75, true}, 1, 29},
                      PixelCase{{Face::Gothic, 11, false}, 1, 15},  // 14.67
                      PixelCase{{Face::Gothic, 12, false}, 1.5, 24},
                      PixelCase{{Face::Mincho, 9.75, true}, 2, 26},
                      PixelCase{{Face::Gothic, 12, true}, 0.25, 4}));

// On a device of any DPI (a file, an image, a page) the font for it is as many of the device's
// pixels high as the window's font is of the layout's.
TEST(Fonts, OnADeviceOfAnyDpiAFontIsAsHighAsOnTheWindow)
{
    const PixelCase cases[] = {{{Face::Mincho, 21.75, true}, 1, 29},
                               {{Face::Gothic, 12, false}, 1, 16}};
    // The expected height stays the same at each DPI. A plain 12 point font would be 12 pixels
    // high at 72 DPI and 32 at 192, not 16.
    for (const int dpi : {72, 96, 144, 192}) {
        QImage device(8, 8, QImage::Format_RGB32);
        // QImage keeps whole dots per metre: 96 / 0.0254 is rounded to 3780, which reads back as
        // 96 DPI.
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        ASSERT_EQ(device.logicalDpiY(), dpi);
        // Giving QFont the device makes its points count at the device's DPI instead of the
        // screen's.
        for (const PixelCase& c : cases)
            EXPECT_EQ(QFontInfo(QFont(qtFontOn(c.font, dpi), &device)).pixelSize(), c.pixels)
                << c.font.points << " points at " << dpi;
    }
}

TEST(Fonts, TheApplicationsFontIsTheWindowsDefaultFace)
{
    EXPECT_EQ(QApplication::font(), qtFont(FontSpec{}));
}

// A desktop's font, however odd, lends none of its properties to the window's fonts.
TEST(Fonts, TakeNothingFromTheDesktopsFont)
{
    const QFont own = QApplication::font();
    QFont odd(QStringLiteral("DejaVu Serif"), 20);
    odd.setItalic(true);
    odd.setUnderline(true);
    odd.setStrikeOut(true);
    odd.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    odd.setCapitalization(QFont::AllUppercase);
    odd.setStretch(QFont::Condensed);
    // A QFont made without arguments starts as a copy of the application's font, so this is how
    // the odd properties could leak in.
    QApplication::setFont(odd);
    const QFont font = qtFont({Face::Gothic, 12, true});
    // Restored before the comparison, so that the second font there is built under the usual
    // application font.
    QApplication::setFont(own);

    EXPECT_EQ(font, qtFont({Face::Gothic, 12, true}));
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());
    EXPECT_FALSE(font.strikeOut());
    EXPECT_EQ(font.letterSpacingType(), QFont::PercentageSpacing);
    EXPECT_EQ(font.letterSpacing(), 100);
    EXPECT_EQ(font.capitalization(), QFont::MixedCase);
    EXPECT_EQ(font.stretch(), QFont::AnyStretch);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_EQ(font.families(), QStringList{QStringLiteral("IPAPGothic")});
}

struct FaceCase {
    Face face;
    const char* family;  // the first of the face's families that packages.txt installs
};

class InstalledFace : public ::testing::TestWithParam<FaceCase> {};

// Only the face found is named: a font naming more families has the toolkit ask fontconfig
// for a fallback list whenever it loads the font in another size or weight.
TEST_P(InstalledFace, IsTheOnlyFamilyTheFontNames)
{
    // The QFont tells the family asked for, QFontInfo the one found; a substitute for a missing
    // family shows up only in the second.
    const QFont font = qtFont({GetParam().face, 12, false});
    EXPECT_EQ(font.families(), QStringList{QString::fromLatin1(GetParam().family)});
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(GetParam().family));
}

INSTANTIATE_TEST_SUITE_P(Fonts, InstalledFace,
                         ::testing::Values(FaceCase{Face::Default, "IPAPGothic"},
                                           FaceCase{Face::Gothic, "IPAPGothic"},
                                           FaceCase{Face::Mincho, "IPAPMincho"}));

}  // namespace
