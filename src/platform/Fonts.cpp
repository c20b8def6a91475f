// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QStringList>

namespace {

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

}  // namespace

QFont qtFont(const FontSpec& wanted)
{
    QFont font;
    font.setFamilies(families(wanted.face));
    font.setStyleHint(wanted.face == Face::Mincho ? QFont::Serif : QFont::SansSerif);
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    return font;
}
