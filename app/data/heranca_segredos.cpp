#include "data/heranca_segredos.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// The Base58 alphabet: no 0, O, I or l.
const QString base58 = u"[1-9A-HJ-NP-Za-km-z]"_s;
const QString hex = u"[0-9a-fA-F]"_s;

[[nodiscard]] QRegularExpression padrao(const QString &expressao, QRegularExpression::PatternOptions opcoes = {})
{
    return QRegularExpression(expressao, opcoes | QRegularExpression::UseUnicodePropertiesOption);
}

/** A piece as the lists spell their words: lower-case letters a–z only. */
[[nodiscard]] QString soLetras(QStringView pedaco)
{
    QString letras;
    for (const QChar c : pedaco.toString().toLower())
        if (c >= u'a' && c <= u'z')
            letras += c;
    return letras;
}

[[nodiscard]] bool temLetra(QStringView pedaco)
{
    return std::any_of(pedaco.begin(), pedaco.end(), [](QChar c) { return c.isLetter(); });
}

/** The longest run of list words, read across list numbers, bullets and the usual separators of a written phrase. */
[[nodiscard]] int maiorSequenciaSeed(QStringView texto)
{
    static const QRegularExpression separadores = padrao(uR"([\s,;.\-/|•·–—]+)"_s);
    const QSet<QString> &palavras = palavrasSeed();
    int atual = 0;
    int maior = 0;
    for (const QStringView pedaco : texto.split(separadores, Qt::SkipEmptyParts)) {
        // A list number or a bullet neither counts nor breaks the run.
        if (!temLetra(pedaco))
            continue;
        atual = palavras.contains(soLetras(pedaco)) ? atual + 1 : 0;
        maior = std::max(maior, atual);
    }
    return maior;
}

/** 64 hexadecimal digits in one piece, or written in groups of 4 to 8 whose neighbours add up to 64. */
[[nodiscard]] bool temHex64(QStringView texto)
{
    static const QRegularExpression seguidos = padrao(u"(?<!%1)(0x)?%1{64}(?!%1)"_s.arg(hex));
    static const QRegularExpression grupos = padrao(uR"((?<!%1)(?:0x)?%1{4,8}(?:(?:\s+|[:\-])%1{4,8})+(?!%1))"_s.arg(hex));
    static const QRegularExpression separador = padrao(uR"(\s+|[:\-])"_s);
    if (seguidos.match(texto).hasMatch())
        return true;
    for (auto it = grupos.globalMatch(texto); it.hasNext();) {
        QStringList partes = it.next().captured().split(separador);
        if (partes.front().startsWith(u"0x"_s))
            partes.front().remove(0, 2);
        for (qsizetype inicio = 0; inicio < partes.size(); ++inicio) {
            qsizetype soma = 0;
            for (qsizetype fim = inicio; fim < partes.size() && soma < 64; ++fim)
                soma += partes[fim].size();
            if (soma == 64)
                return true;
        }
    }
    return false;
}

/** A Solana keypair: 80 to 90 Base58 characters in one piece, or its 64 bytes written as a list of numbers. */
[[nodiscard]] bool temChaveSolana(QStringView texto)
{
    static const QRegularExpression seguidos = padrao(u"(?<!%1)%1{80,90}(?!%1)"_s.arg(base58));
    static const QRegularExpression lista = padrao(uR"((?<!\d)\d{1,3}(?:\s*,\s*\d{1,3}){63,}(?!\d))"_s);
    static const QRegularExpression virgula = padrao(uR"(\s*,\s*)"_s);
    if (seguidos.match(texto).hasMatch())
        return true;
    for (auto it = lista.globalMatch(texto); it.hasNext();) {
        const QStringList bytes = it.next().captured().split(virgula);
        if (std::all_of(bytes.begin(), bytes.end(), [](const QString &b) { return b.toInt() <= 255; }))
            return true;
    }
    return false;
}

[[nodiscard]] bool temWif(QStringView texto)
{
    static const QRegularExpression wif = padrao(u"(?<!%1)[5KL]%1{50,51}(?!%1)"_s.arg(base58));
    return wif.match(texto).hasMatch();
}

[[nodiscard]] bool temXprv(QStringView texto)
{
    static const QRegularExpression xprv = padrao(uR"(\b(xprv|yprv|zprv)%1{50,})"_s.arg(base58));
    return xprv.match(texto).hasMatch();
}

/**
 * What follows a password or PIN label is judged: digits, or a word with a digit or a symbol, is the secret itself,
 * and so is a lone word after ":" or "="; a sentence saying where the secret is kept is what the plan is for.
 */
[[nodiscard]] bool valorParecePassword(QStringView separador, QStringView valor, QStringView resto)
{
    static const QRegularExpression pontuacao = padrao(uR"p(^[("'«“\[]+|[.,;:!?…)"'»”\]]+$)p"_s);
    const QString nucleo = valor.toString().remove(pontuacao);
    const bool temAlgarismo = std::any_of(nucleo.begin(), nucleo.end(), [](QChar c) { return c.isDigit(); });
    if (!temAlgarismo && !temLetra(nucleo))
        return false;
    if (std::all_of(nucleo.begin(), nucleo.end(), [](QChar c) { return c.isDigit(); }))
        return nucleo.size() >= 4;
    if (!std::all_of(nucleo.begin(), nucleo.end(), [](QChar c) { return c.isLetter(); }))
        return true;
    const bool atribuicao = separador.contains(u':') || separador.contains(u'=');
    return atribuicao && resto.trimmed().isEmpty();
}

[[nodiscard]] bool temPassword(QStringView texto)
{
    static const QRegularExpression rotulo = padrao(uR"((?<![\p{L}\p{N}_])(?:password|passwd|senha|palavra-passe|pin)(\s*[:=]\s*|\s+é\s+|\s+)(\S+)([^\n]*))"_s,
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = rotulo.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        if (valorParecePassword(m.capturedView(1), m.capturedView(2), m.capturedView(3)))
            return true;
    }
    return false;
}

[[nodiscard]] QSet<QString> lerPalavras()
{
    QSet<QString> palavras;
    palavras.reserve(4096);
    for (const auto &lista : { u":/assets/data/bip39-english.txt"_s, u":/assets/data/bip39-portuguese.txt"_s }) {
        QFile ficheiro(lista);
        // The lists are compiled into the program; failing to open one is a broken build, not a user's problem.
        Q_ASSERT(ficheiro.exists());
        if (ficheiro.open(QIODevice::ReadOnly))
            for (const QByteArray &linha : ficheiro.readAll().split('\n'))
                if (const QByteArray palavra = linha.trimmed(); !palavra.isEmpty())
                    palavras.insert(QString::fromLatin1(palavra));
    }
    return palavras;
}
} // namespace

const QSet<QString> &palavrasSeed()
{
    static const QSet<QString> palavras = lerPalavras();
    return palavras;
}

std::optional<QString> pareceSegredo(QStringView texto)
{
    texto = texto.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    if (const int n = maiorSequenciaSeed(texto); n >= 12)
        return u"Parece uma seed phrase (%1 palavras seguidas)."_s.arg(n);
    if (temHex64(texto))
        return u"Parece uma chave privada (64 caracteres hexadecimais)."_s;
    if (temChaveSolana(texto))
        return u"Parece uma chave privada Solana."_s;
    if (temWif(texto))
        return u"Parece uma chave privada Bitcoin (WIF)."_s;
    if (temXprv(texto))
        return u"Parece uma chave privada estendida (xprv)."_s;
    if (temPassword(texto))
        return u"Parece uma password ou PIN."_s;
    return std::nullopt;
}

QString avisoSegredo(const QString &motivo)
{
    return motivo
        + u"\n\nEste plano só deve dizer ONDE está o acesso (ex.: \"seed em papel no cofre\"), nunca a seed, chaves ou passwords. Apaga esse texto para continuar."_s;
}
