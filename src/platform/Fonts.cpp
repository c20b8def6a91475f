// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace {

// The dots per inch at which the window's layout was drawn up: one point is 96/72 pixels.
constexpr double layoutDpi = 96;

const QStringList& families(Face face)
{
    static const QStringList gothic = {
        QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
        QStringLiteral("IPAPGothic"),     QStringLiteral("IPAexGothic"),
        QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
    };
    static const QStringList mincho = {
        QStringLiteral("ＭＳ Ｐ明朝"),   QStringLiteral("MS PMincho"),
        QStringLiteral("IPAPMincho"),   QStringLiteral("IPAexMincho"),
        QStringLiteral("Noto Serif CJK JP"),
    };
    return face == Face::Mincho ? mincho : gothic;
}

// The first of `names` that the machine has. A family that more than one foundry makes is
// listed as "family [foundry]" for each.
std::optional<QString> installedOf(const QStringList& names)
{
    static const QStringList installed = [] {
        QStringList families;
        for (const QString& family : QFontDatabase::families())
            families.append(family.section(QStringLiteral(" ["), 0, 0));
        return families;
    }();
    for (const QString& name : names) {
        if (installed.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return std::nullopt;
}

// The first of `names` that the machine has, alone; all of them where it has none.
QStringList firstInstalled(const QStringList& names)
{
    const std::optional<QString> name = installedOf(names);
    return name ? QStringList{*name} : names;
}

// The face's families as its fonts ask for them. A font naming further families has the
// toolkit ask fontconfig for a whole fallback list each time it loads the font in another size
// or weight; a font of one family asks only if a character is missing from it.
const QStringList& wantedFamilies(Face face)
{
    static const QStringList gothic = firstInstalled(families(Face::Gothic));
    static const QStringList mincho = firstInstalled(families(Face::Mincho));
    return face == Face::Mincho ? mincho : gothic;
}

// The DPI against which Qt turns points into pixels of the layout: 96 wherever the desktop's
// scale becomes the device pixel ratio, other values where scaling is switched off or rounded.
double logicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : layoutDpi;
}

QString cssQuoted(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    name.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

// A point size rather than a whole pixel size: 11 points are 14.67 pixels.
QFont fontOfPoints(const FontSpec& wanted, double points)
{
    QFont font;
    font.setFamilies(wantedFamilies(wanted.face));
    font.setStyleHint(wanted.face == Face::Mincho ? QFont::Serif : QFont::SansSerif,
                      QFont::PreferDefault);
    font.setPointSizeF(points);
    font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(false);
    font.setKerning(true);
    font.setCapitalization(QFont::MixedCase);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setStretch(QFont::AnyStretch);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

}  // namespace

QFont qtFont(const FontSpec& wanted, double factor)
{
    return fontOfPoints(wanted, wanted.points * factor * (layoutDpi / logicalDpi()));
}

QFont qtFontOn(const FontSpec& wanted, double deviceDpi)
{
    return fontOfPoints(wanted, wanted.points * (layoutDpi / deviceDpi));
}

QString documentFontFamilies(const QString& family)
{
    for (const Face face : {Face::Gothic, Face::Mincho}) {
        if (family != wantedFamilies(face).first())
            continue;
        const QString shown = QFontInfo(qtFont({face, 12, false})).family();
        return cssQuoted(shown) + (face == Face::Mincho ? ", serif" : ", sans-serif");
    }
    return cssQuoted(family) + ", sans-serif";
}

std::optional<QFont> latinFace(const QFont& font)
{
    // Those nearest the Japanese faces' own Latin letters first.
    static const QStringList sans = {QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans"),
                                     QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")};
    static const QStringList serif = {QStringLiteral("Nimbus Roman"),
                                      QStringLiteral("Liberation Serif"),
                                      QStringLiteral("DejaVu Serif"), QStringLiteral("FreeSerif")};
    const std::optional<QString> name =
        installedOf(font.styleHint() == QFont::Serif ? serif : sans);
    if (!name)
        return std::nullopt;
    QFont latin = font;
    latin.setFamilies({*name});
    // As heavy as the face that `font` really is: a bold the toolkit makes up for a face that
    // has none comes out of a PDF writer at the face's own weight.
    const QFontInfo real(font);
    const int weight = QFontDatabase::weight(real.family(), real.styleName());
    if (weight > 0)
        latin.setWeight(static_cast<QFont::Weight>(weight));
    return latin;
}

void readFontConfigurationDuring(const std::function<void()>& meanwhile)
{
    // fontconfig makes the process's one configuration once, for whoever asks first.
    const std::jthread reading([] { FcInit(); });
    meanwhile();
}
