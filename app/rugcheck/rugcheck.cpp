#include "rugcheck/rugcheck.h"

#include "util/definicoes.h"
#include "util/num.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString alfabeto = u"[1-9A-HJ-NP-Za-km-z]"_s;

bool letraOuDigitoAscii(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// Sentences that may or may not follow one another, joined by one space.
QString frases(QStringList partes)
{
    partes.removeAll(QString());
    return partes.join(u' ');
}

// What the check's detail names when the source could not be read.
const QString contrato = u"o contrato"_s;
const QString paresDex = u"os pares da DexScreener"_s;
const QString resumoRug = u"o resumo da RugCheck"_s;
const QString relatorioRug = u"o relatório da RugCheck"_s;

Verificacao liquidez(const DadosToken &d)
{
    const auto l = maiorPresente(d.liquidezDex, d.liquidezTotal);
    if (!l && d.paresPorLer)
        return naoLida(u"Liquidez"_s, {paresDex});
    if (!l)
        return {u"Liquidez"_s, Nivel::desconhecido, u"Sem pares de negociação encontrados."_s};
    const Nivel nivel = *l < 5000 ? Nivel::perigo : *l < 50000 ? Nivel::atencao : Nivel::ok;
    QString valor = Rug::_usd(*l);
    if (d.pares >= 1)
        valor += u" em "_s + contagem(d.pares, u"par", u"pares");
    return {u"Liquidez"_s, nivel,
            frases({valor + u'.', *l < 50000 ? u"Pouca liquidez: vender pode mexer muito no preço."_s : QString(),
                    d.naCurva ? u"Ainda está na bonding curve da %1: só passa para uma DEX quando a curva completar."_s.arg(
                                    Definicoes::valor(Definicao::NomeLancador))
                              : QString()})};
}

Verificacao liquidezBloqueada(const DadosToken &d, Instante agora)
{
    const double p = *d.lpBloqueadoPct;
    const bool antigoEFundo = d.primeiroPar && diasDesde(*d.primeiroPar, agora) >= 181 && d.liquidezDex.value_or(0) >= 250000;
    const Nivel nivel = p >= 90 ? Nivel::ok : (p >= 50 || antigoEFundo) ? Nivel::atencao : Nivel::perigo;
    QString resto;
    if (p < 90)
        resto = antigoEFundo ? u"Token antigo com liquidez de muitos fornecedores: risco menor, mas a liquidez não bloqueada pode sair."_s
                             : u"O resto pode ser retirado a qualquer momento."_s;
    return {u"Liquidez bloqueada"_s, nivel, frases({fmt(p, 0) + u" % da liquidez está bloqueada ou queimada (segundo RugCheck)."_s, resto})};
}

Verificacao concentracao(const DadosToken &d)
{
    const double t = *d.top10Pct;
    const Nivel nivel = t > 60 ? Nivel::perigo : t > 40 ? Nivel::atencao : Nivel::ok;
    QString texto = u"As 10 maiores carteiras têm "_s + fmt(t, 1) + u" % do total (pode incluir pools de liquidez e exchanges)"_s;
    if (d.detentores)
        texto += u"; "_s + contagem(*d.detentores, u"detentor", u"detentores") + u" no total"_s;
    return {u"Concentração"_s, nivel, texto + u'.'};
}

} // namespace

qint64 diasDesde(Instante desde, Instante agora)
{
    return (agora - desde).count() / 86'400'000'000;
}

Verificacao verificacaoIdade(Instante primeiroPar, Instante agora)
{
    const qint64 dias = diasDesde(primeiroPar, agora);
    return {u"Idade"_s, dias >= 7 ? Nivel::ok : Nivel::atencao,
            dias >= 1 ? u"Primeiro par criado há %1."_s.arg(contagem(dias, u"dia", u"dias")) : u"Criado há menos de 1 dia."_s};
}

std::optional<double> maiorPresente(std::optional<double> a, std::optional<double> b)
{
    if (a && b)
        return std::max(*a, *b);
    return a ? a : b;
}

QList<Verificacao> avaliar(const DadosToken &d, Instante agora)
{
    if (d.eMint == false)
        return {{u"Endereço"_s, Nivel::perigo, u"Este endereço não é um token (mint) Solana."_s}};

    QList<Verificacao> v;
    // A check its source decides: shown when `sinal` holds, else as unread when that source could not be read, else
    // left out, the sign being absent.
    const auto seHouver = [&v](bool sinal, bool porLer, const QString &fonte, Verificacao verificacao) {
        if (sinal)
            v.append(std::move(verificacao));
        else if (porLer)
            v.append(naoLida(std::move(verificacao.titulo), {fonte}));
    };
    const bool contratoPorLer = !d.eMint;
    if (d.mintAuthority)
        v.append({u"Criação de novos tokens"_s, Nivel::perigo,
                  u"Mint authority ativa (%1): o dono pode criar tokens e diluir quem já tem."_s.arg(Rug::_curto(*d.mintAuthority))});
    else if (contratoPorLer)
        v.append(naoLida(u"Criação de novos tokens"_s, {contrato}));
    else
        v.append({u"Criação de novos tokens"_s, Nivel::ok, u"Mint authority revogada: ninguém pode criar mais tokens."_s});

    if (contratoPorLer)
        v.append(naoLida(u"Congelar carteiras"_s, {contrato}));
    else if (d.freezeAuthority)
        v.append({u"Congelar carteiras"_s, Nivel::perigo,
                  u"Freeze authority ativa (%1): o dono pode impedir-te de vender."_s.arg(Rug::_curto(*d.freezeAuthority))});
    else
        v.append({u"Congelar carteiras"_s, Nivel::ok, u"Freeze authority revogada: ninguém pode congelar os teus tokens."_s});
    seHouver(d.delegadoPermanente, contratoPorLer, contrato,
             {u"Delegado permanente"_s, Nivel::perigo,
              u"O token tem um \"permanent delegate\" que pode mover ou queimar tokens de qualquer carteira."_s});
    seHouver(d.transferHook, contratoPorLer, contrato,
             {u"Transfer hook"_s, Nivel::atencao, u"Cada transferência corre código extra definido pelo criador; pode bloquear vendas."_s});
    const double taxa = d.taxaTransferencia.value_or(0);
    seHouver(taxa > 0, contratoPorLer, contrato,
             {u"Taxa por transferência"_s, taxa >= 5 ? Nivel::perigo : Nivel::atencao, u"Cobra %1 % em cada transferência."_s.arg(fmt(taxa, 2))});
    v.append(liquidez(d));
    seHouver(d.rugged, d.relatorioPorLer, relatorioRug,
             {u"Histórico"_s, Nivel::perigo, u"A RugCheck marca este token como já tendo sofrido um rug pull."_s});
    if (d.lpBloqueadoPct)
        v.append(liquidezBloqueada(d, agora));
    else if (d.resumoPorLer)
        v.append(naoLida(u"Liquidez bloqueada"_s, {resumoRug}));
    if (d.primeiroPar)
        v.append(verificacaoIdade(*d.primeiroPar, agora));
    else if (d.paresPorLer)
        v.append(naoLida(u"Idade"_s, {paresDex}));
    if (d.top10Pct)
        v.append(concentracao(d));
    else if (d.relatorioPorLer)
        v.append(naoLida(u"Concentração"_s, {relatorioRug}));
    seHouver(d.insiders > 0, d.relatorioPorLer, relatorioRug,
             {u"Carteiras ligadas"_s, Nivel::atencao,
              u"A RugCheck detetou %1 de carteiras ligadas entre si (possíveis insiders)."_s.arg(contagem(d.insiders, u"grupo", u"grupos"))});
    seHouver(!d.avisos.isEmpty(), d.resumoPorLer, resumoRug, {u"Avisos RugCheck"_s, Nivel::atencao, d.avisos.join(u" · "_s)});
    return v;
}

bool enderecoValido(QStringView texto)
{
    static const QRegularExpression inteiro(u"^%1{32,44}$"_s.arg(alfabeto));
    return inteiro.match(texto.trimmed()).hasMatch();
}

std::optional<QString> extrairEndereco(QStringView texto)
{
    const QStringView aparado = texto.trimmed();
    if (enderecoValido(aparado))
        return aparado.toString();
    static const QRegularExpression corrida(u"%1{32,44}"_s.arg(alfabeto));
    for (auto it = corrida.globalMatch(aparado); it.hasNext();) {
        const auto m = it.next();
        const qsizetype inicio = m.capturedStart();
        const qsizetype fim = m.capturedEnd();
        const bool antesLivre = inicio == 0 || !letraOuDigitoAscii(aparado[inicio - 1]);
        const bool depoisLivre = fim == aparado.size() || !letraOuDigitoAscii(aparado[fim]);
        if (antesLivre && depoisLivre)
            return m.captured();
    }
    return std::nullopt;
}

namespace Rug {

QString _usd(double v)
{
    if (v >= 1'000'000)
        return u'$' + textoFixo(v / 1'000'000, 2) + u" M"_s;
    if (v >= 1000)
        return u'$' + textoFixo(v / 1000, 1) + u" mil"_s;
    return u'$' + textoFixo(v, 0);
}

QString _curto(const QString &texto)
{
    if (texto.size() <= 10)
        return texto;
    return texto.left(4) + u'…' + texto.right(4);
}

} // namespace Rug
