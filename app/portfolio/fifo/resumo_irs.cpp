#include "portfolio/fifo/resumo_irs.h"

#include "portfolio/fifo/fifo.h"
#include "util/num.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

template<typename Filtro>
double somaResultados(const QList<Realizacao> &fatias, Filtro incluir)
{
    double soma = 0;
    for (const Realizacao &r : fatias) {
        const double resultado = r.resultado();
        if (incluir(resultado, r))
            soma += resultado;
    }
    return soma;
}

QString comVirgula(QString texto)
{
    return texto.replace(u'.', u',');
}

QString euros(double x)
{
    return comVirgula(textoFixo(x, 2));
}

QString linhaRelatorio(const Realizacao &r)
{
    QStringList notas;
    if (r.troca)
        notas << u"troca cripto-cripto"_s;
    if (r.semHistorico)
        notas << u"sem compra registada (custo 0)"_s;
    notas << u"comissoes incluidas nos valores"_s;
    if (r.ano() < primeiroAnoRegimeCripto)
        notas << u"antes de 2023: sem imposto nem anexo"_s;
    if (r.art10n21)
        notas << u"contraparte sem convencao nem acordo: tributado (art. 10.o n.o 21)"_s;
    if (r.perdaNaoConta)
        notas << u"perda com regime fiscal privilegiado: nao conta (art. 43.o n.o 5)"_s;

    return QStringList {
        anexoDe(r),
        r.ativo,
        comVirgula(textoCurto(r.quantidade)),
        r.pais,
        textoDataCivil(r.dataVenda, r.fuso),
        euros(r.valorVenda),
        textoDataCivil(r.dataCompra, r.fuso),
        euros(r.custo),
        euros(r.resultado()),
        QString::number(r.diasDetencao()),
        notas.join(u", "_s),
    }
               .join(u';')
        + u'\n';
}

} // namespace

double ResumoAno::ganhos() const
{
    return somaResultados(tributaveis, [](double x, const Realizacao &) { return x > 0; });
}

double ResumoAno::perdas() const
{
    return somaResultados(tributaveis, [](double x, const Realizacao &r) { return x < 0 && !r.perdaNaoConta; });
}

double ResumoAno::perdasNaoRelevantes() const
{
    return somaResultados(tributaveis, [](double, const Realizacao &r) { return r.perdaNaoConta; });
}

bool ResumoAno::dependeLeituraBilateral() const
{
    return std::ranges::any_of(tributaveis, &Realizacao::art10n21);
}

double ResumoAno::saldo() const
{
    return ganhos() + perdas();
}

double ResumoAno::resultadoIsento() const
{
    return somaResultados(isentas, [](double, const Realizacao &) { return true; });
}

std::optional<double> ResumoAno::impostoTaxaAutonoma() const
{
    if (!regime())
        return std::nullopt;
    const double s = saldo();
    return s > 0 ? s * 0.28 : 0;
}

QString notaAntesDoRegime(int ano)
{
    return u"O regime dos criptoativos começou em 2023 (Lei n.º 24-D/2022): em %1 não há imposto estimado nem anexo. "
           "O tempo de detenção antes de 2023 conta para os 365 dias (art. 220.º)."_s.arg(ano);
}

QString anexoDe(const Realizacao &r)
{
    if (r.ano() < primeiroAnoRegimeCripto)
        return {};
    if (r.isento)
        return u"Anexo G1 · quadro 7"_s;
    // Held 365 days or more but taxed, as the counterparty has neither treaty nor agreement (art. 10.º, n.º 21).
    if (r.art10n21 && r.diasDetencao() >= 365)
        return u"Anexo G · quadro 18B"_s;
    if (r.pais == u"PT")
        return u"Anexo G · quadro 18A"_s;
    if (!r.pais.isEmpty())
        return u"Anexo J · quadro 9.4A"_s;
    return u"Anexo G q.18A (PT) ou J q.9.4A (estrangeiro)"_s;
}

QString relatorioCsv(const ResumoAno &resumo)
{
    QString texto = u"anexo_quadro;ativo;quantidade;pais_contraparte;data_realizacao;valor_realizacao_eur;"
                    "data_aquisicao;valor_aquisicao_eur;resultado_eur;dias_detencao;notas\n"_s;
    for (const Realizacao &r : resumo.tributaveis)
        texto += linhaRelatorio(r);
    for (const Realizacao &r : resumo.isentas)
        texto += linhaRelatorio(r);
    return texto;
}

QList<int> ResultadoFifo::anos() const
{
    QList<int> anos;
    AnosCivis calendario(opcoes.fuso);
    for (const Realizacao &r : realizacoes) {
        const int ano = calendario.de(r.dataVenda);
        // Slices come in runs of one year: only a change of year can bring a new one.
        if ((anos.isEmpty() || ano != anos.last()) && !anos.contains(ano))
            anos.append(ano);
    }
    std::sort(anos.begin(), anos.end(), std::greater<>());
    return anos;
}

ResumoAno ResultadoFifo::ano(int ano) const
{
    ResumoAno resumo { .ano = ano };
    // Dates stop a hundred million days from 1970, near the years -271821 and 275760: a year beyond them holds
    // no disposal, and its bounds in microseconds would overflow and could take in the slices of another year.
    if (!Instante::cabe({ .ano = ano }) && !Instante::cabe({ .ano = ano, .mes = 12, .dia = 31 }))
        return resumo;
    AnosCivis calendario(opcoes.fuso);
    for (const Realizacao &r : realizacoes) {
        if (calendario.de(r.dataVenda) != ano)
            continue;
        (r.isento ? resumo.isentas : resumo.tributaveis).append(r);
    }
    return resumo;
}
