// The settings override file (QUELVARA_DEFINICOES) as a user may write it, or any bytes at all: the reader keeps
// only the keys it knows, each with its text exactly as the file gives it, and what it keeps writes back and reads
// again the same.
#include "apoio_fuzz.h"
#include "util/definicoes.h"

#include <nlohmann/json.hpp>

#include <array>

namespace
{

std::optional<Definicao> conhecida(const QString &chave)
{
    for (int i = 0; i < static_cast<int>(Definicao::Quantas); ++i)
        if (Definicoes::chave(static_cast<Definicao>(i)) == chave)
            return static_cast<Definicao>(i);
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dados, std::size_t tamanho)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(dados), static_cast<qsizetype>(tamanho));
    const QString entrada = comoTexto(dados, tamanho);
    const std::optional<QHash<QString, QString>> lidas = Definicoes::interpretar(bytes);
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    exigir(lidas.has_value() == json.is_object(), "aceita o que não é um objeto JSON, ou recusa um", entrada);
    if (!lidas)
        return 0;
    nlohmann::json escrito = nlohmann::json::object();
    for (auto it = lidas->cbegin(); it != lidas->cend(); ++it) {
        const std::optional<Definicao> definicao = conhecida(it.key());
        exigir(definicao.has_value(), "guarda uma chave que não conhece", entrada);
        // A file without the key may give the setting under the name older versions used.
        auto valor = json.find(it.key().toStdString());
        if (valor == json.end() || !valor->is_string())
            valor = json.find(Definicoes::chaveAntiga(*definicao).toStdString());
        exigir(valor != json.end() && valor->is_string() && valor->get_ref<const std::string &>() == it.value().toStdString(),
            "o texto lido não é o do ficheiro", entrada);
        escrito[it.key().toStdString()] = it.value().toStdString();
    }
    const std::string texto = escrito.dump();
    exigir(Definicoes::interpretar(QByteArrayView(texto.data(), static_cast<qsizetype>(texto.size()))) == lidas, "o que leu não se lê de volta igual", entrada);
    return 0;
}
