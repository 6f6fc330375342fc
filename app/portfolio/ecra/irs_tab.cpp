#include "portfolio/ecra/irs_tab.h"

#include "util/acompanhar.h"
#include "util/num.h"

using namespace Qt::StringLiterals;

QList<Cartao> cartoesIrs(const ResumoAno &resumo, std::optional<double> saldoPorEntidade)
{
    Cartao tributavel { u"Menos de 365 dias · tributável"_s,
        { { u"Operações"_s, fmt(static_cast<double>(resumo.tributaveis.size()), 0) }, { u"Mais-valias"_s, eur(resumo.ganhos()) },
            { u"Menos-valias"_s, eur(resumo.perdas()) }, { u"Saldo"_s, eur(resumo.saldo()) } },
        {} };
    if (const std::optional<double> imposto = resumo.impostoTaxaAutonoma()) {
        tributavel.linhas.append({ u"IRS estimado (taxa de 28 %)"_s, eur(*imposto) });
        tributavel.avisos.append(
            u"Em alternativa à taxa de 28 % podes optar pelo englobamento (taxas progressivas) — pode compensar com rendimentos baixos."_s);
    } else {
        tributavel.titulo = u"Menos de 365 dias · realizado"_s;
        tributavel.avisos.append(notaAntesDoRegime(resumo.ano));
    }
    const auto semPais = std::ranges::count_if(resumo.tributaveis, &QString::isEmpty, &Realizacao::pais)
        + std::ranges::count_if(resumo.isentas, &QString::isEmpty, &Realizacao::pais);
    if (const double naoContam = resumo.perdasNaoRelevantes(); naoContam != 0)
        tributavel.linhas.insert(3, { u"Menos-valias que não contam (art. 43.º, n.º 5)"_s, eur(naoContam) });
    if (const auto n21 = std::ranges::count_if(resumo.tributaveis, &Realizacao::art10n21); n21 > 0) {
        tributavel.avisos.append(contagem(n21,
            u"operação com contraparte fora da UE/EEE sem convenção nem acordo de troca de informações: tributada mesmo com 365 dias ou mais, e uma troca conta como venda (art. 10.º, n.º 21).",
            u"operações com contraparte fora da UE/EEE sem convenção nem acordo de troca de informações: tributadas mesmo com 365 dias ou mais, e uma troca conta como venda (art. 10.º, n.º 21)."));
        tributavel.avisos.append(
            u"Estes valores contam só os acordos bilaterais de troca de informações. A lei fala de acordo «bilateral ou multilateral»; se a "
            "Convenção Multilateral de Assistência Mútua contar, estas operações podem ficar isentas. Confirma com um contabilista certificado."_s);
    }
    QStringList paisesVistos;
    for (const Realizacao &r : resumo.tributaveis + resumo.isentas) {
        if (!resumo.regime() || r.pais.isEmpty() || paisesVistos.contains(r.pais))
            continue;
        paisesVistos.append(r.pais);
        const QString aviso = PaisesFiscais::aviso(r.pais, PaisesFiscais::daAplicacao().estatuto(r.pais, resumo.ano).categoria);
        if (!aviso.isEmpty())
            tributavel.avisos.append(aviso);
    }
    if (semPais > 0) {
        tributavel.avisos.append(contagem(semPais, u"operação sem país da contraparte: define-o em \"Ligações\" para saber o anexo certo.",
                                          u"operações sem país da contraparte: define-o em \"Ligações\" para saber o anexo certo."));
    }
    Cartao isento { u"365 dias ou mais · isento (declara-se na mesma)"_s,
        { { u"Operações"_s, fmt(static_cast<double>(resumo.isentas.size()), 0) }, { u"Resultado (não tributado)"_s, eur(resumo.resultadoIsento()) } },
        {} };
    if (!saldoPorEntidade)
        return { tributavel, isento };
    Cartao porEntidade { u"FIFO por entidade"_s, {},
        { u"Tens o mesmo ativo em mais de uma entidade. A lei aplica o FIFO em cada entidade (art. 43.º, n.º 7 do CIRS); "
          "estes valores usam um só FIFO por ativo."_s,
            u"Com FIFO por entidade, o saldo tributável de %1 seria %2."_s.arg(QString::number(resumo.ano), eur(*saldoPorEntidade)) } };
    return { tributavel, isento, porEntidade };
}

LinhaOperacao linhaOperacao(const Realizacao &r)
{
    LinhaOperacao l;
    l.titulo = fmt(r.quantidade, casas(r.quantidade)) + u' ' + r.ativo + (r.troca ? u" (troca)"_s : QString {});
    l.resultado = eur(r.resultado());
    l.ganho = r.resultado() >= 0;
    l.valores = u"Aquisição %1 · %2   →   Realização %3 · %4"_s.arg(
        textoDataCivil(r.dataCompra, r.fuso), eur(r.custo), textoDataCivil(r.dataVenda, r.fuso), eur(r.valorVenda));
    const QString anexo = anexoDe(r);
    l.prazo = u"%1 dias · %2 · %3"_s.arg(QString::number(r.diasDetencao()), r.pais.isEmpty() ? u"país ?"_s : r.pais, anexo.isEmpty() ? u"sem anexo (antes de 2023)"_s : anexo);
    l.isento = r.isento;
    l.semHistorico = r.semHistorico;
    return l;
}

EstadoIrs::EstadoIrs(QObject *parent)
    : EstadoPortfolioBase(parent)
{
}

QStringList EstadoIrs::anos() const
{
    QStringList textos;
    for (int a : m_anos)
        textos.append(QString::number(a));
    return textos;
}

int EstadoIrs::ano() const
{
    if (m_anos.contains(m_escolhido))
        return m_escolhido;
    return m_anos.isEmpty() ? 0 : m_anos.first();
}

QString EstadoIrs::anoMostrado() const
{
    return m_anos.isEmpty() ? QString {} : QString::number(ano());
}

bool EstadoIrs::trocaHerdaData() const
{
    return ctrl() && ctrl()->estado().trocaHerdaData;
}

bool EstadoIrs::fifoPorEntidade() const
{
    return ctrl() && ctrl()->estado().fifoPorEntidade;
}

bool EstadoIrs::fusoAcores() const
{
    return ctrl() && ctrl()->estado().fusoAcores;
}

void EstadoIrs::atualizar()
{
    // The controller also reports price changes, which leave the figures, and the list's place, as they are.
    const QList<Realizacao> realizacoes = ctrl() ? ctrl()->resultado().realizacoes : QList<Realizacao> {};
    const QMap<int, double> saldoPorEntidade = ctrl() ? ctrl()->estado().saldoPorEntidade : QMap<int, double> {};
    if (m_mostrado && realizacoes.isSharedWith(m_mostrado->realizacoes) && m_mostrado->escolhido == m_escolhido
        && m_mostrado->trocaHerdaData == trocaHerdaData() && saldoPorEntidade.isSharedWith(m_mostrado->saldoPorEntidade))
        return;
    m_mostrado = Mostrado { realizacoes, m_escolhido, trocaHerdaData(), saldoPorEntidade };
    m_anos = ctrl() ? ctrl()->resultado().anos() : QList<int> {};
    const ResumoAno resumo = m_anos.isEmpty() ? ResumoAno {} : ctrl()->resultado().ano(ano());
    // A year without any disposal once per provider still has a balance there: none.
    const std::optional<double> alternativo = saldoPorEntidade.isEmpty() ? std::nullopt : std::optional(saldoPorEntidade.value(resumo.ano, 0));
    m_cartoes = m_anos.isEmpty() ? QList<Cartao> {} : cartoesIrs(resumo, alternativo);
    m_operacoes.mostrar(resumo);
    Q_EMIT alterado();
}

void EstadoIrs::escolherAno(int ano)
{
    m_escolhido = ano;
    atualizar();
}

void EstadoIrs::definirHerdaData(bool herda)
{
    if (ctrl())
        acompanharDefinicao(ctrl()->definirHerdaData(herda));
}

void EstadoIrs::definirFifoPorEntidade(bool ligado)
{
    if (ctrl())
        acompanharDefinicao(ctrl()->definirFifoPorEntidade(ligado));
}

void EstadoIrs::definirAcores(bool ligado)
{
    if (ctrl())
        acompanharDefinicao(ctrl()->definirAcores(ligado));
}

void EstadoIrs::acompanharDefinicao(QCoro::Task<> alteracao)
{
    acompanhar(std::move(alteracao), this, [] {}, [this](const std::exception &e) {
        Q_EMIT mensagem(mensagemDe(e), 0);
        // The switch goes back to what is stored.
        Q_EMIT alterado();
    });
}

void EstadoIrs::exportar()
{
    if (m_anos.isEmpty() || ocupado())
        return;
    const int a = ano();
    definirOcupado(true);
    acompanhar(
        guardarFicheiro(u"irs_cripto_%1.csv"_s.arg(a), relatorioCsv(ctrl()->resultado().ano(a))), this,
        [this](std::optional<QString> caminho) {
            definirOcupado(false);
            if (caminho)
                Q_EMIT mensagem(u"Relatório guardado."_s, 4000);
        },
        [this](const std::exception &e) {
            definirOcupado(false);
            Q_EMIT mensagem(mensagemDe(e), 0);
        });
}
