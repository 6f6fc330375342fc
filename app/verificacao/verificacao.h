#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

/** How one check, or a whole verdict, reads. Only equality means anything: there is no order between the levels. */
enum class Nivel { ok, atencao, perigo, desconhecido };

/** The value that goes with the level, one given for each. */
template<typename T>
[[nodiscard]] T porNivel(Nivel nivel, T ok, T atencao, T perigo, T desconhecido)
{
    switch (nivel) {
    case Nivel::ok:
        return ok;
    case Nivel::atencao:
        return atencao;
    case Nivel::perigo:
        return perigo;
    case Nivel::desconhecido:
        break;
    }
    return desconhecido;
}

/** The colour a level is drawn in, on every safety screen, as 0xAARRGGBB. */
[[nodiscard]] std::uint32_t rgbaNivel(Nivel nivel);
/** The same colour as "#aarrggbb", which QML takes for a colour. */
[[nodiscard]] QString textoCorNivel(Nivel nivel);
/** The Material Icons glyph of a level on the rug-check screen. */
[[nodiscard]] QString iconeNivel(Nivel nivel);

/** One check of a token or a link: a short title, its level and a sentence or two for the user. */
class Verificacao
{
    Q_GADGET
    Q_PROPERTY(QString titulo MEMBER titulo CONSTANT)
    Q_PROPERTY(QString detalhe MEMBER detalhe CONSTANT)
    Q_PROPERTY(QString cor READ cor CONSTANT)
    Q_PROPERTY(QString icone READ icone CONSTANT)

public:
    QString titulo;
    Nivel nivel = Nivel::desconhecido;
    QString detalhe;

    [[nodiscard]] QString cor() const { return textoCorNivel(nivel); }
    [[nodiscard]] QString icone() const { return iconeNivel(nivel); }
    friend bool operator==(const Verificacao &, const Verificacao &) = default;
};

/** A check that could not be made, under the title it would have had: "Não foi possível ler {fontes}." */
[[nodiscard]] Verificacao naoLida(QString titulo, const QStringList &fontes);

/**
 * The traffic light of a list of checks: any danger is danger, else any warning is a warning; green needs more than
 * two passed checks and none left unread, so one or two alone, or a check that could not be made, read as not enough
 * data.
 */
[[nodiscard]] Nivel semaforo(const QList<Verificacao> &verificacoes);
