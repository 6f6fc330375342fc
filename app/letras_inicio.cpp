#include "letras_inicio.h"
#include "modulos.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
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

QFont tituloDoCartao()
{
    return letra(u"Roboto"_s, 15, QFont::Bold);
}

QFont descricaoDoCartao()
{
    return letra(u"Roboto"_s, 12, QFont::Normal);
}

QFont estadoDoCartao()
{
    return letra(u"Roboto"_s, 11, QFont::DemiBold);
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
        tituloDoCartao(),
        descricaoDoCartao(),
        estadoDoCartao(),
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

QList<TextoDoInicio> textosDosCartoes()
{
    TextoDoInicio descricoes { descricaoDoCartao(), {} };
    TextoDoInicio titulos { tituloDoCartao(), {} };
    TextoDoInicio estados { estadoDoCartao(), {} };
    for (const Modulo &m : catalogo()) {
        descricoes.texto += m.subtitulo;
        titulos.texto += m.titulo;
        estados.texto += etiquetaModulo(m);
    }
    return { descricoes, titulos, estados };
}

void rasterizarGlifos(const TextoDoInicio &texto, int quarto)
{
    const QRawFont face = QRawFont::fromFont(texto.fonte);
    QList<quint32> glifos = face.glyphIndexesForString(texto.texto);
    std::sort(glifos.begin(), glifos.end());
    glifos.erase(std::unique(glifos.begin(), glifos.end()), glifos.end());
    // A little past the quarter, so that rounding to the engine's 64ths cannot fall into the quarter before.
    const QPointF inicio(quarto / 4.0 + 1.0 / 32, texto.fonte.pixelSize());
    QGlyphRun corrida;
    corrida.setRawFont(face);
    corrida.setGlyphIndexes(glifos);
    corrida.setPositions(QList<QPointF>(glifos.size(), inicio));
    // Painted over one another on a scrap image: only the glyph cache they leave behind is wanted.
    QImage rascunho(2 * texto.fonte.pixelSize(), 2 * texto.fonte.pixelSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter pintor(&rascunho);
    pintor.drawGlyphRun({}, corrida);
}
