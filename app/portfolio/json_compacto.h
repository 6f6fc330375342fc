#pragma once

#include <QStringView>

#include <string>
#include <string_view>
#include <vector>

/**
 * Compact JSON text written straight into one buffer, in the order of the calls. The portfolio file holds
 * hundreds of thousands of transactions: building the whole tree first costs more than the writing.
 */
class JsonCompacto
{
public:
    void abrirObjeto() { abrir('{'); }
    void fecharObjeto() { fechar('}'); }
    void abrirLista() { abrir('['); }
    void fecharLista() { fechar(']'); }

    /** The key of the next member, one of our own plain ASCII names; its value follows with one of the calls below. */
    void chave(std::string_view nome);
    /** A key that comes from the user's data, escaped like a text. */
    void chave(QStringView nome);
    void texto(QStringView valor);
    /** A finite double that reads back as itself, with ".0" on integral values as the usual JSON writers do. */
    void numero(double valor);
    void inteiro(int valor);
    void booleano(bool valor);

    [[nodiscard]] std::string &resultado() { return m_saida; }

private:
    void abrir(char c);
    void fechar(char c);
    void separar();
    void aspas(QStringView valor);

    std::string m_saida;
    std::vector<bool> m_vazio;
    bool m_depoisDeChave = false;
};
