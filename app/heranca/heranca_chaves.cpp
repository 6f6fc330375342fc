#include "heranca/heranca_chaves.h"

#include "heranca/base58.h"
#include "heranca/ed25519.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The Base58 alphabet: no 0, O, I or l.
const QString base58 = u"[1-9A-HJ-NP-Za-km-z]"_s;
const QString hex = u"[0-9a-fA-F]"_s;
// The longest key written in Base58, an extended key, is 111 characters.
constexpr qsizetype maiorChave = 120;

[[nodiscard]] QRegularExpression padrao(const QString &expressao)
{
    return QRegularExpression(expressao, QRegularExpression::UseUnicodePropertiesOption);
}

[[nodiscard]] bool eBase58(QChar c)
{
    return (c >= u'1' && c <= u'9') || (c >= u'A' && c <= u'Z' && c != u'I' && c != u'O') || (c >= u'a' && c <= u'z' && c != u'l');
}

[[nodiscard]] std::optional<QString> primeiro(const QRegularExpression &expressao, QStringView texto, int grupo = 0)
{
    const auto m = expressao.match(texto);
    return m.hasMatch() ? std::optional(m.captured(grupo)) : std::nullopt;
}

/** A run of hexadecimal digits and where it ends in the text. */
struct GrupoHex {
    QString digitos;
    qsizetype inicio;
    qsizetype fim;
};

/** Every run of hexadecimal digits of two or more, a "0x" before it left out. */
[[nodiscard]] QList<GrupoHex> gruposHex(QStringView texto)
{
    static const QRegularExpression grupo = padrao(u"(?:0[xX])?(%1{2,})"_s.arg(hex));
    QList<GrupoHex> grupos;
    for (auto it = grupo.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        grupos.append({m.captured(1), m.capturedStart(), m.capturedEnd()});
    }
    return grupos;
}

/** Groups a person writes a key in are kept apart by spaces, line breaks or a little punctuation, nothing else. */
[[nodiscard]] bool soSeparador(QStringView entre)
{
    static const QRegularExpression separador = padrao(uR"(^\s*[:,;.\-]?\s*$)"_s);
    return !entre.isEmpty() && separador.match(entre).hasMatch();
}

[[nodiscard]] bool temLetraEAlgarismo(QStringView s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }) && std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

/**
 * Whether joined pieces read like a key and not like words run together: a few digits, capitals and small letters
 * each a good share of the letters, and the case changing often from one letter to the next.
 */
[[nodiscard]] bool pareceAleatorio(QStringView s)
{
    qsizetype algarismos = 0, maiusculas = 0, minusculas = 0, trocas = 0;
    std::optional<bool> anterior;
    for (const QChar c : s) {
        if (c.isDigit()) {
            ++algarismos;
            continue;
        }
        const bool maiuscula = c.isUpper();
        (maiuscula ? maiusculas : minusculas) += 1;
        if (anterior && *anterior != maiuscula)
            ++trocas;
        anterior = maiuscula;
    }
    const qsizetype letras = maiusculas + minusculas;
    return algarismos >= 2 && maiusculas * 5 >= letras && minusculas * 5 >= letras && trocas * 10 >= letras * 3;
}

/** The words of the text, each without the punctuation around it: the pieces a key split over lines is in. */
[[nodiscard]] QList<QStringView> palavras(QStringView texto)
{
    static const QRegularExpression palavra = padrao(uR"([^\s"'«»“”()\[\]{},;:.!?]+)"_s);
    QList<QStringView> r;
    for (auto it = palavra.globalMatch(texto); it.hasNext();)
        r.append(it.next().capturedView());
    return r;
}

/** A Solana keypair: 64 bytes, a seed followed by the public key it gives. */
[[nodiscard]] bool eParSolana(QStringView texto)
{
    const auto bytes = deBase58(texto);
    return bytes && bytes->size() == 64 && chavePublicaEd25519(bytes->first(32)) == bytes->last(32);
}

/** A key in wallet import format: 0x80, the key's 32 bytes and, when its public key is compressed, 0x01. */
[[nodiscard]] bool eWif(QStringView texto)
{
    const auto bytes = deBase58Verificado(texto);
    return bytes && bytes->startsWith('\x80') && (bytes->size() == 33 || (bytes->size() == 34 && bytes->endsWith('\x01')));
}

/** What a key of one kind looks like once its pieces are joined. */
struct FormaChave {
    qsizetype minimo;
    qsizetype maximo;
    // The ways it may start: its version byte's letters, or its prefix.
    QStringList inicios;
    // Public addresses written one after another join into the same shapes (two Solana addresses are 87 or 88
    // characters), so joined pieces count only when they make a real key of the kind; none needed where no public
    // text starts as the key does.
    bool (*valida)(QStringView) = nullptr;
};

// Checking a keypair costs an elliptic-curve multiplication: a text that keeps asking for more than this many is not
// a list of addresses anyone writes by hand, and is refused as a key rather than searched further.
constexpr int maisValidacoes = 256;

/**
 * A key split over lines or spaces: the first run of two or more Base58 words in a row, starting as the key does,
 * whose joined text has the key's length, looks random and is a valid key.
 */
[[nodiscard]] std::optional<QString> juntarPedacos(QStringView texto, const FormaChave &forma)
{
    const QList<QStringView> p = palavras(texto);
    const auto base58 = [](QStringView s) { return std::all_of(s.begin(), s.end(), eBase58); };
    const auto comeca = [&](QStringView s) {
        return forma.inicios.isEmpty() || std::any_of(forma.inicios.begin(), forma.inicios.end(), [&](const QString &i) { return s.startsWith(i); });
    };
    int validacoes = 0;
    for (qsizetype inicio = 0; inicio < p.size(); ++inicio) {
        if (!comeca(p[inicio]) || !base58(p[inicio]))
            continue;
        QString junto = p[inicio].toString();
        for (qsizetype fim = inicio + 1; fim < p.size() && junto.size() < forma.maximo && base58(p[fim]); ++fim) {
            junto += p[fim];
            if (junto.size() >= forma.minimo && junto.size() <= forma.maximo && pareceAleatorio(junto)
                && (!forma.valida || ++validacoes > maisValidacoes || forma.valida(junto)))
                return junto;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> chaveHex(QStringView texto)
{
    static const QRegularExpression seguidos = padrao(u"(?<!%1)(?:0x)?(%1{64})(?!%1)"_s.arg(hex));
    if (auto chave = primeiro(seguidos, texto, 1))
        return chave;
    const QList<GrupoHex> grupos = gruposHex(texto);
    // Whether each group follows the one before it as the next group of one key.
    QList<bool> segue(grupos.size(), false);
    for (qsizetype i = 1; i < grupos.size(); ++i)
        segue[i] = soSeparador(texto.sliced(grupos[i - 1].fim, grupos[i].inicio - grupos[i - 1].fim));
    for (qsizetype inicio = 0; inicio < grupos.size(); ++inicio) {
        QString digitos = grupos[inicio].digitos;
        for (qsizetype fim = inicio + 1; fim < grupos.size() && segue[fim] && digitos.size() < 64; ++fim) {
            digitos += grupos[fim].digitos;
            // Digits alone in groups are phone numbers, dates and accounts; a key has letters among them.
            if (digitos.size() == 64 && temLetraEAlgarismo(digitos))
                return digitos;
        }
    }
    return std::nullopt;
}

std::optional<QString> chaveSolana(QStringView texto)
{
    static const QRegularExpression seguidos = padrao(u"(?<!%1)%1{80,90}(?!%1)"_s.arg(base58));
    static const QRegularExpression lista = padrao(uR"((?<!\d)\d{1,3}(?:\s*,\s*\d{1,3}){63,}(?!\d))"_s);
    static const QRegularExpression virgula = padrao(uR"(\s*,\s*)"_s);
    if (auto chave = primeiro(seguidos, texto))
        return chave;
    for (auto it = lista.globalMatch(texto); it.hasNext();) {
        const QString bytes = it.next().captured();
        const QStringList numeros = bytes.split(virgula);
        if (std::all_of(numeros.begin(), numeros.end(), [](const QString &b) { return b.toInt() <= 255; }))
            return bytes;
    }
    return juntarPedacos(texto, {80, 90, {}, eParSolana});
}

std::optional<QString> chaveWif(QStringView texto)
{
    static const QRegularExpression seguida = padrao(u"(?<!%1)[5KL]%1{50,51}(?!%1)"_s.arg(base58));
    if (auto chave = primeiro(seguida, texto))
        return chave;
    return juntarPedacos(texto, {51, 52, {u"5"_s, u"K"_s, u"L"_s}, eWif});
}

std::optional<QString> chaveEstendida(QStringView texto)
{
    static const QRegularExpression seguida = padrao(uR"(\b(?:xprv|yprv|zprv)%1{50,})"_s.arg(base58));
    if (auto chave = primeiro(seguida, texto))
        return chave;
    return juntarPedacos(texto, {54, maiorChave, {u"xprv"_s, u"yprv"_s, u"zprv"_s}});
}
