#include "portfolio/fifo/paises_fiscais.h"

#include <QFile>
#include <QLocale>
#include <QSet>

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace
{

/** The ISO 3166-1 alpha-2 codes, as the locale data knows them. */
const QSet<QString> &codigosIso()
{
    static const QSet<QString> codigos = [] {
        QSet<QString> c;
        for (int t = 1; t <= static_cast<int>(QLocale::LastTerritory); ++t) {
            const QString codigo = QLocale::territoryToCode(static_cast<QLocale::Territory>(t));
            if (codigo.size() == 2)
                c.insert(codigo);
        }
        return c;
    }();
    return codigos;
}

bool verdadeiro(const Json &objeto, const char *chave)
{
    const auto it = objeto.find(chave);
    return it != objeto.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

const PaisesFiscais &PaisesFiscais::daAplicacao()
{
    static const PaisesFiscais listas = [] {
        QFile f(u":/assets/data/paises_fiscais.json"_s);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("paises_fiscais.json em falta");
        return deJson(f.readAll());
    }();
    return listas;
}

PaisesFiscais PaisesFiscais::deJson(const QByteArray &json)
{
    const Json documento = Json::parse(json.constData(), json.constData() + json.size());
    PaisesFiscais p;
    p.m_atualizado = QString::fromStdString(documento.at("atualizado").get<std::string>());
    for (const auto &[codigo, entrada] : documento.at("paises").items()) {
        Pais pais;
        const Json &cdt = entrada.at("cdt");
        const Json &acordo = entrada.at("acordo_troca_informacoes");
        if (verdadeiro(entrada, "ue_eee"))
            pais.categoria = CategoriaPais::ueEee;
        else if (cdt.is_object() && verdadeiro(cdt, "em_vigor"))
            pais.categoria = CategoriaPais::convencao;
        else if (acordo.is_boolean() && acordo.get<bool>())
            pais.categoria = CategoriaPais::acordoTrocaInformacoes;
        else if (acordo.is_null())
            pais.categoria = CategoriaPais::acordoPorConfirmar;
        pais.privilegiadoAgora = verdadeiro(entrada, "regime_privilegiado");
        if (const auto porAno = entrada.find("regime_privilegiado_por_ano"); porAno != entrada.end())
            for (const auto &[ano, listado] : porAno->items())
                pais.privilegiadoPorAno.insert(std::stoi(ano), listado.get<bool>());
        p.m_paises.insert(QString::fromStdString(codigo), pais);
    }
    return p;
}

EstatutoPais PaisesFiscais::estatuto(const QString &pais, int ano) const
{
    if (pais.isEmpty())
        return {};
    const auto it = m_paises.constFind(pais);
    if (it == m_paises.cend())
        return { codigosIso().contains(pais) ? CategoriaPais::foraDasListas : CategoriaPais::desconhecido, false };
    // Years past the last one listed take the list as it stands now.
    return { it->categoria, it->privilegiadoPorAno.value(ano, it->privilegiadoAgora) };
}

QString PaisesFiscais::aviso(const QString &pais, CategoriaPais categoria)
{
    switch (categoria) {
    case CategoriaPais::desconhecido:
        return u"Código de país da contraparte desconhecido: \"%1\"%2. Os valores assumem uma contraparte da UE/EEE ou com convenção; corrige o país."_s
            .arg(pais, pais == u"UK" ? u" (o Reino Unido é GB)"_s : QString());
    case CategoriaPais::foraDasListas:
        return u"O país da contraparte %1 não consta das listas (UE/EEE, convenções, acordos de troca de informações, regimes privilegiados): "
               "tratado como fora da UE/EEE sem convenção nem acordo (art. 10.º, n.º 21). Confirma o país."_s.arg(pais);
    case CategoriaPais::acordoPorConfirmar:
        return u"O acordo de troca de informações com %1 está assinado mas a entrada em vigor não está confirmada: tratado como sem acordo "
               "(art. 10.º, n.º 21). Confirma antes de declarar."_s.arg(pais);
    default:
        return {};
    }
}
