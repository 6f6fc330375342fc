#pragma once

#include "phishing/ligacoes_texto.h"
#include "verificacao/verificacao.h"
#include "util/instante.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

/** An official-list text (from the site, the saved copy or the app's own file) that cannot be read. */
class ErroListaOficial : public std::runtime_error
{
public:
    explicit ErroListaOficial(const QString &mensagem);
};

/** One brand of the official list. */
struct Marca {
    QString marca;
    /// The kind of service, shown in parentheses ("corretora", "carteira"…).
    QString tipo;
    /// Lower case, without "www.".
    QStringList dominios;

    friend bool operator==(const Marca &, const Marca &) = default;
};

/** The brands' official domains, the link shorteners and the words scam addresses like to carry. */
struct ListaOficial {
    QList<Marca> marcas;
    QSet<QString> encurtadores;
    QStringList palavrasIsco;

    /** Throws ErroListaOficial unless the text is an object with "marcas", "encurtadores" and "palavras_isco" of the right shapes. */
    [[nodiscard]] static ListaOficial ler(const QString &texto);
};

/** One analysis of one host. */
struct ResultadoPhish {
    /// Lower case, without a leading "www."; empty when the text names no site.
    QString host;
    std::optional<Marca> oficial;
    std::optional<Marca> imitacao;
    QList<Verificacao> verificacoes;
};

/** Registration dates by the host they were looked up for. */
using Registos = QHash<QString, Instante>;

/** The first site address in the text. */
[[nodiscard]] std::optional<QString> hostDe(const QString &texto);
/**
 * The domain its owner registered: by the public suffixes of the DNS root ("binance.com.co", "loja.com.pt"), one
 * label under the static-site hosting suffix ("binance.github.io"); an IP address stays whole.
 */
[[nodiscard]] QString dominioRegistado(const QString &host);
/** Lower case with the usual look-alike spellings undone ("rn" for "m", "0" for "o"…), so imitations compare equal. */
[[nodiscard]] QString normalizar(const QString &texto);
/** Edit distance over UTF-16 code units. */
[[nodiscard]] int levenshtein(const QString &a, const QString &b);
/** The part before the first "."; the whole text when there is none. */
[[nodiscard]] QString _nomeBase(const QString &dominio);

/**
 * Judges every site in the text, each with its own registration date from `registos`: the official verdict when every
 * site is official, otherwise the most alarming site's result (the first of equals).
 */
[[nodiscard]] ResultadoPhish analisar(const QString &texto, const ListaOficial &lista, const Registos &registos = {});
/** The sites of the text whose age is worth asking for: named ones that are not official, at most a handful. */
[[nodiscard]] QStringList hostsPorDatar(const QString &texto, const ListaOficial &lista);

/** The verdict's level: only an official site shows green, and the traffic light's green alone is never enough. */
[[nodiscard]] Nivel nivelPhish(const ResultadoPhish &resultado);
/** The verdict's headline. */
[[nodiscard]] QString manchetePhish(const ResultadoPhish &resultado);
/** The glyph of a level on the link check, whose icons differ from the token check's. */
[[nodiscard]] QString iconePhish(Nivel nivel);
