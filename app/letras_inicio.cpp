#include "letras_inicio.h"

#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace
{
QFont letra(const QString &familia, int pixeis, QFont::Weight peso)
{
    QFont fonte(familia);
    fonte.setPixelSize(pixeis);
    fonte.setWeight(peso);
    return fonte;
}
}

QList<QFont> letrasDoInicio()
{
    const auto roboto = u"Roboto"_s;
    const auto icones = u"Material Icons"_s;
    return {
        letra(roboto, 22, QFont::Black), // the brand
        letra(roboto, 14, QFont::Normal), // the app's name and what it is for
        letra(roboto, 14, QFont::Medium), // the banner's buttons and the way to the about dialog
        letra(roboto, 18, QFont::Bold), // the tools' heading
        letra(roboto, 15, QFont::Bold), // a card's title
        letra(roboto, 12, QFont::Normal), // a card's description
        letra(roboto, 11, QFont::DemiBold), // a card's state
        letra(roboto, 11, QFont::Normal), // the footer's notice
        letra(icones, 18, QFont::Normal), // the buttons' icons
        letra(icones, 26, QFont::Black), // the bitcoin sign
        letra(icones, 30, QFont::Normal), // the cards' icons
        // A text item compares the font it lays out in with the one it had before, at first the application's.
        QGuiApplication::font(),
    };
}

void carregarLetra(const QFont &fonte)
{
    // Lower-case letters only: the icon font has no capitals, and a character missing would load a fallback font.
    QTextLayout amostra(u"info"_s, fonte);
    // Text items lay out with design metrics; a layout with other options would shape through another path.
    QTextOption opcoes;
    opcoes.setUseDesignMetrics(true);
    amostra.setTextOption(opcoes);
    amostra.beginLayout();
    amostra.createLine();
    amostra.endLayout();
}
