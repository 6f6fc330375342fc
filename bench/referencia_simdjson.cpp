// The yardstick for reading portfolio.json: simdjson's On-Demand parser loads the file and takes every field of
// every transaction out of it (texts unescaped, numbers as doubles), keeping nothing but a checksum: about as fast
// as reading this file can go on this machine. Prints the number of transactions and the checksum.
#include <simdjson.h>

#include <cstdio>
#include <string_view>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    simdjson::padded_string json;
    if (simdjson::padded_string::load(argv[1]).get(json))
        return 1;
    simdjson::ondemand::parser parser;
    std::size_t transacoes = 0;
    double soma = 0;
    try {
        simdjson::ondemand::document documento = parser.iterate(json);
        for (simdjson::ondemand::object t : documento["transacoes"].get_array()) {
            ++transacoes;
            for (auto campo : t) {
                const std::string_view chave = campo.unescaped_key();
                auto valor = campo.value();
                if (chave == "quantidade" || chave == "valorEur" || chave == "comissaoEur" || chave == "quantidadeRecebida")
                    soma += valor.get_double();
                else
                    soma += static_cast<double>(std::string_view(valor.get_string()).size());
            }
        }
    } catch (const simdjson::simdjson_error &) {
        return 1;
    }
    std::printf("%zu %g\n", transacoes, soma);
    return 0;
}
